/*
 * Sets the fuel tank selector to source_ through compareAndSet, which is given lambdas that read
 * getFuelSource and write setFuelsource. Its result picks answer 273 when true and 274 when false;
 * both answers name source_.
 */
#include "commands/fuel_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string FuelSourceCommand::to_string() const {
  return "FuelTank(" + ::to_string(source_) + ")";
}

std::unique_ptr<Speakable> FuelSourceCommand::execute(AircraftControls* controls,
                                                      CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      source_, [&] { return controls->getFuelSource(); },
      [&](fuel_source_type source) { controls->setFuelsource(source); });
  return fillResponse<SpeakableFuelSourceType>(message(changed ? 273 : 274), source_);
}
