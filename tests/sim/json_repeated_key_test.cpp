// A key held twice by one object, found wherever it is, with the way to it.
#include "sim/json_repeated_key.h"

#include <gtest/gtest.h>

namespace {

using Step = std::variant<std::string, std::size_t>;

TEST(JsonRepeatedKeyTest, FindsTheFirstKeyOneObjectHoldsTwiceAndTheWayToIt) {
  struct Case {
    char const* text;
    std::optional<std::string> key;  // nothing: no key is repeated
    std::vector<Step> path;
  };
  for (auto const& c : {
           Case{R"({"a": 1, "b": 2})", std::nullopt, {}},
           Case{R"([1, "a", {"a": 1}, {"a": 2}])", std::nullopt, {}},
           Case{R"({"a": {"k": 1}, "b": {"k": 1}, "k": 3})", std::nullopt, {}},
           Case{R"({"A": 1, "a": 2, "a\u0301": 3, "á": 4})", std::nullopt, {}},
           Case{R"({"commands": [], "commands": [1]})", "commands", {}},
           Case{R"({"commands": [{"speech": "a", "xp_command": "b"}, 5, {"speech": "a", "speech": "c"}]})", "speech",
                {Step{"commands"}, Step{std::size_t{2}}}},
           Case{R"({"x": [[], [{"y": {"z": 1, "z": 2}}]], "x": 0})", "z",
                {Step{"x"}, Step{std::size_t{1}}, Step{std::size_t{0}}, Step{"y"}}},
           Case{R"({"": 1, "": 2})", "", {}},
           Case{R"({"a\u0000b": 1, "a\u0000b": 2})", std::string("a\0b", 3), {}},
       }) {
    auto const found = firstRepeatedJsonKey(c.text);
    ASSERT_EQ(found.has_value(), c.key.has_value()) << c.text;
    if (!found) continue;
    EXPECT_EQ(found->key, *c.key) << c.text;
    EXPECT_EQ(found->path, c.path) << c.text;
  }
}

// Not every text is valid JSON; the finder neither throws nor makes anything up.
TEST(JsonRepeatedKeyTest, TextThatIsNoJsonGivesNothing) {
  for (char const* text : {"", "{", "{\"a\": 1,}", "[1, 2", "\"unterminated", "{\"a\" 1, \"a\": 2}"})
    EXPECT_FALSE(firstRepeatedJsonKey(text).has_value()) << text;
}

}  // namespace
