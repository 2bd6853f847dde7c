// One profile action: a command name to fire, or "dataref=value" / "dataref[index]=value"
// to write a number into a dataref or one array element.
#pragma once
#include <optional>
#include <string>

#include "sim/commandref.h"
#include "xplm/XPLMDataAccess.h"

class Commandable {
 public:
  // Throws CommandrefError for an unknown command; DatarefMissingError, DatarefTypeError
  // or DatarefAssignValueError for an assignment that cannot be made; the standard
  // errors of splitDRNameIfArray for a malformed index.
  explicit Commandable(std::string actionText);
  // Fires the command, or writes the value, once; nothing is read or reported.
  void commandOnce() const;

  std::optional<Commandref> command;
  XPLMDataRef ref = nullptr;
  int types = 0;
  int index = -1;
  union {
    int i;
    float f;
  } value{0};
  std::string action;
};
