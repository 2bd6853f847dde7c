// The host's command table: simulator and plug-in commands, their handlers, hold counts and
// an ordered log of every Once, Begin and End.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame_clock.h"
#include "plugin_context.h"
#include "xplm/XPLMUtilities.h"

namespace aerolocution::host {

enum class CommandCallKind { Once, Begin, End };

struct CommandCall {
  CommandCallKind kind;
  std::string name;
  long long frame;
};

// One entry of the call log: a command call or a plug-in's dataref write, in the order made.
struct LoggedCall {
  long long frame;
  std::string what;  // "once  <name>", "begin <name>", "end   <name>", "write <dataref> = <value>"
};

struct CommandHandler {
  XPLMCommandCallback_f callback;
  int before;
  void* refcon;
  int owner;
  bool alive = true;
};

struct Command {
  int id = 0;
  std::string name;
  std::string description;
  int owner = kSimulatorId;
  std::function<void()> action;  // the simulator's own effect, at the begin phase
  std::vector<std::shared_ptr<CommandHandler>> handlers;
  int holds = 0;
  int once_count = 0;
  int begin_count = 0;
  int end_count = 0;
};

class CommandTable {
 public:
  CommandTable(PluginContext& context, const FrameClock& clock) : context_(context), clock_(clock) {}

  int define(const std::string& name, const std::string& description,
             std::function<void()> action = {}, int owner = kSimulatorId);
  int find(const std::string& name) const;  // 0 when unknown
  // Test hook: from now on lookups by name find nothing, as on a simulator that lacks the
  // command; handles already given out stay valid.
  void hide(const std::string& name) { by_name_.erase(name); }
  Command* get(XPLMCommandRef ref);
  Command& at(int id) { return entries_[static_cast<size_t>(id - 1)]; }
  int size() const { return static_cast<int>(entries_.size()); }
  static XPLMCommandRef handle(int id) { return reinterpret_cast<XPLMCommandRef>(static_cast<intptr_t>(id)); }

  void once(Command& command);
  void begin(Command& command);
  void end(Command& command);
  // Sends the continue phase to the handlers of every held command; once per frame.
  void continueHeld();

  void addHandler(Command& command, XPLMCommandCallback_f callback, int before, void* refcon, int owner);
  void removeHandler(Command& command, XPLMCommandCallback_f callback, int before, void* refcon);
  // Drops the handlers a plug-in left behind and names them.
  std::vector<std::string> handlersOwnedBy(int owner) const;
  std::vector<std::string> removeHandlersOwnedBy(int owner);

  const std::deque<CommandCall>& calls() const { return calls_; }
  void clearCalls() {
    calls_.clear();
    call_log_.clear();
  }
  // Command calls and dataref writes together, oldest first.
  const std::deque<LoggedCall>& callLog() const { return call_log_; }
  void recordWrite(const std::string& dataref, const std::string& value);

  bool refuse_create = false;  // test hook: XPLMCreateCommand returns null

 private:
  void record(CommandCallKind kind, const Command& command);
  void runPhase(Command& command, XPLMCommandPhase phase);

  PluginContext& context_;
  const FrameClock& clock_;
  std::deque<Command> entries_;
  std::unordered_map<std::string, int> by_name_;
  std::vector<int> held_;
  std::deque<CommandCall> calls_;
  std::deque<LoggedCall> call_log_;
};

}  // namespace aerolocution::host
