// Handles on the simulator's commands: found by name once (CommandrefError when the host
// has none), fired with XPLMCommandOnce, or kept pressed by a CommandHeld guard.
#pragma once
#include <exception>
#include <string>

#include "xplm/XPLMUtilities.h"

class CommandrefError : public std::exception {
 public:
  virtual ~CommandrefError() = default;
  static CommandrefError CommandrefMissing(std::string const& name);
  char const* what() const noexcept override { return message.c_str(); }

  std::string message;

 private:
  explicit CommandrefError(std::string message) : message(std::move(message)) {}
};

class Commandref {
 public:
  explicit Commandref(std::string commandName);

  XPLMCommandRef ref = nullptr;
  std::string name;
};

// Keeps a command pressed from its making to its destruction. The Commandref must outlive
// the guard. Moving hands the press on without a host call.
class CommandHeld {
 public:
  explicit CommandHeld(Commandref const& command);
  CommandHeld(CommandHeld&& other) noexcept;
  CommandHeld& operator=(CommandHeld&& other) noexcept;
  CommandHeld(CommandHeld const&) = delete;
  CommandHeld& operator=(CommandHeld const&) = delete;
  ~CommandHeld();

 private:
  Commandref const* command;
};
