/*
 * Switches the camera view and answers with the text number for that view. The number is looked up
 * by the view's position in view_type, and a value outside the table falls back to one fixed
 * answer.
 */
#include "commands/view_commands.h"

#include <array>

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

namespace {

// The answer of each view, in the order of view_type.
constexpr std::array<int, 20> kViewAnswers{225, 226, 227, 231, 230, 236, 240, 241, 235, 242,
                                           243, 228, 229, 224, 232, 233, 234, 239, 238, 237};
// Fallback answer for a view value outside the table; it is also the table's entry at position 13.
constexpr int kLookBack = 224;

}  // namespace

std::string ViewCommand::to_string() const { return "View(" + ::to_string(view_) + ")"; }

std::unique_ptr<Speakable> ViewCommand::execute(AircraftControls* controls,
                                                CommandExecutionContext*) const {
  // The view is set before the answer is chosen, so even a view without its own answer is still
  // applied.
  controls->setView(view_);
  // The range check keeps a negative value or one of 20 and above from reading past the array; for
  // example, index 20 answers 224.
  const auto index = static_cast<int>(view_);
  const bool known = index >= 0 && index < static_cast<int>(kViewAnswers.size());
  return textAnswer(known ? kViewAnswers[static_cast<std::size_t>(index)] : kLookBack);
}
