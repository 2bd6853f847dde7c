// View command: switching the simulator's camera view.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// A view command holds one target view; executing it sets that view and answers from a per-view
// table.
class ViewCommand final : public Command {
 public:
  static constexpr int id = 36;
  explicit ViewCommand(view_type view) : view_(view) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  view_type view_;
};
