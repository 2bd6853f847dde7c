// Reading on/off, action, scalar and flaps bindings from profile JSON.
#include <climits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "aircraft/action_profile.h"
#include "aircraft/flaps_profile.h"
#include "aircraft/on_off_profile.h"
#include "aircraft/profile_json.h"
#include "aircraft/scalar_control_profile.h"
#include "aircraft/string_replace.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// parseArrayOrString turns a lone string into a one-element list and an array into a list of the
// same length. A non-string element becomes an empty string in its place rather than being
// dropped, so positions line up with the JSON. Every other JSON type, including null, booleans and
// objects, yields an empty list.
TEST(ParseArrayOrString, TakesStringsAndArraysOnly) {
  EXPECT_THAT(parseArrayOrString(json("sim/lights/landing_lights_on")),
              ElementsAre("sim/lights/landing_lights_on"));
  EXPECT_THAT(parseArrayOrString(json::parse(R"(["a", 5, "b"])")), ElementsAre("a", "", "b"));
  EXPECT_THAT(parseArrayOrString(json::array()), IsEmpty());
  for (const char* other : {"3", "null", "true", R"({"on": "x"})"}) {
    EXPECT_THAT(parseArrayOrString(json::parse(other)), IsEmpty()) << other;
  }
}

// profileInteger truncates toward zero (2.9 gives 2, -2.9 gives -2) and clamps anything outside
// int to INT_MAX or INT_MIN, even the unsigned 64-bit maximum. profileNumber keeps the double as
// parsed. A string or boolean reads as 0 for both.
TEST(ProfileJson, NumbersAreTruncatedAndHeldToTheIntRange) {
  struct Case {
    const char* text;
    int integer;
    double number;
  };
  const Case cases[] = {
      {"2.9", 2, 2.9},           {"-2.9", -2, -2.9},
      {"7", 7, 7.0},             {"1e12", INT_MAX, 1e12},
      {"-1e12", INT_MIN, -1e12}, {"18446744073709551615", INT_MAX, 18446744073709551615.0},
      {"\"12\"", 0, 0.0},        {"true", 0, 0.0},
  };
  for (const auto& c : cases) {
    const json value = json::parse(c.text);
    EXPECT_EQ(profileInteger(&value), c.integer) << c.text;
    EXPECT_DOUBLE_EQ(profileNumber(&value), c.number) << c.text;
  }
  // A null pointer stands for an absent member, so the readers return 0 or the empty string
  // instead of failing.
  EXPECT_EQ(profileInteger(nullptr), 0);
  EXPECT_EQ(profileString(nullptr), "");
}

// profileMember treats a member holding JSON null exactly like a missing one. It also returns null
// whenever the value is not an object, whether an array or a string, so callers need only one null
// check.
TEST(ProfileJson, NullAndMembersOfNonObjectsAreAbsent) {
  const json object = json::parse(R"({"a": null, "b": 1})");
  EXPECT_EQ(profileMember(object, "a"), nullptr);
  EXPECT_EQ(profileMember(object, "missing"), nullptr);
  ASSERT_NE(profileMember(object, "b"), nullptr);
  EXPECT_EQ(profileMember(json::parse("[1, 2]"), "b"), nullptr);
  EXPECT_EQ(profileMember(json("b"), "b"), nullptr);
}

// string_replace_all resumes searching one character after the start of each replacement, not
// after the inserted text. On "%%%%" with "%" to "": removing index 0 gives "%%%", and the search
// restarts at index 1. That skips the '%' now at index 0 and removes the next one, leaving "%%".
// An empty search string leaves the text unchanged.
TEST(StringReplaceAll, ResumesOneCharacterAfterEachReplacement) {
  struct Case {
    std::string text, from, to, expected;
  };
  const Case cases[] = {
      {"sim/engines/throttle_up_#", "#", "1", "sim/engines/throttle_up_1"},
      {"a$b$c", "$", "12", "a12b12c"},
      {"%%", "%", "", "%"},  // the search resumes past the first removed '%'
      {"left_%_side", "%", "", "left__side"},
      {"no wildcard", "%", "L", "no wildcard"},
      {"", "#", "1", ""},
      {"abc", "", "x", "abc"},
      {"%%%", "%", "", "%"},
      {"%%%%", "%", "", "%%"},
      {"%x%", "%", "", "x"},
      {"x%%y%", "%", "", "x%y"},
      {"%%", "%", "10", "1010"},
      {"$", "$", "7", "7"},
  };
  for (auto c : cases) {
    string_replace_all(c.text, c.from, c.to);
    EXPECT_EQ(c.text, c.expected) << c.from << " -> " << c.to;
  }
}

