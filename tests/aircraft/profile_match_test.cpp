// Choosing a profile for an aircraft by its name and author.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/temporary_folder.h"
#include "aircraft/aircraft_profile.h"
#include "aircraft/profile_filter.h"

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
      {".*King.*", "", "Beech King Air", "", true},
      {"^A3[0-9]{2}", "", "A320neo", "", true},
      {"^A3[0-9]{2}", "", "B737", "", false},
      {"(Boeing|Airbus) [0-9]+", "", "Airbus 320", "", true},
      {"[[:digit:]]{3}", "", "Boeing 747", "", true},
      {"\\bAir\\b", "", "King Air", "", true},
      {"\\d\\s\\w", "", "C 17 2 SP", "", true},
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

// Strangers' filters meet strangers' aircraft names: no filter or name may crash the check
// (deep recursion) or freeze it (exponential backtracking).
TEST(ProfileMatch, HostileFiltersAndNamesEndPromptly) {
  std::ostringstream log;
  AircraftProfile profile(log);

  profile.name_filter = "^Name.*$";
  EXPECT_TRUE(profile.matches("Name" + std::string(50000, 'x'), ""));

  // Backtracking took seconds here, doubling with each further "a".
  profile.name_filter = "(a+)+$";
  EXPECT_FALSE(profile.matches(std::string(24, 'a') + "b", ""));
  EXPECT_FALSE(profile.matches(std::string(100000, 'a') + "b", ""));
  EXPECT_TRUE(profile.matches("b" + std::string(24, 'a'), ""));

  // Compiling this nesting overflowed the stack; now it is an ordinary filter.
  profile.name_filter = std::string(20000, '(') + "a" + std::string(20000, ')');
  EXPECT_TRUE(profile.matches("a", ""));
  EXPECT_FALSE(profile.matches("b", ""));
  EXPECT_EQ(log.str(), "");
}

// A loaded profile's filters are compiled at the load; aircraft checks only match. A filter
// changed after the load is compiled once more, at the next check.
TEST(ProfileMatch, FiltersAreCompiledOncePerText) {
  TemporaryFolder folder;
  const auto path = folder.file("p.json", R"({"$schema": "", "name": "n", "author": "a",
      "name_filter": "^Cessna 1[0-9]2", "author_filter": "Laminar|Vendor", "config": {}})");
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  const auto before = ProfileFilter::compilations();
  ASSERT_TRUE(profile.load(path, error)) << error;
  EXPECT_EQ(ProfileFilter::compilations() - before, 2u);

  for (int check = 0; check < 3; ++check) {
    EXPECT_TRUE(profile.matches("Cessna 172 SP", "Laminar Research"));
    EXPECT_FALSE(profile.matches("Cessna 182", "Someone"));
  }
  EXPECT_EQ(ProfileFilter::compilations() - before, 2u);

  profile.name_filter = "^Baron";
  EXPECT_TRUE(profile.matches("Baron 58", "Vendor"));
  EXPECT_FALSE(profile.matches("Cessna 172 SP", "Vendor"));
  EXPECT_EQ(ProfileFilter::compilations() - before, 3u);

  // An invalid filter is reported at every check but compiled once.
  profile.author_filter = "[Vendor";
  std::string errors;
  EXPECT_FALSE(profile.matches("Baron 58", "Vendor", errors));
  EXPECT_FALSE(profile.matches("Baron 58", "Vendor", errors));
  EXPECT_EQ(ProfileFilter::compilations() - before, 4u);
  EXPECT_THAT(errors, testing::MatchesRegex("(Profile \"n\" does not match: its author filter \"\\[Vendor\" is not a "
                                            "valid regular expression [^\n]*\n){2}"));
}

// What the engine does not offer (look-around, back references) is an invalid filter.
TEST(ProfileMatch, UnsupportedSyntaxIsAnInvalidFilter) {
  for (const char* filter : {"Cessna(?=172)", "(a)\\1"}) {
    std::ostringstream log;
    AircraftProfile profile(log);
    profile.name_filter = filter;
    std::string errors;
    EXPECT_FALSE(profile.matches("Cessna172 aa", "", errors)) << filter;
    EXPECT_THAT(errors, HasSubstr("is not a valid regular expression")) << filter;
  }
}

}  // namespace
