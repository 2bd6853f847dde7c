// What the command execution tests share: a strict mock of the aircraft, a fake
// execution context, and running a command to its written answer.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/command.h"
#include "fake_execution_context.h"
#include "mock_aircraft_controls.h"

class CommandExecutionTest : public ::testing::Test {
 protected:
  // Executes the command and returns its written answer; an empty answer fails.
  std::string run(Command const& command) {
    const std::unique_ptr<Speakable> answer = command.execute(&controls, &context);
    if (!answer) {
      ADD_FAILURE() << command.to_string() << " gave no answer";
      return {};
    }
    return answer->getDisplayString();
  }

  // The spoken rendering, for answers whose speech differs from their text.
  std::string speak(Command const& command) {
    const std::unique_ptr<Speakable> answer = command.execute(&controls, &context);
    if (!answer) {
      ADD_FAILURE() << command.to_string() << " gave no answer";
      return {};
    }
    return answer->getNSSSString();
  }

  ::testing::StrictMock<MockAircraftControls> controls;
  FakeExecutionContext context;
};
