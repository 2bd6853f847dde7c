// Choosing a profile for an aircraft by its name and author.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "aircraft/aircraft_profile.h"

using testing::HasSubstr;

namespace {

TEST(ProfileMatch, FiltersBySubstringOrRegularExpression) {
  struct Case {
    const char* nameFilter;
    const char* authorFilter;
    const char* name;
    const char* author;
    bool matches;
  };
  const Case cases[] = {
      {"", "", "", "", true},
      {"", "", "Cessna 172 SP", "Laminar Research", true},
      {"172", "", "Cessna 172 SP", "Laminar Research", true},             // substring
      {"^Cessna", "", "Cessna 172 SP", "Laminar Research", true},         // expression
      {"^cessna", "", "Cessna 172 SP", "Laminar Research", false},        // case-sensitive
      {"SP$", "Laminar", "Cessna 172 SP", "Laminar Research", true},
      {"Baron", "", "Cessna 172 SP", "Laminar Research", false},
      {"172", "Laminar$", "Cessna 172 SP", "Laminar Research", false},    // author fails
      {"", "^Laminar", "Cessna 172 SP", "Laminar Research", true},
      {"King Air (C90)", "", "Beech King Air (C90) GTx", "", true},       // literal text
      {"Air (C90)", "", "Beech King Air C90", "", true},                  // expression
      {"737|A320", "", "Airbus A320neo", "", true},
      {"737", "", "", "", false},
  };
  std::ostringstream log;
  AircraftProfile profile(log);
  for (const auto& c : cases) {
    profile.name_filter = c.nameFilter;
    profile.author_filter = c.authorFilter;
    EXPECT_EQ(profile.matches(c.name, c.author), c.matches)
        << "filters '" << c.nameFilter << "' '" << c.authorFilter << "' on '" << c.name
        << "' by '" << c.author << "'";
  }
  EXPECT_EQ(log.str(), "");
}

TEST(ProfileMatch, InvalidExpressionDoesNotMatchAndIsReported) {
  struct Case {
    const char* nameFilter;
    const char* authorFilter;
    const char* bad;
  };
  // The first filter also matches as plain text; both are compiled before any test.
  const Case cases[] = {{"Baron (", "", "name filter \"Baron (\""},
                        {"Baron", "[Laminar", "author filter \"[Laminar\""}};
  for (const auto& c : cases) {
    std::ostringstream log;
    AircraftProfile profile(log);
    profile.name = "Broken filters";
    profile.name_filter = c.nameFilter;
    profile.author_filter = c.authorFilter;
    std::string errors = "earlier error\n";
    EXPECT_FALSE(profile.matches("Beech Baron (58)", "[Laminar Research", errors)) << c.bad;
    EXPECT_THAT(errors, testing::StartsWith("earlier error\nProfile \"Broken filters\""));
    EXPECT_THAT(errors, HasSubstr(c.bad));
    EXPECT_THAT(errors, testing::EndsWith("\n"));
    EXPECT_EQ(log.str(), errors.substr(std::string("earlier error\n").size()));
    EXPECT_FALSE(profile.matches("Beech Baron (58)", "[Laminar Research"));
  }
}

}  // namespace
