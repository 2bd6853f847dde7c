// The command-line program's "jsgf" and "parse" subcommands: what they print and their
// exit status.
#include <gtest/gtest.h>

#include "command_grammar_support.h"
#include "host/commands/subcommands.h"

namespace {
using aerolocution::host::runJsgfCommand;
using aerolocution::host::runParseCommand;

// The exit status and everything the subcommand wrote to standard output and to standard error.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs a subcommand with these arguments (the first is the subcommand's name).
Outcome run(int (*subcommand)(int, char**), std::vector<std::string> arguments) {
  // The arguments are taken by value, so data() yields the writable char pointers that a char**
  // signature needs. The strings must outlive the call, and the final null ends the list the way a
  // program's argv does.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // Both streams are captured before the call so that its output stays out of the test log, and
  // they are read back only after it returns.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = subcommand(static_cast<int>(arguments.size()), argv.data());
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {status, std::move(out), std::move(err)};
}
}  // namespace

// The printed grammar must equal the parser's own JSGF text exactly, header line included.
TEST(GrammarCommands, JsgfPrintsTheBuiltInGrammar) {
  const Outcome result = run(runJsgfCommand, {"jsgf"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, grammar().getJsgf());
  EXPECT_TRUE(result.out.starts_with("#JSGF V1.0;\n"));
}

// Each parse prints on its own line, so the ambiguous squawk prints two lines. The root accepts a
// leading "copilot", and unknown or wrong-case words print nothing but still exit with 0.
TEST(GrammarCommands, ParsePrintsEveryCommandOnALineOfItsOwn) {
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"parse", "copilot", "set", "heading", "two", "seven", "zero"}, "SetHeading(270)\n"},
      {{"parse", "squawk", "zero", "seven", "zero"}, "SetTransponder(70)\nSetTransponder(700)\n"},
      {{"parse", "banana"}, ""},
      {{"parse", "Pause"}, ""},
  };
  for (const auto& c : cases) {
    const Outcome result = run(runParseCommand, c.arguments);
    EXPECT_EQ(result.status, 0) << c.out;
    EXPECT_EQ(result.out, c.out);
  }
}

// "--help" and "-h" both print the usage to standard output, exit with 0 and leave standard error
// empty.
TEST(GrammarCommands, HelpGoesToStandardOutput) {
  for (const auto& [subcommand, arguments] : std::vector<std::pair<int (*)(int, char**), std::vector<std::string>>>{
           {runJsgfCommand, {"jsgf", "--help"}},
           {runParseCommand, {"parse", "-h"}},
       }) {
    const Outcome result = run(subcommand, arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("usage: aerolocution-host " + arguments[0])) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

// Extra arguments, even after "--help", and a parse with no words exit with 2 and print the usage
// to standard error only.
TEST(GrammarCommands, UsageErrorsExitWithTwo) {
  for (const auto& [subcommand, arguments] : std::vector<std::pair<int (*)(int, char**), std::vector<std::string>>>{
           {runJsgfCommand, {"jsgf", "extra"}},
           {runJsgfCommand, {"jsgf", "--help", "extra"}},
           {runParseCommand, {"parse"}},
       }) {
    const Outcome result = run(subcommand, arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("usage: aerolocution-host " + arguments[0])) << result.err;
  }
}
