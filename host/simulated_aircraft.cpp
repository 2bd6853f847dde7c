/*
 * Stands in for the simulator's aircraft on a shared DatarefTable and CommandTable. The
 * constructor defines every simulator dataref and command name, caches references to the datarefs
 * it drives, attaches actions to the commands it models and on_write hooks to datarefs whose
 * writes must update others, then calls apply. apply resets everything to a parked aircraft built
 * from an AircraftDescription. update(dt), given each frame's time step, moves gear legs, times
 * APU and starter holds, and starts or stops engines. Actions and hooks capture references to
 * table entries and to this object's fields, so they assume those entries stay put for the
 * aircraft's lifetime.
 */
#include "simulated_aircraft.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "simulator_names.h"

namespace aerolocution::host {
namespace {

// Allowance for summed frame steps, which can fall a hair short of a whole time; without it a
// starter or APU time could need one frame more.
constexpr float kTimeSlack = 1e-5f;

long roundToLong(double v) { return std::lround(v); }

// Moves a float dataref by a step counted in 1/scale units, from the exact integer behind it.
void stepScaled(Dataref& d, int scale, long step) {
  // Works on the integer count of 1/scale units, so repeated steps never drift: a barometer at
  // 29.92 with scale 100 and step 1 gives round(2992) + 1 = 2993, then 29.93.
  d.scalar = static_cast<double>(roundToLong(d.scalar * scale) + step) / scale;
}

void stepWrapped(Dataref& d, long step, long modulus) {
  const long v = roundToLong(d.scalar) + step;
  // The double modulo keeps the result in 0..modulus-1 for negative sums: 0 stepped by -1 gives
  // -1, then 359.
  d.scalar = static_cast<double>(((v % modulus) + modulus) % modulus);
}

void stepRatio(float& value, long step) {
  // Steps by whole percents and clamps to 0..100: 0.995 rounds to 100, plus 1 is 101, clamped to
  // 100, so 1.0.
  const long percent = std::clamp(roundToLong(value * 100.0) + step, 0L, 100L);
  value = static_cast<float>(percent / 100.0);
}

// Any nonzero value counts as on and becomes 0.
void flip(Dataref& d) { d.scalar = d.scalar != 0.0 ? 0.0 : 1.0; }

std::string indexed(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

SimulatedAircraft::SimulatedAircraft(DatarefTable& datarefs, CommandTable& commands,
                                     const FrameClock& clock, const AircraftDescription& description)
    : datarefs_(datarefs), commands_(commands), clock_(clock) {
  // Every name must exist before the ref and find calls below, which look the names up.
  for (const auto& n : simulatorDatarefNames()) datarefs_.define(n.name, n.types, n.array_size);
  for (const char* name : simulatorCommandNames()) commands_.define(name, name);

  gear_handle_ = &ref("sim/cockpit2/controls/gear_handle_down");
  gear_unsafe_ = &ref("sim/cockpit2/annunciators/gear_unsafe");
  deploy_ratio_ = &ref("sim/flightmodel2/gear/deploy_ratio");
  apu_running_ = &ref("sim/cockpit2/electrical/APU_running");
  engine_running_ = &ref("sim/flightmodel/engine/ENGN_running");
  ignition_ = &ref("sim/cockpit/engine/ignition_on");
  mixture_ = &ref("sim/cockpit2/engine/actuators/mixture_ratio");
  throttle_ = &ref("sim/cockpit2/engine/actuators/throttle_ratio");
  engine_types_ = &ref("sim/aircraft/prop/acf_en_type");
  fuel_selector_ = &ref("sim/cockpit2/fuel/fuel_tank_selector");
  // Four failure datarefs per engine, named by the stem plus the 0-based engine index, while
  // starter commands use the 1-based engine number.
  const char* failure_stems[] = {"sim/operation/failures/rel_engfai", "sim/operation/failures/rel_engfir",
                                 "sim/operation/failures/rel_engfla", "sim/operation/failures/rel_engsep"};
  for (int i = 0; i < kMaxEngines; ++i)
    for (int f = 0; f < 4; ++f) failures_[i][f] = &ref(indexed(failure_stems[f], i).c_str());
  // APU_on and the starters are kept so update can read their hold counts.
  apu_on_ = &commands_.at(commands_.find("sim/electrical/APU_on"));
  for (int i = 0; i < kMaxEngines; ++i)
    starters_[i] = &commands_.at(commands_.find(indexed("sim/starters/engage_starter_", i + 1)));

  defineGearAndFlaps();
  defineRadios();
  defineKnobs();
  defineSwitches();
  defineAutopilot();
  defineTransponder();
  defineEngines();
  // apply runs last and sets every starting value; the define functions only attach behaviour.
  apply(description);
}

Dataref& SimulatedAircraft::ref(const char* name) {
  const int id = datarefs_.find(name);
  // A missing name is a programming error here, so it throws logic_error rather than handing back
  // a bad reference.
  if (id == 0) throw std::logic_error(std::string("simulated aircraft lacks dataref ") + name);
  return datarefs_.at(id);
}

void SimulatedAircraft::on(const std::string& command, std::function<void()> action) {
  const int id = commands_.find(command);
  if (id == 0) throw std::logic_error("simulated aircraft lacks command " + command);
  // Replaces any action already attached, so a later on for the same command wins.
  commands_.at(id).action = std::move(action);
}

// engine_count outside 0..kMaxEngines is clamped, so loops over engines() stay inside the
// per-engine arrays.
int SimulatedAircraft::engines() const { return std::clamp(description_.engine_count, 0, kMaxEngines); }

void SimulatedAircraft::apply(const AircraftDescription& d) {
  description_ = d;
  const int n = engines();
  auto set = [&](const char* name, double v) { ref(name).scalar = v; };

  // Facts.
  set("sim/aircraft/engine/acf_num_engines", n);
  for (int i = 0; i < kMaxEngines; ++i) {
    int type = 0;
    if (i < n && !d.engine_types.empty())
      type = d.engine_types[std::min(static_cast<size_t>(i), d.engine_types.size() - 1)];
    engine_types_->ints[i] = type;
  }
  set("sim/aircraft/controls/acf_flap_detents", std::max(0, d.flap_detents));
  auto& flap_dn = ref("sim/aircraft/controls/acf_flap_dn").floats;
  std::fill(flap_dn.begin(), flap_dn.end(), 0.0f);
  // Degrees beyond the dataref's length are dropped, and missing ones stay 0.
  std::copy_n(d.flap_degrees.begin(), std::min(d.flap_degrees.size(), flap_dn.size()), flap_dn.begin());
  auto& gear_types = ref("sim/aircraft/parts/acf_gear_type").ints;
  std::fill(gear_types.begin(), gear_types.end(), 0);
  std::copy_n(d.gear_types.begin(), std::min(d.gear_types.size(), gear_types.size()), gear_types.begin());
  // Legs are counted up to the first gear type of 0: types {2, 2, 2, 0, ...} make three legs, and
  // a 0 in the middle cuts the count there.
  gear_legs_ = static_cast<int>(std::find(gear_types.begin(), gear_types.end(), 0) - gear_types.begin());
  set("sim/aircraft/gear/acf_gear_retract", d.gear_retractable ? 1 : 0);
  set("sim/flightmodel/forces/fnrml_gear", d.on_ground ? 9000.0 : 0.0);
  set("sim/aircraft/overflow/acf_Vle", d.vle);
  set("sim/aircraft/view/acf_Vfe", d.vfe);
  set("sim/flightmodel/position/indicated_airspeed", d.indicated_airspeed);
  // Deploy ratio per second: 5 s gives 0.2, and the 0.01 s floor keeps a zero or negative time
  // from dividing by zero.
  gear_transit_rate_ = 1.0f / std::max(d.gear_transit_seconds, 0.01f);

  // A parked aircraft: gear down, flaps and spoilers up, switches off.
  gear_handle_->scalar = 1;
  gear_unsafe_->scalar = 0;
  std::fill(deploy_ratio_->floats.begin(), deploy_ratio_->floats.end(), 0.0f);
  // Only the first gear_legs_ entries show down; the rest stay 0.
  std::fill_n(deploy_ratio_->floats.begin(), gear_legs_, 1.0f);
  set("sim/cockpit2/controls/flap_ratio", 0);
  set("sim/cockpit2/controls/speedbrake_ratio", 0);
  set("sim/cockpit2/controls/parking_brake_ratio", d.on_ground ? 1.0 : 0.0);
  // 4 is the index of the "all" selector in the list defineGearAndFlaps attaches.
  fuel_selector_->scalar = 4;
  apu_running_->scalar = 0;
  apu_hold_seconds_ = 0;
  cranking_seconds_.fill(0);
  for (int i = 0; i < kMaxEngines; ++i) {
    const bool running = d.engines_running && i < n;
    engine_running_->ints[i] = running ? 1 : 0;
    // 3 is the value the "both" magnetos command sets.
    ignition_->ints[i] = running ? 3 : 0;
    mixture_->floats[i] = running ? 1.0f : 0.0f;
    throttle_->floats[i] = 0.0f;
  }
  publishEngineTotals();

  // Radios and knobs.
  set("sim/cockpit2/radios/actuators/com1_frequency_hz_833", 121500);
  set("sim/cockpit2/radios/actuators/com1_standby_frequency_hz_833", 122800);
  set("sim/cockpit2/radios/actuators/com2_frequency_hz_833", 118000);
  set("sim/cockpit2/radios/actuators/com2_standby_frequency_hz_833", 119100);
  // NAV frequencies are kept in kHz and published through publishNav: 113900 kHz becomes 11390.
  nav_khz_ = {113900, 110100, 108500, 109300};
  for (int i = 0; i < 4; ++i) publishNav(i);
  set("sim/cockpit2/radios/actuators/adf1_frequency_hz", 362);
  set("sim/cockpit2/radios/actuators/adf1_standby_frequency_hz", 400);
  set("sim/cockpit2/radios/actuators/adf2_frequency_hz", 278);
  set("sim/cockpit2/radios/actuators/adf2_standby_frequency_hz", 350);
  set("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot", 0);
  set("sim/cockpit2/autopilot/altitude_dial_ft", 5000);
  airspeed_kts_ = 120;
  // Mach is kept in hundredths: 50 is Mach 0.50.
  airspeed_mach100_ = 50;
  set("sim/cockpit2/autopilot/airspeed_is_mach", 0);
  publishAirspeed();
  set("sim/cockpit2/autopilot/vvi_dial_fpm", 0);
  set("sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot", 200);
  set("sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", 29.92);
  set("sim/cockpit2/radios/actuators/transponder_code", 1200);
  set("sim/cockpit2/radios/actuators/transponder_mode", 1);
  transponder_entry_.clear();
  // A partly typed transponder code and the G1000 page from before do not carry over.
  g1000_page_ = G1000Page::Top;
}

void SimulatedAircraft::update(float dt) {
  // Gear legs travel toward the handle at a fixed rate.
  const float target = gear_handle_->scalar == 1.0 ? 1.0f : 0.0f;
  bool unsafe = false;
  for (int leg = 0; leg < gear_legs_; ++leg) {
    float& ratio = deploy_ratio_->floats[leg];
    // A leg of a fixed-gear aircraft never moves, so if the handle ever reads up it stays short of
    // the target.
    if (ratio != target && description_.gear_retractable) {
      const float step = gear_transit_rate_ * dt;
      // Each frame moves rate × dt and stops at the target: rate 0.2 and dt 0.5 move 0.1, so a
      // full travel takes ten such frames.
      ratio = target > ratio ? std::min(target, ratio + step) : std::max(target, ratio - step);
    }
    unsafe = unsafe || ratio != target;
  }
  // Unsafe while any leg is short of the target; with no legs the gear reads safe.
  gear_unsafe_->scalar = unsafe ? 1 : 0;

  // The APU starts after its switch has been held long enough.
  if (apu_on_->holds > 0 && description_.has_apu) {
    apu_hold_seconds_ += dt;
    // Nothing in update turns the APU off again; APU_off and apply do.
    if (apu_hold_seconds_ + kTimeSlack >= description_.apu_start_seconds) apu_running_->scalar = 1;
  } else {
    apu_hold_seconds_ = 0;
  }

  // Engines start while the starter is held with fuel, mixture and (pistons) ignition.
  const int n = engines();
  for (int i = 0; i < n; ++i) {
    const int type = engine_types_->ints[i];
    // Types 0 and 1 are treated as piston engines, which also need ignition to start and to keep
    // running.
    const bool piston = type == 0 || type == 1;
    int& running = engine_running_->ints[i];
    if (starters_[i]->holds > 0) {
      cranking_seconds_[i] += dt;
      bool failed = false;
      // Any nonzero failure dataref for this engine blocks a start; it does not stop an engine
      // already running.
      for (Dataref* f : failures_[i]) failed = failed || f->scalar != 0.0;
      // A start needs the hold to have lasted starter_seconds, some mixture, a fuel selector other
      // than none (0), no failure and, on a piston engine, ignition.
      if (cranking_seconds_[i] + kTimeSlack >= description_.starter_seconds && mixture_->floats[i] > 0.0f &&
          fuel_selector_->scalar != 0.0 && !failed && (!piston || ignition_->ints[i] != 0))
        running = 1;
    } else {
      cranking_seconds_[i] = 0;
    }
    // Checked every frame, starter held or not: cutting the mixture, or the magnetos on a piston
    // engine, stops it.
    if (mixture_->floats[i] == 0.0f || (piston && ignition_->ints[i] == 0)) running = 0;
  }
}

void SimulatedAircraft::defineGearAndFlaps() {
  on("sim/flight_controls/landing_gear_up", [this] {
    // A fixed-gear aircraft ignores gear up.
    if (description_.gear_retractable) gear_handle_->scalar = 0;
  });
  on("sim/flight_controls/landing_gear_down", [this] { gear_handle_->scalar = 1; });
  Dataref& flaps = ref("sim/cockpit2/controls/flap_ratio");
  auto moveFlaps = [this, &flaps](int delta) {
    const int detents = description_.flap_detents;
    if (detents <= 0) return;
    // Works in notches: with three detents, flaps at 0.3333 round to notch 1, plus 1 is notch 2,
    // stored as 0.6667. The notch is clamped to 0..detents, and an aircraft with no detents
    // ignores both commands.
    const long notch = std::clamp(roundToLong(flaps.scalar * detents) + delta, 0L, static_cast<long>(detents));
    flaps.scalar = static_cast<float>(static_cast<double>(notch) / detents);
  };
  on("sim/flight_controls/flaps_down", [moveFlaps] { moveFlaps(1); });
  on("sim/flight_controls/flaps_up", [moveFlaps] { moveFlaps(-1); });
  Dataref& speedbrake = ref("sim/cockpit2/controls/speedbrake_ratio");
  // Speed brakes go fully out at 1 and stow at 0.
  on("sim/flight_controls/speed_brakes_down_all", [&speedbrake] { speedbrake.scalar = 1.0; });
  on("sim/flight_controls/speed_brakes_up_all", [&speedbrake] { speedbrake.scalar = 0.0; });
  const char* selectors[] = {"none", "lft", "ctr", "rgt", "all"};
  // Selector i follows the list order, none 0 to all 4; update treats 0 as no fuel when starting.
  for (int i = 0; i < 5; ++i)
    on(std::string("sim/fuel/fuel_selector_") + selectors[i], [this, i] { fuel_selector_->scalar = i; });
  on("sim/electrical/APU_off", [this] { apu_running_->scalar = 0; });
  // Runs when a hold starts, so that every hold is timed from its own beginning.
  on("sim/electrical/APU_on", [this] { apu_hold_seconds_ = 0; });
  for (const char* view : {"back", "default_view", "straight_up", "straight_down", "left_135", "left_90",
                           "left_45", "right_45", "right_90", "right_135", "chase", "circle",
                           "forward_with_hud", "free_camera", "ridealong", "runway", "still_spot",
                           "linear_spot", "tower"}) {
    const std::string name = std::string("sim/view/") + view;
    // Each view command only records its own name as the current view.
    on(name, [this, name] { view_ = name; });
  }
}

void SimulatedAircraft::publishNav(int index) {
  static const char* names[] = {"sim/cockpit2/radios/actuators/nav1_frequency_hz",
                                "sim/cockpit2/radios/actuators/nav1_standby_frequency_hz",
                                "sim/cockpit2/radios/actuators/nav2_frequency_hz",
                                "sim/cockpit2/radios/actuators/nav2_standby_frequency_hz"};
  // Published in 10 kHz units, halves rounded up, so that 25 kHz steps settle.
  ref(names[index]).scalar = std::floor((nav_khz_[index] + 5) / 10.0);
}

void SimulatedAircraft::defineRadios() {
  const std::string actuators = "sim/cockpit2/radios/actuators/";
  for (int radio = 1; radio <= 2; ++radio) {
    const std::string r = std::to_string(radio);
    // COM: kHz, coarse 1 MHz, fine 5 kHz.
    for (const auto& [prefix, dataref] :
         {std::pair{"actv", "com" + r + "_frequency_hz_833"}, {"stby", "com" + r + "_standby_frequency_hz_833"}}) {
      Dataref& d = ref((actuators + dataref).c_str());
      const std::string base = "sim/radios/" + std::string(prefix) + "_com" + r;
      // COM values are added to directly, with no wrap or limit.
      on(base + "_coarse_up_833", [&d] { d.scalar += 1000; });
      on(base + "_coarse_down_833", [&d] { d.scalar -= 1000; });
      on(base + "_fine_up_833", [&d] { d.scalar += 5; });
      on(base + "_fine_down_833", [&d] { d.scalar -= 5; });
    }
    // NAV: kept in kHz, published in 10 kHz units.
    for (int standby = 0; standby <= 1; ++standby) {
      const int index = (radio - 1) * 2 + standby;
      Dataref& d = ref((actuators + "nav" + r + (standby ? "_standby" : "") + "_frequency_hz").c_str());
      // A written value is read as 10 kHz units: 11030 becomes 110300 kHz, so a 25 kHz part cannot
      // be written this way.
      d.on_write = [this, index, &d] { nav_khz_[index] = static_cast<int>(roundToLong(d.scalar)) * 10; publishNav(index); };
      const std::string base = std::string("sim/radios/") + (standby ? "stby" : "actv") + "_nav" + r;
      // Knobs change the kHz value, not the published one, so four fine steps from 108500 reach
      // 108600 exactly.
      auto move = [this, index](int khz) { nav_khz_[index] += khz; publishNav(index); };
      on(base + "_coarse_up", [move] { move(1000); });
      on(base + "_coarse_down", [move] { move(-1000); });
      on(base + "_fine_up", [move] { move(25); });
      on(base + "_fine_down", [move] { move(-25); });
    }
    // ADF: kHz, three knobs.
    for (const auto& [prefix, dataref] :
         {std::pair{"actv", "adf" + r + "_frequency_hz"}, {"stby", "adf" + r + "_standby_frequency_hz"}}) {
      Dataref& d = ref((actuators + dataref).c_str());
      const std::string base = "sim/radios/" + std::string(prefix) + "_adf" + r;
      on(base + "_hundreds_thous_up", [&d] { d.scalar += 100; });
      on(base + "_hundreds_thous_down", [&d] { d.scalar -= 100; });
      on(base + "_tens_up", [&d] { d.scalar += 10; });
      on(base + "_tens_down", [&d] { d.scalar -= 10; });
      on(base + "_ones_up", [&d] { d.scalar += 1; });
      on(base + "_ones_down", [&d] { d.scalar -= 1; });
    }
    // Flips swap active and standby.
    Dataref& com = ref((actuators + "com" + r + "_frequency_hz_833").c_str());
    Dataref& com_stby = ref((actuators + "com" + r + "_standby_frequency_hz_833").c_str());
    on("sim/radios/com" + r + "_standy_flip", [&com, &com_stby] { std::swap(com.scalar, com_stby.scalar); });
    const int nav = (radio - 1) * 2;
    on("sim/radios/nav" + r + "_standy_flip", [this, nav] {
      // The kHz values are swapped, keeping a 25 kHz part that the published values do not show.
      std::swap(nav_khz_[nav], nav_khz_[nav + 1]);
      publishNav(nav);
      publishNav(nav + 1);
    });
    Dataref& adf = ref((actuators + "adf" + r + "_frequency_hz").c_str());
    Dataref& adf_stby = ref((actuators + "adf" + r + "_standby_frequency_hz").c_str());
    on("sim/radios/adf" + r + "_standy_flip", [&adf, &adf_stby] { std::swap(adf.scalar, adf_stby.scalar); });
  }
}

void SimulatedAircraft::publishAirspeed() {
  ref("sim/cockpit2/autopilot/airspeed_dial_kts").scalar = airspeed_kts_;
  const bool mach = ref("sim/cockpit2/autopilot/airspeed_is_mach").scalar != 0.0;
  // The knots dataref always shows knots; the combined one shows hundredths of Mach divided by 100
  // when the Mach flag is set, so 50 shows as 0.5.
  ref("sim/cockpit2/autopilot/airspeed_dial_kts_mach").scalar =
      mach ? static_cast<double>(airspeed_mach100_) / 100.0 : airspeed_kts_;
}

void SimulatedAircraft::publishEngineTotals() {
  // The "all" totals mirror engine 1 only.
  ref("sim/cockpit2/engine/actuators/throttle_ratio_all").scalar = throttle_->floats[0];
  ref("sim/cockpit2/engine/actuators/mixture_ratio_all").scalar = mixture_->floats[0];
}

void SimulatedAircraft::defineKnobs() {
  auto knob = [this](const std::string& up, const std::string& down, const char* dataref, int scale, long step) {
    Dataref& d = ref(dataref);
    on(up, [&d, scale, step] { stepScaled(d, scale, step); });
    on(down, [&d, scale, step] { stepScaled(d, scale, -step); });
  };
  auto compass = [this](const std::string& up, const std::string& down, const char* dataref) {
    Dataref& d = ref(dataref);
    on(up, [&d] { stepWrapped(d, 1, 360); });
    on(down, [&d] { stepWrapped(d, -1, 360); });
  };
  compass("sim/autopilot/heading_up", "sim/autopilot/heading_down", "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot");
  compass("sim/radios/obs1_up", "sim/radios/obs1_down", "sim/cockpit2/radios/actuators/nav1_obs_deg_mag_pilot");
  compass("sim/radios/obs2_up", "sim/radios/obs2_down", "sim/cockpit2/radios/actuators/nav2_obs_deg_mag_pilot");
  compass("sim/radios/obs_HSI_up", "sim/radios/obs_HSI_down", "sim/cockpit2/radios/actuators/hsi_obs_deg_mag_pilot");
  // Altitude steps by 10 ft, vertical speed and decision height by 100, the barometer by 0.01 inHg
  // through scale 100, and cabin altitude by 1 ft.
  knob("sim/autopilot/altitude_up", "sim/autopilot/altitude_down", "sim/cockpit2/autopilot/altitude_dial_ft", 1, 10);
  knob("sim/autopilot/vertical_speed_up", "sim/autopilot/vertical_speed_down", "sim/cockpit2/autopilot/vvi_dial_fpm", 1, 100);
  knob("sim/instruments/dh_ref_up", "sim/instruments/dh_ref_down",
       "sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot", 1, 100);
  knob("sim/instruments/barometer_up", "sim/instruments/barometer_down",
       "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", 100, 1);
  knob("sim/pressurization/cabin_alt_up", "sim/pressurization/cabin_alt_down",
       "sim/cockpit2/pressurization/actuators/cabin_altitude_ft", 1, 1);

  // The speed knob turns knots or Mach, whichever the window shows.
  Dataref& is_mach = ref("sim/cockpit2/autopilot/airspeed_is_mach");
  auto speed = [this, &is_mach](int step) {
    // In Mach mode a click is 0.01 Mach; in knots it is knots_per_click_ knots.
    if (is_mach.scalar != 0.0) airspeed_mach100_ += step;
    else airspeed_kts_ += step * knots_per_click_;
    publishAirspeed();
  };
  on("sim/autopilot/airspeed_up", [speed] { speed(1); });
  on("sim/autopilot/airspeed_down", [speed] { speed(-1); });
  on("sim/autopilot/knots_mach_toggle", [this, &is_mach] { flip(is_mach); publishAirspeed(); });
  is_mach.on_write = [this] { publishAirspeed(); };
  Dataref& kts = ref("sim/cockpit2/autopilot/airspeed_dial_kts");
  // A written value is folded back into the field, so the next click starts from it: 250.4 kt
  // gives 250.
  kts.on_write = [this, &kts] { airspeed_kts_ = static_cast<int>(roundToLong(kts.scalar)); publishAirspeed(); };
  Dataref& kts_mach = ref("sim/cockpit2/autopilot/airspeed_dial_kts_mach");
  kts_mach.on_write = [this, &kts_mach, &is_mach] {
    // In Mach mode, 0.785 gives round(78.5) = 79, republished as 0.79.
    if (is_mach.scalar != 0.0) airspeed_mach100_ = static_cast<int>(roundToLong(kts_mach.scalar * 100));
    else airspeed_kts_ = static_cast<int>(roundToLong(kts_mach.scalar));
    publishAirspeed();
  };
}

void SimulatedAircraft::defineSwitches() {
  auto onOff = [this](const std::string& on_cmd, const std::string& off_cmd, const char* dataref) {
    Dataref& d = ref(dataref);
    on(on_cmd, [&d] { d.scalar = 1; });
    on(off_cmd, [&d] { d.scalar = 0; });
  };
  auto toggle = [this](const std::string& command, const char* dataref) {
    Dataref& d = ref(dataref);
    on(command, [&d] { flip(d); });
  };
  onOff("sim/lights/landing_lights_on", "sim/lights/landing_lights_off", "sim/cockpit2/switches/landing_lights_on");
  onOff("sim/lights/taxi_lights_on", "sim/lights/taxi_lights_off", "sim/cockpit2/switches/taxi_light_on");
  onOff("sim/lights/strobe_lights_on", "sim/lights/strobe_lights_off", "sim/cockpit2/switches/strobe_lights_on");
  onOff("sim/lights/beacon_lights_on", "sim/lights/beacon_lights_off", "sim/cockpit2/switches/beacon_on");
  onOff("sim/lights/nav_lights_on", "sim/lights/nav_lights_off", "sim/cockpit2/switches/navigation_lights_on");
  toggle("sim/systems/no_smoking_toggle", "sim/cockpit2/annunciators/no_smoking");
  toggle("sim/systems/seatbelt_sign_toggle", "sim/cockpit2/annunciators/fasten_seatbelt");
  onOff("sim/ice/pitot_heat0_on", "sim/ice/pitot_heat0_off", "sim/cockpit2/ice/ice_pitot_heat_on_pilot");
  // Copilot pitot heat has no dataref here and is kept only in a field.
  on("sim/ice/pitot_heat1_on", [this] { copilot_pitot_heat_ = true; });
  on("sim/ice/pitot_heat1_off", [this] { copilot_pitot_heat_ = false; });
  onOff("sim/ice/prop_heat_on", "sim/ice/prop_heat_off", "sim/cockpit2/ice/ice_prop_heat_on");
  onOff("sim/systems/prop_sync_on", "sim/systems/prop_sync_off", "sim/cockpit2/switches/prop_sync_on");
  onOff("sim/systems/yaw_damper_on", "sim/systems/yaw_damper_off", "sim/cockpit2/switches/yaw_damper_on");
  onOff("sim/electrical/APU_generator_on", "sim/electrical/APU_generator_off", "sim/cockpit2/electrical/APU_generator_on");
  onOff("sim/systems/avionics_on", "sim/systems/avionics_off", "sim/cockpit2/switches/avionics_power_on");
  onOff("sim/autopilot/autothrottle_on", "sim/autopilot/autothrottle_off", "sim/cockpit2/autopilot/autothrottle_enabled");
  toggle("sim/operation/pause_toggle", "sim/time/paused");
  const std::string audio = "sim/audio_panel/monitor_audio_";
  const std::string selection = "sim/cockpit2/radios/actuators/audio_selection_";
  for (const char* radio : {"com1", "com2", "nav1", "nav2", "adf1", "adf2"})
    toggle(audio + radio, (selection + radio).c_str());
  toggle(audio + "dme", "sim/cockpit2/radios/actuators/audio_dme_enabled");
  toggle(audio + "mkr", "sim/cockpit2/radios/actuators/audio_marker_enabled");

  // Per-engine switch arrays act on every engine the aircraft has.
  auto allEngines = [this](const std::string& on_cmd, const std::string& off_cmd, Dataref& d) {
    on(on_cmd, [this, &d] {
      for (int i = 0; i < engines(); ++i) {
        if (!d.ints.empty()) d.ints[i] = 1;
        if (!d.floats.empty()) d.floats[i] = 1.0f;
      }
    });
    on(off_cmd, [this, &d] {
      for (int i = 0; i < engines(); ++i) {
        if (!d.ints.empty()) d.ints[i] = 0;
        if (!d.floats.empty()) d.floats[i] = 0.0f;
      }
    });
  };
  allEngines("sim/engines/carb_heat_on", "sim/engines/carb_heat_off", ref("sim/cockpit2/engine/actuators/carb_heat_ratio"));
  allEngines("sim/fuel/fuel_pumps_on", "sim/fuel/fuel_pumps_off", ref("sim/cockpit2/engine/actuators/fuel_pump_on"));

  // Batteries: the legacy scalar follows battery 1.
  Dataref& batteries = ref("sim/cockpit2/electrical/battery_on");
  Dataref& legacy = ref("sim/cockpit/electrical/battery_on");
  // The legacy scalar copies battery 1 only, so the battery 2 commands leave it unchanged.
  auto mirror = [&batteries, &legacy] { legacy.scalar = batteries.ints[0]; };
  batteries.on_write = mirror;
  // Any nonzero write to the legacy scalar turns battery 1 on.
  legacy.on_write = [&batteries, &legacy] { batteries.ints[0] = legacy.scalar != 0.0 ? 1 : 0; };
  for (int b = 0; b < 2; ++b) {
    const std::string base = "sim/electrical/battery_" + std::to_string(b + 1);
    on(base + "_on", [&batteries, mirror, b] { batteries.ints[b] = 1; mirror(); });
    on(base + "_off", [&batteries, mirror, b] { batteries.ints[b] = 0; mirror(); });
  }
  Dataref& generators = ref("sim/cockpit2/electrical/generator_on");
  on("sim/electrical/generator_1_on", [&generators] { generators.ints[0] = 1; });
  on("sim/electrical/generator_1_off", [&generators] { generators.ints[0] = 0; });
  // The toggle flips each engine's generator, while the generator 1 commands set only the first.
  on("sim/electrical/generators_toggle", [this, &generators] {
    for (int i = 0; i < engines(); ++i) generators.ints[i] = generators.ints[i] ? 0 : 1;
  });
  Dataref& brake = ref("sim/cockpit2/controls/parking_brake_ratio");
  for (const char* command : {"sim/flight_controls/brakes_toggle_regular", "sim/flight_controls/brakes_toggle_max"})
    on(command, [&brake] { brake.scalar = brake.scalar > 0.0 ? 0.0 : 1.0; });
  Dataref& reverse = ref("sim/cockpit/warnings/annunciators/reverse");
  on("sim/engines/thrust_reverse_toggle", [this, &reverse] {
    // Reversers on set one bit per engine, so two engines give 3 and four give 15; any nonzero
    // value turns them all off.
    reverse.scalar = reverse.scalar != 0.0 ? 0 : (1 << engines()) - 1;
  });
}

void SimulatedAircraft::defineAutopilot() {
  Dataref& fd = ref("sim/cockpit2/autopilot/flight_director_mode");
  Dataref& servos = ref("sim/cockpit2/autopilot/servos_on");
  // As these three commands set them, 2 is flight director with servos, 1 is director only, 0 is
  // off.
  on("sim/autopilot/servos_and_flight_dir_on", [&fd, &servos] { fd.scalar = 2; servos.scalar = 1; });
  on("sim/autopilot/flight_dir_on_only", [&fd, &servos] { fd.scalar = 1; servos.scalar = 0; });
  on("sim/autopilot/servos_and_flight_dir_off", [&fd, &servos] { fd.scalar = 0; servos.scalar = 0; });
  auto mode = [this](const std::string& command, const char* dataref, int engaged) {
    Dataref& d = ref(dataref);
    // Any nonzero status counts as engaged, so a toggle from 1 on a mode whose engaged value is 2
    // goes to 0.
    on(command, [&d, engaged] { d.scalar = d.scalar != 0.0 ? 0 : engaged; });
  };
  mode("sim/autopilot/altitude_hold", "sim/cockpit2/autopilot/altitude_hold_status", 2);
  mode("sim/autopilot/level_change", "sim/cockpit2/autopilot/speed_status", 2);
  mode("sim/autopilot/vertical_speed", "sim/cockpit2/autopilot/vvi_status", 2);
  mode("sim/autopilot/heading", "sim/cockpit2/autopilot/heading_status", 2);
  mode("sim/autopilot/approach", "sim/cockpit2/autopilot/approach_status", 1);
  mode("sim/autopilot/vnav", "sim/cockpit2/autopilot/vnav_status", 2);
  mode("sim/autopilot/NAV", "sim/cockpit2/autopilot/hnav_armed", 1);

  Dataref& heading = ref("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot");
  on("sim/autopilot/heading_sync", [this, &heading] {
    // Rounds and wraps into 0..359: a heading of -5.4 gives -5, then 355.
    heading.scalar = static_cast<double>(((roundToLong(description_.heading_mag) % 360) + 360) % 360);
  });
  Dataref& altitude = ref("sim/cockpit2/autopilot/altitude_dial_ft");
  on("sim/autopilot/altitude_sync", [this, &altitude] {
    // Nearest 10 ft: 4996 ft gives lround(499.6) = 500, so 5000.
    altitude.scalar = static_cast<double>(roundToLong(description_.altitude_ft / 10.0) * 10);
  });
  on("sim/autopilot/pitch_sync", [this] { pitch_reference_ = description_.pitch_deg; });
  Dataref& vvi = ref("sim/cockpit2/autopilot/vvi_dial_fpm");
  on("sim/autopilot/vertical_speed_sync", [this, &vvi] {
    // Nearest 100 fpm: -740 gives lround(-7.4) = -7, so -700.
    vvi.scalar = static_cast<double>(roundToLong(description_.vertical_speed_fpm / 100.0) * 100);
  });
  on("sim/autopilot/airspeed_sync", [this] {
    airspeed_kts_ = static_cast<int>(roundToLong(description_.indicated_airspeed));
    airspeed_mach100_ = static_cast<int>(roundToLong(description_.mach * 100.0));
    publishAirspeed();
  });
}

void SimulatedAircraft::enterTransponderDigit(int digit) {
  transponder_entry_.push_back(static_cast<char>('0' + digit));
  if (transponder_entry_.size() < 4) return;
  // Four digits become the code read as a decimal number: 7, 7, 0, 0 gives 7700, and 0, 1, 2, 3
  // gives 123.
  ref("sim/cockpit2/radios/actuators/transponder_code").scalar = std::stoi(transponder_entry_);
  transponder_entry_.clear();
}

// Position 0 is the thousands digit.
void SimulatedAircraft::stepTransponderDigit(int position, int delta) {
  Dataref& code = ref("sim/cockpit2/radios/actuators/transponder_code");
  const int value = static_cast<int>(code.scalar);
  // Any position above 2 acts on the ones digit.
  const int weight = position == 0 ? 1000 : position == 1 ? 100 : position == 2 ? 10 : 1;
  const int digit = (value / weight) % 10;
  // Digits 8 and 9 are first folded to 0 and 1, and the step wraps within 0..7: 1277 with the ones
  // digit stepped up turns 7 into 0, giving 1270.
  const int stepped = ((digit % 8) + delta + 8) % 8;
  code.scalar = value + (stepped - digit) * weight;
}

// Pair 0 is the first two digits (8·d1 + d2), pair 1 the last two.
void SimulatedAircraft::stepTransponderPair(int pair, int delta) {
  Dataref& code = ref("sim/cockpit2/radios/actuators/transponder_code");
  const int value = static_cast<int>(code.scalar);
  const int weight = pair == 0 ? 100 : 1;
  const int digits = (value / weight) % 100;
  // The two digits are read as one octal number 0..63: digits 12 give 1 × 8 + 2 = 10, and stepping
  // up to 11 gives digits 13, so 1200 becomes 1300; 77 stepped up wraps to 00.
  const int octal = ((digits / 10) % 8) * 8 + (digits % 10) % 8;
  const int stepped = (octal + delta + 64) % 64;
  code.scalar = value + ((stepped / 8) * 10 + stepped % 8 - digits) * weight;
}

void SimulatedAircraft::defineTransponder() {
  Dataref& mode = ref("sim/cockpit2/radios/actuators/transponder_mode");
  const std::pair<const char*, int> modes[] = {{"off", 0}, {"standby", 1}, {"on", 2}, {"alt", 3}, {"test", 4}};
  for (const auto& [name, value] : modes)
    on(std::string("sim/transponder/transponder_") + name, [&mode, v = value] { mode.scalar = v; });
  on("sim/transponder/transponder_ident", [this] { ident_ = true; });
  on("sim/transponder/transponder_12_up", [this] { stepTransponderPair(0, 1); });
  on("sim/transponder/transponder_12_down", [this] { stepTransponderPair(0, -1); });
  on("sim/transponder/transponder_34_up", [this] { stepTransponderPair(1, 1); });
  on("sim/transponder/transponder_34_down", [this] { stepTransponderPair(1, -1); });
  const char* positions[] = {"thousands", "hundreds", "tens", "ones"};
  for (int p = 0; p < 4; ++p) {
    on(std::string("sim/transponder/transponder_") + positions[p] + "_up", [this, p] { stepTransponderDigit(p, 1); });
    on(std::string("sim/transponder/transponder_") + positions[p] + "_down", [this, p] { stepTransponderDigit(p, -1); });
  }
  on("sim/transponder/transponder_CLR", [this] { transponder_entry_.clear(); });
  for (int digit = 0; digit < 8; ++digit)
    on("sim/transponder/transponder_digit_" + std::to_string(digit), [this, digit] { enterTransponderDigit(digit); });
  // G1000 soft keys: TOP -8-> XPDR -8-> CODE; in CODE key k enters digit k-1.
  for (int key = 1; key <= 8; ++key)
    on("sim/GPS/g1000n1_softkey" + std::to_string(key), [this, key] {
      switch (g1000_page_) {
        case G1000Page::Top:
          // On TOP only key 8 moves on; other keys stay.
          g1000_page_ = key == 8 ? G1000Page::Transponder : G1000Page::Top;
          break;
        case G1000Page::Transponder:
          if (key == 7) ident_ = true;
          // On XPDR every key but 8 returns to TOP, key 7 after setting ident.
          g1000_page_ = key == 8 ? G1000Page::Code : G1000Page::Top;
          break;
        case G1000Page::Code:
          enterTransponderDigit(key - 1);
          // The entry empties after its fourth digit, which returns the page to TOP.
          if (transponder_entry_.empty()) g1000_page_ = G1000Page::Top;
          break;
      }
    });
}

void SimulatedAircraft::defineEngines() {
  for (int i = 0; i < kMaxEngines; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::pair<const char*, int> magnetos[] = {{"off", 0}, {"right", 1}, {"left", 2}, {"both", 3}};
    for (const auto& [name, value] : magnetos)
      on(std::string("sim/magnetos/magnetos_") + name + "_" + n, [this, i, v = value] {
        ignition_->ints[i] = v;
        const int type = engine_types_->ints[i];
        // Turning the magnetos off stops a piston engine at once, without waiting for update.
        if (v == 0 && (type == 0 || type == 1)) engine_running_->ints[i] = 0;
      });
    // Runs when a starter hold begins, so each hold is timed from zero.
    on("sim/starters/engage_starter_" + n, [this, i] { cranking_seconds_[i] = 0; });
    on("sim/engines/throttle_up_" + n, [this, i] { stepRatio(throttle_->floats[i], 1); publishEngineTotals(); });
    on("sim/engines/throttle_down_" + n, [this, i] { stepRatio(throttle_->floats[i], -1); publishEngineTotals(); });
    on("sim/engines/mixture_up_" + n, [this, i] { stepRatio(mixture_->floats[i], 1); publishEngineTotals(); });
    on("sim/engines/mixture_down_" + n, [this, i] { stepRatio(mixture_->floats[i], -1); publishEngineTotals(); });
  }
  auto all = [this](Dataref* d, int step) {
    // At least engine 1 is stepped, even when the aircraft has no engines.
    for (int i = 0; i < std::max(1, engines()); ++i) stepRatio(d->floats[i], step);
    publishEngineTotals();
  };
  on("sim/engines/throttle_up", [all, this] { all(throttle_, 1); });
  on("sim/engines/throttle_down", [all, this] { all(throttle_, -1); });
  on("sim/engines/mixture_up", [all, this] { all(mixture_, 1); });
  on("sim/engines/mixture_down", [all, this] { all(mixture_, -1); });
  // A write to a whole per-engine array republishes the totals.
  throttle_->on_write = [this] { publishEngineTotals(); };
  mixture_->on_write = [this] { publishEngineTotals(); };
  for (auto [total, array] : {std::pair{"sim/cockpit2/engine/actuators/throttle_ratio_all", &throttle_},
                              {"sim/cockpit2/engine/actuators/mixture_ratio_all", &mixture_}}) {
    Dataref& d = ref(total);
    // array points at the member holding the dataref pointer, which is read each time the hook
    // runs.
    d.on_write = [this, &d, array = array] {
      // A written total is clamped to 0..1 and copied to every engine: 1.3 sets each to 1.0, and
      // the total is then republished from engine 1.
      const float v = std::clamp(static_cast<float>(d.scalar), 0.0f, 1.0f);
      for (int i = 0; i < std::max(1, engines()); ++i) (*array)->floats[i] = v;
      publishEngineTotals();
    };
  }
}

}  // namespace aerolocution::host
