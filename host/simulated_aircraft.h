// The simulated user aircraft: defines every simulator dataref and command the plug-in binds
// and gives them the behaviour of the real simulator that the plug-in relies on (knob steps
// as exact integers, holds, gear transit, engine and APU start, transponder kinds, radios).
#pragma once
#include <array>
#include <string>

#include "aircraft_description.h"
#include "command_table.h"
#include "dataref_table.h"
#include "frame_clock.h"

namespace aerolocution::host {

class SimulatedAircraft {
 public:
  static constexpr int kMaxEngines = 8;

  SimulatedAircraft(DatarefTable& datarefs, CommandTable& commands, const FrameClock& clock,
                    const AircraftDescription& description);

  // Puts the aircraft's facts and a cold, parked state into the datarefs.
  void apply(const AircraftDescription& description);
  const AircraftDescription& description() const { return description_; }
  // Advances the timed systems by one frame.
  void update(float dt);

  // Before version 11 the simulator's speed knob turns 10 knots per click.
  void setSimulatorVersion(int version) { knots_per_click_ = version < 11000 ? 10 : 1; }

  const std::string& currentView() const { return view_; }
  bool copilotPitotHeat() const { return copilot_pitot_heat_; }
  bool transponderIdent() const { return ident_; }

 private:
  enum class G1000Page { Top, Transponder, Code };

  Dataref& ref(const char* name);
  void on(const std::string& command, std::function<void()> action);
  int engines() const;

  void defineGearAndFlaps();
  void defineRadios();
  void defineKnobs();
  void defineSwitches();
  void defineAutopilot();
  void defineTransponder();
  void defineEngines();

  void publishNav(int index);
  void publishAirspeed();
  void publishEngineTotals();
  void enterTransponderDigit(int digit);
  void stepTransponderDigit(int position, int delta);
  void stepTransponderPair(int pair, int delta);

  DatarefTable& datarefs_;
  CommandTable& commands_;
  const FrameClock& clock_;
  AircraftDescription description_;

  // Values kept as exact integers of the knob's units; the datarefs publish them.
  std::array<int, 4> nav_khz_{};   // nav1, nav1 standby, nav2, nav2 standby
  int airspeed_kts_ = 0;
  int airspeed_mach100_ = 0;
  int knots_per_click_ = 1;

  float gear_transit_rate_ = 0.2f;
  int gear_legs_ = 0;
  float apu_hold_seconds_ = 0.0f;
  std::array<float, kMaxEngines> cranking_seconds_{};
  std::string view_;
  bool copilot_pitot_heat_ = false;
  bool ident_ = false;
  float pitch_reference_ = 0.0f;
  std::string transponder_entry_;
  G1000Page g1000_page_ = G1000Page::Top;

  // Looked up once, used every frame.
  Dataref* gear_handle_ = nullptr;
  Dataref* gear_unsafe_ = nullptr;
  Dataref* deploy_ratio_ = nullptr;
  Dataref* apu_running_ = nullptr;
  Dataref* engine_running_ = nullptr;
  Dataref* ignition_ = nullptr;
  Dataref* mixture_ = nullptr;
  Dataref* throttle_ = nullptr;
  Dataref* engine_types_ = nullptr;
  Dataref* fuel_selector_ = nullptr;
  std::array<std::array<Dataref*, 4>, kMaxEngines> failures_{};
  Command* apu_on_ = nullptr;
  std::array<Command*, kMaxEngines> starters_{};
};

}  // namespace aerolocution::host
