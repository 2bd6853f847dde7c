// One engine: started the way a pilot does (preparation actions, starter held until the
// engine runs or a time limit passes, follow-up actions), stopped, checked for failures,
// with its magneto switch and its own throttle and mixture.
#pragma once
#include <optional>
#include <vector>

#include "aircraft/engine_profile.h"
#include "aircraft/scalar_system.h"
#include "commands/enumerations.h"
#include "sim/commandable.h"
#include "sim/commandref.h"
#include "sim/dataref_float_convertable.h"
#include "sim/dataref_or_element.h"

class EngineSystem {
 public:
  // Every name of the entry must resolve in the simulator.
  // The start job is registered with `jobs`, which must outlive this system.
  EngineSystem(EngineProfile const& profile, CommandExecutionContext& jobs);
  // The start job refers to this object, so it stays where it was built.
  EngineSystem(EngineSystem const&) = delete;
  EngineSystem& operator=(EngineSystem const&) = delete;
  // Releases the starters still held before the commands they press go away.
  ~EngineSystem();

  // Runs the prestart actions, holds the starters and registers the start job.
  void start();
  // The start job's body, once per frame: true to keep holding the starters.
  bool startCallback();
  void shutdown();
  bool isFailed() const;
  bool hasMagnetos() const;
  magneto_pair_state getMagnetoState() const;
  void setMagnetoState(magneto_pair_state state) const;
  void setThrottle(int percent) { throttle.set(percent); }
  int getThrottle() const { return throttle.value.get(); }
  void setMixture(int percent) { mixture.set(percent); }
  int getMixture() const { return mixture.value.get(); }

  DatarefFloatConvertable startupState;
  float startupThreshold;
  float startTime = 0.0f;
  float timeout;
  std::optional<std::vector<CommandHeld>> heldStarters;
  std::vector<Commandref> startupCommands;
  std::vector<Commandable> shutdownActions;
  std::vector<Commandable> prestartActions;
  std::vector<Commandable> poststartActions;
  std::vector<DatarefOrElement<bool>> failureDatarefs;
  DatarefOrElement<bool> running;
  DatarefOrElement<int> engineType;
  Commandable magnetosOff;
  Commandable magnetosLeft;
  Commandable magnetosRight;
  Commandable magnetosBoth;
  DatarefOrElement<int> ignition;
  LinearScalarSystem throttle;
  LinearScalarSystem mixture;

 private:
  void releaseStarters();  // last first

  CommandExecutionContext& jobs;
};