// The replacement in place that the one-pass version must agree with.
void replaceInPlace(std::string& text, const std::string& from, const std::string& to) {
  auto position = text.find(from);
  while (position != std::string::npos) {
    text.replace(position, from.size(), to);
    // Resuming at position + 1 rather than position + to.size() is what makes an empty replacement
    // skip the character that slides into its place.
    position = text.find(from, position + 1);
  }
}

// Checks 2000 random strings of 0 to 11 characters over "%$#a". Each uses a one-character search
// string drawn from '%', '$' or '#', and three replacements: empty, one character and two
// characters. The fixed seed gives every run the same inputs.
TEST(StringReplaceAll, AgreesWithReplacingInPlace) {
  std::mt19937 random(7);
  const std::string alphabet = "%$#a";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 12, ' ');
    for (auto& c : text) c = alphabet[random() % alphabet.size()];
    const std::string from(1, alphabet[random() % 3]);
    for (const std::string to : {"", "L", "10"}) {
      std::string expected = text;
      replaceInPlace(expected, from, to);
      std::string actual = text;
      string_replace_all(actual, from, to);
      ASSERT_EQ(actual, expected) << "'" << text << "' " << from << " -> '" << to << "'";
    }
  }
}

// A name made only of wildcards, as long as a profile file may be: every second one stays.
TEST(StringReplaceAll, LongRunsOfWildcards) {
  // Removing with the one-past resume drops every other '%', so 400000 become 200000.
  std::string text(400000, '%');
  string_replace_all(text, "%", "");
  EXPECT_EQ(text, std::string(200000, '%'));
  // With a non-empty replacement, inserting "L" at i and resuming at i + 1 lands on the next '%',
  // so every one is replaced.
  string_replace_all(text, "%", "L");
  EXPECT_EQ(text, std::string(200000, 'L'));
}

// status is read as a string and on and off by the array-or-string rules. A numeric status and a
// null on list therefore give a profile equal to a default-constructed one.
TEST(OnOffProfile, ReadsStatusAndActionLists) {
  auto profile = OnOffProfile::fromJson(json::parse(
      R"({"status": "x/status", "on": "x/on", "off": ["x/off", "x/value=0"]})"));
  EXPECT_EQ(profile, OnOffProfile("x/status", {"x/on"}, {"x/off", "x/value=0"}));

  EXPECT_EQ(OnOffProfile::fromJson(json::parse(R"({"status": 4, "on": null})")), OnOffProfile());
}

// commands takes a list or a single string, and a missing member gives an empty list. The
// one-string constructor makes a one-command list.
TEST(ActionProfile, ReadsCommandsAsListOrSingle) {
  EXPECT_THAT(ActionProfile::fromJson(json::parse(R"({"commands": ["a", "b=1"]})")).commands,
              ElementsAre("a", "b=1"));
  EXPECT_THAT(ActionProfile::fromJson(json::parse(R"({"commands": "a"})")).commands,
              ElementsAre("a"));
  EXPECT_THAT(ActionProfile::fromJson(json::object()).commands, IsEmpty());
  EXPECT_THAT(ActionProfile("sim/autopilot/heading_sync").commands,
              ElementsAre("sim/autopilot/heading_sync"));
}

// fromJson orders adjustments by descending step, so the coarse pair comes first even though the
// JSON lists it second.
TEST(ScalarControlProfile, SortsAdjustmentsLargestStepFirst) {
  auto profile = ScalarControlProfile::fromJson(json::parse(R"({
    "value": "x/heading",
    "adjustments": [
      {"up": "fine_up", "down": "fine_down", "step": 1},
      {"up": "coarse_up", "down": "coarse_down", "step": 10}
    ]})"));
  EXPECT_EQ(profile.value, "x/heading");
  EXPECT_EQ(profile.value_step, 1);  // absent: unscaled, never 0, which would read every value as 0
  EXPECT_THAT(profile.adjustments,
              ElementsAre(ScalarControlProfile::Adjustment("coarse_up", "coarse_down", 10),
                          ScalarControlProfile::Adjustment("fine_up", "fine_down", 1)));
}

