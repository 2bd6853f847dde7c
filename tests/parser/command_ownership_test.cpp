// Commands made during matching: one per parse, partial parses destroyed, none leaked.
#include <gtest/gtest.h>

#include "commands/command.h"
#include "parser_test_support.h"

namespace {

// Both counters are static, so SetUp zeroes them before each test; created counts every
// construction and alive drops on destruction, which lets a test see whether the parser destroyed
// each command it built.
struct CountingCommand : Command {
  explicit CountingCommand(int value) : value(value) { ++created; ++alive; }
  ~CountingCommand() override { --alive; }
  // Matching never looks into a command: these only satisfy the interface.
  std::string to_string() const override { return "Counting(" + std::to_string(value) + ")"; }
  int getCommand() const override { return -1; }
  std::unique_ptr<Speakable> execute(AircraftControls*, CommandExecutionContext*) const override { return nullptr; }
  int value;
  static inline int created = 0;
  static inline int alive = 0;
};

using CommandPtr = std::unique_ptr<Command const>;

// Each call builds a fresh CountingCommand, so created rises by one for every int the parser
// converts, whether or not that reading survives.
const std::function<CommandPtr(int)> makeCommand = [](int value) -> CommandPtr {
  return std::make_unique<CountingCommand>(value);
};

// The reference dynamic_cast throws std::bad_cast if a result holds any other Command type.
int valueOf(const CommandPtr& command) { return dynamic_cast<const CountingCommand&>(*command).value; }

class CommandOwnership : public ::testing::Test {
 protected:
  void SetUp() override { CountingCommand::created = CountingCommand::alive = 0; }
  // Runs after the test body's locals are gone, so alive must be 0 once every returned vector and
  // every discarded partial reading has been destroyed.
  void TearDown() override { EXPECT_EQ(CountingCommand::alive, 0); }
};

}  // namespace

TEST_F(CommandOwnership, OnlyCompleteParsesSurviveAndPartialOnesAreDestroyed) {
  // "go" "two": the number may stop after one word or take two; both make a command.
  ParserNode<int> number("number");
  // From "go two" this gives two readings: 5 ending after "go", and 5 * 10 = 50 ending after
  // "two".
  number = lit("one", 1) | lit("go", 5) | (lit("go", 5) >> lit("two"))[std::function<int(int)>([](int x) { return x * 10; })];
  ParserNode<CommandPtr> root("root");
  root = number[makeCommand] >> endOfInput();

  std::vector<CommandPtr> commands = root.match(Words{"go", "two"});
  // Both readings become commands before endOfInput drops the one that stops after "go".
  EXPECT_EQ(CountingCommand::created, 2);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(valueOf(commands[0]), 50);
  // Only the 50 command remains; the one made for the partial reading has already been destroyed.
  EXPECT_EQ(CountingCommand::alive, 1);
  commands.clear();
  EXPECT_EQ(CountingCommand::alive, 0);
}

TEST_F(CommandOwnership, AmbiguousWordsGiveDistinctCommandsInOrder) {
  ParserNode<CommandPtr> first("first"), second("second"), root("root");
  first = lit("stop", 1)[makeCommand];
  second = lit("stop", 2)[makeCommand];
  root = (first | second) >> endOfInput();
  // Both alternatives accept "stop", and results keep the left alternative's reading first.
  std::vector<CommandPtr> commands = root.match(Words{"stop"});
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_NE(commands[0].get(), commands[1].get());
  EXPECT_EQ(valueOf(commands[0]), 1);
  EXPECT_EQ(valueOf(commands[1]), 2);
}

TEST_F(CommandOwnership, AnExceptionDuringMatchingDestroysCommandsMadeSoFar) {
  ParserNode<CommandPtr> root("root");
  const std::function<CommandPtr(int)> failOnTwo = [](int value) -> CommandPtr {
    if (value == 2) throw std::runtime_error("conversion failed");
    return std::make_unique<CountingCommand>(value);
  };
  root = ((lit("x", 1) | (lit("x", 1) >> lit("y"))[std::function<int(int)>([](int) { return 2; })])[failOnTwo]) >>
         endOfInput();
  // The "x" reading converts first and makes one command; the "x y" reading converts to 2 and
  // throws, and TearDown's alive check shows that first command was destroyed during unwinding.
  EXPECT_THROW(root.match(Words{"x", "y"}), std::runtime_error);
  EXPECT_EQ(CountingCommand::created, 1);
}

TEST_F(CommandOwnership, ACommandIsNeverHandedOnTwiceAsNull) {
  // A command on the left of a sequence whose right side continues twice.
  ParserNode<CommandPtr> root("root");
  root = lit("x", 1)[makeCommand] >> opt(lit("y"));
  // opt(lit("y")) gives two continuations after "x" (the child reading and the empty one), so the
  // single left command would have to go to two results; match throws std::logic_error instead of
  // leaving one of them null.
  EXPECT_THROW(root.match(Words{"x", "y"}), std::logic_error);
  // One continuation is fine.
  std::vector<CommandPtr> one = root.match(Words{"x"});
  // With only "x", opt has just its empty reading, so the command goes to exactly one result.
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NE(one[0], nullptr);
}
