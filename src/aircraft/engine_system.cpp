/*
 * Drives one engine from a bound EngineProfile, with the constructor resolving every name once.
 * start runs the prestart actions, begins holding the starters and registers startCallback with
 * the shared job context. That callback returns true each frame until the start finishes or times
 * out; then it releases the holds and runs the poststart actions. The held starters are the state
 * shared by start, the callback and the destructor.
 */
#include "aircraft/engine_system.h"

#include "sim/logging.h"
#include "xplm/XPLMProcessing.h"

namespace {
void runAll(std::vector<Commandable> const& actions) {
  for (auto const& action : actions) action.commandOnce();
}

std::vector<Commandable> bindActions(std::vector<std::string> const& texts) {
  std::vector<Commandable> actions;
  actions.reserve(texts.size());
  for (auto const& text : texts) actions.emplace_back(text);
  return actions;
}
}  // namespace

EngineSystem::EngineSystem(EngineProfile const& profile, CommandExecutionContext& jobs)
    : startupState(profile.startup_state),
      startupThreshold(profile.startup_threshold),
      timeout(profile.timeout),
      running(profile.running_dataref),
      engineType(profile.engine_type_dataref),
      magnetosOff(profile.magnetos_off),
      magnetosLeft(profile.magnetos_left),
      magnetosRight(profile.magnetos_right),
      magnetosBoth(profile.magnetos_both),
      ignition(profile.ignition_dataref),
      throttle(profile.throttle, jobs),
      mixture(profile.mixture, jobs),
      jobs(jobs) {
  startupCommands.reserve(profile.startup_commands.size());
  for (auto const& name : profile.startup_commands) startupCommands.emplace_back(name);
  shutdownActions = bindActions(profile.shutdown_commands);
  prestartActions = bindActions(profile.prestart_commands);
  poststartActions = bindActions(profile.poststart_commands);
  failureDatarefs.reserve(profile.failure_datarefs.size());
  for (auto const& name : profile.failure_datarefs) failureDatarefs.emplace_back(name);

  xplog_debug << "Engine system details:\n";
  xplog_debug << " " << startupCommands.size() << " startup commands\n";
  xplog_debug << " " << shutdownActions.size() << " shutdown commands\n";
  xplog_debug << " " << prestartActions.size() << " prestart commands\n";
  xplog_debug << " " << poststartActions.size() << " poststart commands\n";
  xplog_debug << " " << failureDatarefs.size() << " fail datarefs\n";
  xplog_debug << " Timeout: " << timeout << "\n";
}

EngineSystem::~EngineSystem() { releaseStarters(); }

void EngineSystem::releaseStarters() {
  // With nothing held (never started, or already released) this does nothing, so both the
  // destructor and a finished callback may call it.
  if (!heldStarters) return;
  while (!heldStarters->empty()) heldStarters->pop_back();
  // An empty optional marks that no start is in progress.
  heldStarters.reset();
}

void EngineSystem::start() {
  runAll(prestartActions);
  std::vector<CommandHeld> starters;
  starters.reserve(startupCommands.size());
  for (auto const& command : startupCommands) starters.emplace_back(command);
  // The new holds have begun before an earlier start's holds end.
  releaseStarters();
  heldStarters = std::move(starters);
  // The time limit counts from here, after the new holds have begun.
  startTime = XPLMGetElapsedTime();
  jobs.addCallback([this] { return startCallback(); });
}

bool EngineSystem::startCallback() {
  // Example: timeout 3 s, started at 100.0, now 101.5, so remaining is 1.5. With startup_state at
  // 0.2 against a threshold of 0.5, the starters stay held.
  float const remaining = (startTime + timeout) - XPLMGetElapsedTime();
  float const value = startupState.get();
  xplog_debug << "Startup callback: time: " << remaining << " value vs. threshold: " << value << " < "
              << startupThreshold << "\n";
  // Either a passed limit or a value at or above the threshold ends the start. A threshold of 0
  // ends it on the first frame unless the value is negative.
  if (remaining > 0 && startupThreshold > value) return true;
  releaseStarters();
  runAll(poststartActions);
  return false;
}

void EngineSystem::shutdown() { runAll(shutdownActions); }

bool EngineSystem::isFailed() const {
  for (auto const& failure : failureDatarefs)
    if (failure.get()) return true;
  return false;
}

// Engine types 0 and 1 have magnetos; a negative type wraps to a large unsigned value and counts
// as none.
bool EngineSystem::hasMagnetos() const { return static_cast<unsigned>(engineType.get()) < 2u; }

magneto_pair_state EngineSystem::getMagnetoState() const {
  auto const position = static_cast<unsigned>(ignition.get());
  // Readings 0, 1 and 2 convert directly to the enumeration's values. Anything else, negatives
  // included since they wrap, is reported as Both.
  return position <= 2u ? static_cast<magneto_pair_state>(position) : magneto_pair_state::Both;
}

void EngineSystem::setMagnetoState(magneto_pair_state state) const {
  // Each state sends its own command once, whatever the present position.
  switch (state) {
    case magneto_pair_state::Off: magnetosOff.commandOnce(); break;
    case magneto_pair_state::Right: magnetosRight.commandOnce(); break;
    case magneto_pair_state::Left: magnetosLeft.commandOnce(); break;
    case magneto_pair_state::Both: magnetosBoth.commandOnce(); break;
  }
}
