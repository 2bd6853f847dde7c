/*
 * Tests a sorted flat map keyed by string views and a stream that reads fields from a string view.
 * The map must keep keys in byte order, keep the first value given for a key, and find only exact
 * keys. Building it from unordered pairs must give the same entries that inserting them one by one
 * gives. The stream must stop at its view's end and fail on a field of the wrong type.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aircraft/istringviewstream.h"
#include "aircraft/qv_flat_map.h"

namespace {

using Map = QVFlatMap<std::string_view, std::string_view>;

// Iteration follows the map's stored order, so this shows how the keys are sorted.
std::vector<std::string_view> keysOf(const Map& map) {
  std::vector<std::string_view> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

TEST(QVFlatMap, InsertKeepsKeysSortedAndTheFirstValueOfAKey) {
  Map map;
  map.reserve(5);
  EXPECT_TRUE(map.insert({"b", "1"}).second);
  EXPECT_TRUE(map.insert({"ab", "2"}).second);
  EXPECT_TRUE(map.insert({"a", "3"}).second);

  // A repeated key returns the stored entry with inserted false, and the value stays "2".
  auto [position, inserted] = map.insert({"ab", "replaced?"});
  EXPECT_FALSE(inserted);
  EXPECT_EQ(position->first, "ab");
  EXPECT_EQ(position->second, "2");

  auto [added, addedNew] = map.insert({"", "empty key"});
  EXPECT_TRUE(addedNew);
  EXPECT_EQ(added->second, "empty key");

  // A proper prefix sorts first.
  EXPECT_EQ(keysOf(map), (std::vector<std::string_view>{"", "a", "ab", "b"}));
}

TEST(QVFlatMap, FindsOnlyTheExactKey) {
  Map map;
  map.insert({"acf/_name", "Plane"});
  map.insert({"acf/_name2", "Other"});

  ASSERT_NE(map.find("acf/_name"), map.end());
  EXPECT_EQ(map.find("acf/_name")->second, "Plane");
  EXPECT_EQ(map.find("acf/_nam"), map.end());
  EXPECT_EQ(map.find("acf/_name1"), map.end());
  EXPECT_EQ(map.find("zzz"), map.end());
  EXPECT_EQ(Map().find("acf/_name"), Map().end());
}

// Building from unordered pairs must give exactly what inserting them one by one gives.
TEST(QVFlatMap, BuildingFromPairsEqualsInsertingThemInOrder) {
  // The seed is fixed, and 400 keys drawn from 150 names must repeat, so the bulk build meets
  // duplicates.
  std::mt19937 random(7);
  std::vector<std::string> keys, values;
  for (int i = 0; i < 400; ++i) {
    keys.push_back("k" + std::to_string(random() % 150));
    values.push_back("v" + std::to_string(i));
  }
  // Both string vectors are complete before any view into them is taken, so no later growth moves
  // the text the views point into.
  std::vector<Map::value_type> pairs;
  Map inserted;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    pairs.emplace_back(keys[i], values[i]);
    inserted.insert({keys[i], values[i]});
  }
  Map built(pairs);
  EXPECT_EQ(std::vector<Map::value_type>(built.begin(), built.end()),
            std::vector<Map::value_type>(inserted.begin(), inserted.end()));
}

TEST(IStringViewStream, ReadsFieldsInPlaceAndFailsOnAMissingOrMalformedField) {
  std::string line = "hand 0.5 -2e1 sim/some/dataref tooltip";
  // The view stops before " tooltip", so only four fields are there to read.
  istringviewstream in(std::string_view(line).substr(0, line.find(" tooltip")));
  std::string cursor, dataref, more;
  float first = 0, second = 0;
  ASSERT_TRUE(in >> cursor >> first >> second >> dataref);
  EXPECT_EQ(cursor, "hand");
  EXPECT_FLOAT_EQ(first, 0.5f);
  EXPECT_FLOAT_EQ(second, -20.0f);
  EXPECT_EQ(dataref, "sim/some/dataref");
  EXPECT_FALSE(in >> more);  // the view ends before the tooltip

  istringviewstream notANumber("hand sim/some/dataref");
  float number = 0;
  // "sim/some/dataref" is what the float read meets, and it fails there.
  EXPECT_FALSE(notANumber >> cursor >> number);

  istringviewstream empty("");
  EXPECT_FALSE(empty >> cursor);
}

}  // namespace
