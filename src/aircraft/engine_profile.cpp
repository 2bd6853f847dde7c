/*
 * Builds the per-engine binding: the private constructor sets the fixed datarefs and commands, and
 * the public constructor and fromJson both start from it, so the fixed names are always present.
 * fromJson adds the start and stop description from a profile's JSON. replaceWildcards then
 * rewrites every name in place, turning one shared binding into a copy for one engine.
 */
#include "aircraft/engine_profile.h"

#include <nlohmann/json.hpp>

#include "aircraft/profile_json.h"
#include "aircraft/string_replace.h"

namespace {

// The value dataref is indexed by '$' and the commands are numbered by '#', so one template serves
// every engine. For engine 0, "throttle" becomes "sim/cockpit2/engine/actuators/throttle_ratio[0]"
// and "sim/engines/throttle_up_1".
ScalarControlProfile fixedEngineControl(const std::string& ratio, const std::string& command) {
  return ScalarControlProfile("sim/cockpit2/engine/actuators/" + ratio + "_ratio[$]", 100,
                              {{"sim/engines/" + command + "_up_#",
                                "sim/engines/" + command + "_down_#", 1}});
}

// The engine letter that '%' stands for: L/R of two engines, L/C/R of three, else none.
std::string engineLetter(int engineIndex, int engineCount) {
  if (engineCount == 2 && engineIndex >= 0 && engineIndex < 2) {
    return engineIndex == 0 ? "L" : "R";
  }
  if (engineCount == 3 && engineIndex >= 0 && engineIndex < 3) {
    static const char* const letters[] = {"L", "C", "R"};
    return letters[engineIndex];
  }
  // One engine, four or more, and any index outside the count end here. The empty result makes
  // replaceWildcards warn about '%' and delete it.
  return {};
}

}  // namespace

EngineProfile::EngineProfile(std::ostream& log)
    : log(log),
      failure_datarefs{"sim/operation/failures/rel_engfai$", "sim/operation/failures/rel_engfir$",
                       "sim/operation/failures/rel_engfla$", "sim/operation/failures/rel_engsep$"},
      running_dataref("sim/flightmodel/engine/ENGN_running[$]"),
      engine_type_dataref("sim/aircraft/prop/acf_en_type[$]"),
      magnetos_off("sim/magnetos/magnetos_off_#"),
      magnetos_left("sim/magnetos/magnetos_left_#"),
      magnetos_right("sim/magnetos/magnetos_right_#"),
      magnetos_both("sim/magnetos/magnetos_both_#"),
      ignition_dataref("sim/cockpit/engine/ignition_on[$]"),
      throttle(fixedEngineControl("throttle", "throttle")),
      mixture(fixedEngineControl("mixture", "mixture")) {}

EngineProfile::EngineProfile(std::ostream& log, std::string startup_state,
                             float startup_threshold, std::vector<std::string> startup_commands,
                             std::vector<std::string> shutdown_commands, float timeout,
                             std::vector<std::string> prestart_commands,
                             std::vector<std::string> poststart_commands)
    : EngineProfile(log) {
  // The delegated constructor has already set the fixed names; only the profile-specific fields
  // are overwritten here.
  this->startup_state = std::move(startup_state);
  this->startup_threshold = startup_threshold;
  this->startup_commands = std::move(startup_commands);
  this->shutdown_commands = std::move(shutdown_commands);
  this->timeout = timeout;
  this->prestart_commands = std::move(prestart_commands);
  this->poststart_commands = std::move(poststart_commands);
}

EngineProfile EngineProfile::fromJson(std::ostream& log, const nlohmann::json& value) {
  EngineProfile profile(log);
  // Each key writes straight into its member through the pointer. An absent key leaves that list
  // empty, as the private constructor left it.
  const std::pair<const char*, std::vector<std::string>*> lists[] = {
      {"startup_commands", &profile.startup_commands},
      {"shutdown_commands", &profile.shutdown_commands},
      {"prestart_commands", &profile.prestart_commands},
      {"poststart_commands", &profile.poststart_commands},
  };
  for (const auto& [key, list] : lists) {
    if (const auto* member = profileMember(value, key)) *list = parseArrayOrString(*member);
  }
  // These two are read whether or not the key exists; only timeout keeps its field default when
  // absent.
  profile.startup_state = profileString(profileMember(value, "startup_state"));
  profile.startup_threshold = static_cast<float>(profileNumber(profileMember(value, "startup_threshold")));
  if (const auto* timeout = profileMember(value, "timeout")) {
    profile.timeout = static_cast<float>(profileNumber(timeout));
  }
  return profile;
}

void EngineProfile::replaceWildcards(int engineIndex, int engineCount) {
  std::ostream& out = log.get();
  out << "Replace wildcards for engine " << engineIndex << " total engines " << engineCount
      << "\n";
  const std::string letter = engineLetter(engineIndex, engineCount);
  const std::string index = std::to_string(engineIndex);
  // Widened before adding 1 so that an index of INT_MAX cannot overflow; engine 1 gives index "1"
  // and number "2".
  const std::string number = std::to_string(static_cast<long long>(engineIndex) + 1);

  auto replace = [&](std::string& text) {
    // Only a warning: the replacement still runs, and with an empty letter '%' is simply removed.
    if (letter.empty() && text.find('%') != std::string::npos) {
      out << "Wildcard problem: found wildcard '%' in string " << text << "\n"
          << " Engine #" << engineIndex << " total " << engineCount << "\n"
          << " Engine letter " << letter << "\n";
    }
    // '%' goes first. The letter and the digits substituted contain no '%', '$' or '#', so no
    // replacement feeds another and a second call changes nothing. For engine 1 of 2,
    // "rel_engfai$" becomes "rel_engfai1" and "%" becomes "R".
    string_replace_all(text, "%", letter);
    string_replace_all(text, "$", index);
    string_replace_all(text, "#", number);
  };
  auto replaceScalar = [&](ScalarControlProfile& control) {
    replace(control.value);
    for (auto& adjustment : control.adjustments) {
      replace(adjustment.up);
      replace(adjustment.down);
    }
  };

  replace(startup_state);
  replace(running_dataref);
  replace(engine_type_dataref);
  replaceScalar(throttle);
  replaceScalar(mixture);
  // The fixed names are rewritten as well as the profile's own, so no name in the engine copy
  // keeps a wildcard.
  for (auto* name : {&magnetos_off, &magnetos_left, &magnetos_right, &magnetos_both,
                     &ignition_dataref}) {
    replace(*name);
  }
  for (auto* list : {&startup_commands, &shutdown_commands, &prestart_commands,
                     &poststart_commands, &failure_datarefs}) {
    for (auto& name : *list) replace(name);
  }
}
