// Telling a custom phrase that is also a built-in command's phrase, whatever its case.
#include "grammar/built_in_phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BuiltInPhrase, NamesTheBuiltInCommandAPhraseGives) {
  struct Case {
    char const* phrase;
    char const* command;  // empty: no built-in command has the phrase
  };
  for (auto const& c : {
           Case{"landing gear down", "Gear(Down)"},
           Case{"LANDING GEAR DOWN", "Gear(Down)"},
           Case{"Gear Up", "Gear(Up)"},
           Case{"copilot gear up", "Gear(Up)"},
           // A word the grammar spells in capitals.
           Case{"set qnh one zero one three", "SetAltimeter(1013,2991)"},
           Case{"landing gear", ""},
           Case{"gear up now", ""},
           Case{"open the door", ""},
           Case{"", ""},
           Case{"gear  up", ""},
       })
    EXPECT_EQ(builtInCommandFor(c.phrase), c.command) << c.phrase;
}

TEST(BuiltInPhrase, AnswersFromSeveralThreadsAtOnce) {
  std::vector<std::string> answers(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < answers.size(); ++i)
    threads.emplace_back([&answers, i] { answers[i] = builtInCommandFor("gear down"); });
  for (auto& thread : threads) thread.join();
  for (auto const& answer : answers) EXPECT_EQ(answer, "Gear(Down)");
}

}  // namespace
