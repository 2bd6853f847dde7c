// The base of every spoken command. Grammars create commands as
// std::unique_ptr<Command const>; a command dropped with a discarded parse is destroyed
// through the virtual destructor.
#pragma once

class Command {
 public:
  virtual ~Command() = default;
};
