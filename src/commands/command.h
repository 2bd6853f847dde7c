// A recognized command, executed on the aircraft by the plug-in core.
#pragma once

struct Command {
  virtual ~Command() = default;
};