// A missing or null step reads as 1. Fractions truncate toward zero as profileInteger does, and
// negative steps are kept.
TEST(ScalarControlProfile, ReadsAdjustmentSteps) {
  struct Case {
    const char* step;  // member text, or nullptr when absent
    int expected;
  };
  const Case cases[] = {{nullptr, 1}, {"null", 1}, {"2.9", 2}, {"-2.9", -2}, {"25000", 25000}};
  for (const auto& c : cases) {
    json item = {{"up", "u"}, {"down", "d"}};
    if (c.step != nullptr) item["step"] = json::parse(c.step);
    EXPECT_EQ(ScalarControlProfile::Adjustment::fromJson(item).step, c.expected)
        << (c.step ? c.step : "absent");
  }
}

TEST(ScalarControlProfile, LeavesOutAdjustmentsThatCountZero) {
  // A click that counts as 0 would leave the control layer turning the knob for ever.
  auto profile = ScalarControlProfile::fromJson(json::parse(R"({
    "value": "x", "value_step": 100,
    "adjustments": [{"up": "a", "down": "b", "step": 0.5}, {"up": "c", "down": "d", "step": 5},
                    {"up": "e", "down": "f", "step": 0}]})"));
  // The step 0.5 truncates to 0, so it is dropped along with the explicit 0. Only the step-5 pair
  // remains, and value_step is taken as given.
  EXPECT_EQ(profile.value_step, 100);
  EXPECT_THAT(profile.adjustments, ElementsAre(ScalarControlProfile::Adjustment("c", "d", 5)));
}

// Unlike fromJson, this constructor keeps the order it is given, so the step-1 pair stays first.
TEST(ScalarControlProfile, KeepsGivenOrderWhenMadeFromValues) {
  ScalarControlProfile profile("x", 1, {{"fine_up", "fine_down", 1}, {"up", "down", 10}});
  EXPECT_EQ(profile.adjustments.front().step, 1);
}

// Settings truncate like other integers (20.7 gives 20). Response words match case-sensitively, so
// "Degree" and "" leave response empty, and "detent" maps to Notch.
TEST(FlapsProfile, ReadsSettingsAndResponseWords) {
  auto flaps = FlapsProfile::fromJson(json::parse(R"({"settings": [10, 20.7], "response": "detent"})"));
  EXPECT_THAT(flaps.getFlapsSettings(), testing::Optional(ElementsAre(10, 20)));
  EXPECT_EQ(flaps.response, flaps_readback_type::Notch);

  struct Case {
    const char* word;
    std::optional<flaps_readback_type> expected;
  };
  const Case words[] = {
      {"relative", flaps_readback_type::Relative}, {"degree", flaps_readback_type::Degrees},
      {"detent", flaps_readback_type::Notch},      {"fraction", flaps_readback_type::Fraction},
      {"percent", flaps_readback_type::Percentage}, {"Degree", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : words) {
    EXPECT_EQ(FlapsProfile::fromJson(json{{"response", c.word}}).response, c.expected) << c.word;
  }
}

// A present but empty list, or even a plain number, gives an engaged empty settings list. Only
// null or absence leaves settings unset. A numeric response is ignored, so this profile equals a
// default one.
TEST(FlapsProfile, SettingsPresentOnlyWhenGiven) {
  EXPECT_THAT(FlapsProfile::fromJson(json::parse(R"({"settings": []})")).settings,
              testing::Optional(IsEmpty()));
  EXPECT_THAT(FlapsProfile::fromJson(json::parse(R"({"settings": 30})")).settings,
              testing::Optional(IsEmpty()));
  auto absent = FlapsProfile::fromJson(json::parse(R"({"settings": null, "response": 2})"));
  EXPECT_FALSE(absent.settings.has_value());
  EXPECT_FALSE(absent.response.has_value());
  EXPECT_EQ(FlapsProfile(), absent);
}

}  // namespace
