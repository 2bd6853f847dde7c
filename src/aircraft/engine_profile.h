// Binding of one engine: how it starts and stops, and its per-engine datarefs and commands.
// Names may hold the wildcards '%' (engine letter), '$' (index from 0) and '#' (number from 1),
// which replaceWildcards fills in on a copy made for each engine.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "aircraft/scalar_control_profile.h"

struct EngineProfile {
  std::reference_wrapper<std::ostream> log;  // not owned; outlives the binding

  std::string startup_state;  // dataref read while the engine starts
  float startup_threshold = 0.0f;  // the start is complete once startup_state reaches this
  float timeout = 3.0f;  // seconds after which a start ends regardless
  std::vector<std::string> startup_commands;   // commands held down during a start
  std::vector<std::string> shutdown_commands;  // actions that stop the engine
  std::vector<std::string> prestart_commands;  // actions before the starters are held
  std::vector<std::string> poststart_commands;  // actions when a start ends

  // Fixed for every engine binding; a profile cannot change them.
  std::vector<std::string> failure_datarefs;
  std::string running_dataref;
  std::string engine_type_dataref;
  std::string magnetos_off;
  std::string magnetos_left;
  std::string magnetos_right;
  std::string magnetos_both;
  std::string ignition_dataref;
  ScalarControlProfile throttle;
  ScalarControlProfile mixture;

  EngineProfile(std::ostream& log, std::string startup_state, float startup_threshold,
                std::vector<std::string> startup_commands,
                std::vector<std::string> shutdown_commands, float timeout,
                std::vector<std::string> prestart_commands,
                std::vector<std::string> poststart_commands);
  // Absent command lists stay empty; an absent "timeout" gives 3 seconds.
  static EngineProfile fromJson(std::ostream& log, const nlohmann::json& value);

  // Specialises this binding for engine `engineIndex` of `engineCount`, logging to `log`.
  void replaceWildcards(int engineIndex, int engineCount);

 private:
  explicit EngineProfile(std::ostream& log);
};
