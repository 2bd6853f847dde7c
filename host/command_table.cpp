/*
 * Holds commands in a deque addressed by 1-based id, and that id cast to a pointer is the
 * XPLMCommandRef given to plug-ins. A name index sits beside the deque. once, begin and end count
 * and log each call, then hand over to runPhase, which runs the before-handlers, then the
 * command's action on the begin phase, then the after-handlers. begin and end share a hold count
 * and the held_ list that continueHeld walks. Handlers are shared pointers with an alive flag, so
 * a handler removed during a phase is skipped by the copy being iterated.
 */
#include "command_table.h"

#include <algorithm>

namespace aerolocution::host {
namespace {
// Long sessions keep only the newest calls.
constexpr size_t kMaxLoggedCalls = 100000;
}  // namespace

// A known name returns its id unchanged, so a repeated define keeps the first description, action
// and owner. A new id is the new size: the third command gets 3, and at(3) reads entries_[2].
int CommandTable::define(const std::string& name, const std::string& description,
                         std::function<void()> action, int owner) {
  if (int existing = find(name)) return existing;
  Command& c = entries_.emplace_back();
  c.name = name;
  c.description = description;
  c.action = std::move(action);
  c.owner = owner;
  const int id = size();
  c.id = id;
  by_name_[name] = id;
  return id;
}

int CommandTable::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? 0 : it->second;
}

Command* CommandTable::get(XPLMCommandRef ref) {
  const auto id = reinterpret_cast<intptr_t>(ref);
  // A null handle is 0 and fails this check, as does any value past the last id.
  if (id < 1 || id > size()) return nullptr;
  return &at(static_cast<int>(id));
}

void CommandTable::record(CommandCallKind kind, const Command& command) {
  if (calls_.size() >= kMaxLoggedCalls) calls_.pop_front();
  calls_.push_back({kind, command.name, clock_.frame});
  // Each verb is six characters wide, like "write ", so the names line up in the log.
  const char* verb = kind == CommandCallKind::Once ? "once  " : kind == CommandCallKind::Begin ? "begin " : "end   ";
  if (call_log_.size() >= kMaxLoggedCalls) call_log_.pop_front();
  call_log_.push_back({clock_.frame, verb + command.name});
}

void CommandTable::recordWrite(const std::string& dataref, const std::string& value) {
  if (call_log_.size() >= kMaxLoggedCalls) call_log_.pop_front();
  call_log_.push_back({clock_.frame, "write " + dataref + " = " + value});
}

// Before-handlers, then the simulator's own effect, then after-handlers; a handler that
// returns 0 stops everything behind it.
void CommandTable::runPhase(Command& command, XPLMCommandPhase phase) {
  const auto handlers = command.handlers;  // handlers may unregister themselves
  const XPLMCommandRef ref = handle(command.id);
  auto runGroup = [&](int before) {
    for (const auto& h : handlers) {
      if (!h->alive || (h->before != 0) != (before != 0)) continue;
      PluginCallScope scope(context_, h->owner);
      // A zero from a before-handler skips the action and every after-handler. A zero from an
      // after-handler skips only the after-handlers behind it.
      if (h->callback(ref, phase, h->refcon) == 0) return false;
    }
    return true;
  };
  if (!runGroup(1)) return;
  if (phase == xplm_CommandBegin && command.action) command.action();
  runGroup(0);
}

void CommandTable::once(Command& command) {
  ++command.once_count;
  record(CommandCallKind::Once, command);
  runPhase(command, xplm_CommandBegin);
  runPhase(command, xplm_CommandEnd);
}

void CommandTable::begin(Command& command) {
  ++command.begin_count;
  record(CommandCallKind::Begin, command);
  // Nested begins only count: with holds at 1, a second begin raises it to 2 and runs no phase.
  if (++command.holds > 1) return;
  held_.push_back(command.id);
  runPhase(command, xplm_CommandBegin);
}

void CommandTable::end(Command& command) {
  ++command.end_count;
  record(CommandCallKind::End, command);
  // An end with no hold open is still counted and logged but runs nothing.
  if (command.holds == 0) return;
  if (--command.holds > 0) return;
  // The command leaves held_ before its end phase, so continueHeld stops sending it continue.
  held_.erase(std::remove(held_.begin(), held_.end(), command.id), held_.end());
  runPhase(command, xplm_CommandEnd);
}

void CommandTable::continueHeld() {
  // Looping over a copy means a callback that changes held_ cannot disturb the loop. holds is
  // checked again because an earlier callback may have ended the command.
  const auto held = held_;
  for (int id : held) {
    Command& c = at(id);
    if (c.holds > 0 && !c.handlers.empty()) runPhase(c, xplm_CommandContinue);
  }
}

void CommandTable::addHandler(Command& command, XPLMCommandCallback_f callback, int before,
                              void* refcon, int owner) {
  if (callback == nullptr) return;
  command.handlers.push_back(
      std::make_shared<CommandHandler>(CommandHandler{callback, before != 0, refcon, owner}));
}

void CommandTable::removeHandler(Command& command, XPLMCommandCallback_f callback, int before,
                                 void* refcon) {
  auto& hs = command.handlers;
  // The owner is not compared, and only the first matching registration is removed.
  auto it = std::find_if(hs.begin(), hs.end(), [&](const auto& h) {
    return h->callback == callback && h->before == (before != 0) && h->refcon == refcon;
  });
  if (it == hs.end()) return;
  (*it)->alive = false;
  hs.erase(it);
}

std::vector<std::string> CommandTable::handlersOwnedBy(int owner) const {
  std::vector<std::string> names;
  for (const Command& c : entries_)
    for (const auto& h : c.handlers)
      if (h->owner == owner) names.push_back("command handler on \"" + c.name + "\"");
  return names;
}

std::vector<std::string> CommandTable::removeHandlersOwnedBy(int owner) {
  std::vector<std::string> left;
  for (Command& c : entries_) {
    auto& hs = c.handlers;
    for (auto it = hs.begin(); it != hs.end();) {
      if ((*it)->owner != owner) {
        ++it;
        continue;
      }
      left.push_back("command handler on \"" + c.name + "\"");
      (*it)->alive = false;
      it = hs.erase(it);
    }
  }
  return left;
}

}  // namespace aerolocution::host
