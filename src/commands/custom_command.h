// A user-defined voice command: fires the simulator command named by its record. It
// refers to the record without keeping it alive, so a command parsed before the
// custom commands were replaced finds its record gone.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "commands/command.h"
#include "commands/custom_command_record.h"

class CustomCommand final : public Command {
 public:
  static constexpr int id = 37;
  explicit CustomCommand(std::weak_ptr<CustomCommandRecord> record) : record_(std::move(record)) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  std::weak_ptr<CustomCommandRecord> record_;
};
