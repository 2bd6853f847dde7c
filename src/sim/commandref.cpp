/*
 * Looks up commands by name, and presses and releases them through CommandHeld, which matches each
 * XPLMCommandBegin with one XPLMCommandEnd.
 */
#include "sim/commandref.h"

#include <utility>

CommandrefError CommandrefError::CommandrefMissing(std::string const& name) {
  return CommandrefError("Failed to find commandref \"" + name + "\"");
}

Commandref::Commandref(std::string commandName) : name(std::move(commandName)) {
  ref = XPLMFindCommand(name.c_str());
  if (!ref) throw CommandrefError::CommandrefMissing(name);
}

CommandHeld::CommandHeld(Commandref const& held) : command(&held) { XPLMCommandBegin(command->ref); }

// The source is left null, so its destructor sends no XPLMCommandEnd and the press ends only once.
CommandHeld::CommandHeld(CommandHeld&& other) noexcept : command(std::exchange(other.command, nullptr)) {}

CommandHeld& CommandHeld::operator=(CommandHeld&& other) noexcept {
  if (this != &other) {
    // The press this guard held is released before it takes over the other's.
    if (command) XPLMCommandEnd(command->ref);
    command = std::exchange(other.command, nullptr);
  }
  return *this;
}

CommandHeld::~CommandHeld() {
  if (command) XPLMCommandEnd(command->ref);
}
