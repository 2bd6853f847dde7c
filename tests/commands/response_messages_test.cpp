// The answer templates: which ids exist, their texts and the random wordings.
#include "commands/response_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Wraps a plain int into response_message_t so the tests can loop over ids; each call goes through
// getCommandResponseMessage, so for an id with several wordings every call may draw a new random
// number.
std::string message(int id) { return getCommandResponseMessage(response_message_t{id}); }

// Ids in 0..281 that have no text and get the "Unknown response" fallback: 29 ids, which leaves
// 253 of the 282 ids in the range with a text of their own.
const std::set<int> kMissingIds{21,  31,  35,  40,  52,  56,  104, 107, 110, 160,
                                161, 162, 170, 182, 187, 192, 199, 220, 222, 223,
                                248, 252, 253, 264, 269, 272, 275, 278, 281};
// Ids with more than one wording; the seed tests pick these out, and the no-draw test skips them.
const std::set<int> kVariantIds{0, 1, 6, 7, 250};

TEST(ResponseMessages, EveryIdOfTheTableHasAText) {
  int present = 0;
  // Both ends are included, so this loop checks 282 ids, missing ones among them.
  for (int id = 0; id <= 281; ++id) {
    const std::string text = message(id);
    EXPECT_FALSE(text.empty()) << id;
    // rfind from position 0 can only match at the start, so this is a prefix test rather than a
    // search anywhere in the text.
    const bool unknown = text.rfind("Unknown response", 0) == 0;
    // An id must be in kMissingIds exactly when it gives the fallback, so adding or removing a
    // text means updating the set.
    EXPECT_EQ(unknown, kMissingIds.count(id) == 1) << id << ": " << text;
    if (!unknown) ++present;
  }
  // 282 ids minus the 29 missing ones.
  EXPECT_EQ(present, 253);
}

TEST(ResponseMessages, IdsOutsideTheTableGiveANonEmptyAnswer) {
  // Mixes gaps inside the range (21, 281) with ids outside it; the fallback appends the id in
  // decimal, so INT32_MIN gives "Unknown response -2147483648".
  for (int id : {21, 281, -1, 1000, INT32_MIN}) {
    EXPECT_EQ(message(id), "Unknown response " + std::to_string(id));
  }
}

TEST(ResponseMessages, TextsAsThePilotHearsThem) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {2, "Flaps going down all the way."},
      {4, "Down to flaps %."},
      {8, "Down to flaps %."},
      {10, "Down to flaps %."},
      {5, "Up to flaps %."},
      {9, "Up to flaps %."},
      {11, "Up to flaps %."},
      {14, "Already at flaps %."},
      {16, "Already at flaps %."},
      {17, "Already at flaps %."},
      {20, "Airspeed to high to operate the flaps"},
      {29, "Airspeed to high to operate landing gear"},
      {30, "Can't retract gear while we are on the ground"},
      {44, "Transponder is off"},
      {54, "Transponder is off."},
      {67, "Landing lights %."},
      {82, "Altitude % feet"},
      {95, "%"},
      {97, "N1 speeds not supported"},
      {123, "Flight level change armed"},
      {124, "Flight level change  armed"},
      {144, "Speed intervention functionality isn't available on this aircraft"},
      {149, "Speed hold is already %"},
      {163, "% set to %"},
      {167, "% is not a valid frequency for %"},
      {179, "There is no engine %; this aircraft only has % engines"},
      {193, "A P U is starting up"},
      {203, "Start the A P U before turning on the A P U generator"},
      {255, "% Magneto %"},
      {271, "Can't set mixture with no carburetor"},
      {280, "Cabin pressure already %"},
  };
  // Texts are compared character for character, so spelling and spacing, such as the double space
  // in 124, must stay exactly as listed.
  for (const auto& c : cases) EXPECT_EQ(message(c.id), c.text) << c.id;
}

// The number of values each answer takes, from the operations that fill them.
TEST(ResponseMessages, PlaceholdersMatchTheValuesCallersPass) {
  // Ids whose texts carry two '%' placeholders; any id in neither set must carry none.
  const std::set<int> two{98, 100, 163, 164, 165, 166, 167, 179, 206, 207, 255, 256};
  std::set<int> one{14,  15,  16,  17,  18,  32,  33,  53,  55,  82,  83,  84,  85,  87,  88,
                    89,  90,  93,  94,  95,  96,  99,  101, 102, 103, 105, 106, 108, 109, 115,
                    116, 121, 122, 127, 128, 133, 134, 139, 140, 142, 143, 145, 146, 148, 149,
                    155, 156, 158, 159, 168, 169, 172, 174, 176, 178, 181, 201, 202, 204, 205,
                    216, 217, 218, 219, 257, 258, 260, 261, 265, 266, 273, 274, 276, 277, 279,
                    280};
  // Adds a run of ids to the one-placeholder set with both ends included; add(4, 11) adds 8 ids.
  const auto add = [&one](int first, int last) {
    for (int id = first; id <= last; ++id) one.insert(id);
  };
  add(4, 11);
  add(57, 74);
  add(76, 81);
  add(208, 215);
  for (int id = 0; id <= 281; ++id) {
    if (kMissingIds.count(id)) continue;
    // The two-placeholder set is checked first, so an id listed in both sets would be expected to
    // carry 2.
    const int expected = two.count(id) ? 2 : one.count(id) ? 1 : 0;
    // Six rounds let the varied ids show several wordings, and each wording must carry the same
    // number of placeholders.
    for (int round = 0; round < 6; ++round) {  // every wording of the varied ones
      const std::string text = message(id);
      EXPECT_EQ(std::count(text.begin(), text.end(), '%'), expected) << id << ": " << text;
    }
  }
}

TEST(ResponseMessages, VariantIsRandModuloTheNumberOfWordings) {
  const std::vector<std::pair<int, std::vector<std::string>>> wordings{
      {0, {"Flaps going down.", "Flaps down"}},
      {1, {"Flaps going up.", "Flaps up"}},
      {6, {"Flaps % degrees", "Flaps down, % degrees", "Flaps down to % degrees"}},
      {7, {"Flaps % degrees", "Flaps up, % degrees", "Flaps up to % degrees"}},
      {250, {"Roger", "wilco", "okay"}},
  };
  for (const auto& [id, texts] : wordings) {
    std::set<std::string> seen;
    // Reseeding with the same seed before the reference draw and before message() makes the first
    // rand() inside message() equal draw, so the wording index is draw % count; with three
    // wordings a draw of 7 selects index 1.
    for (unsigned seed = 1; seed <= 60; ++seed) {
      std::srand(seed);
      const int draw = std::rand();
      std::srand(seed);
      const std::string text = message(id);
      EXPECT_EQ(text, texts[static_cast<std::size_t>(draw) % texts.size()]) << id << " " << seed;
      seen.insert(text);
    }
    // Over 60 seeds every wording must turn up at least once.
    EXPECT_EQ(seen.size(), texts.size()) << "every wording of " << id << " is reachable";
  }
}

TEST(ResponseMessages, AFixedSeedRepeatsTheChoices) {
  const auto draw = [] {
    std::vector<std::string> texts;
    for (int round = 0; round < 30; ++round) {
      for (int id : kVariantIds) texts.push_back(message(id));
    }
    return texts;
  };
  // Two runs of 30 rounds over 5 ids give 150 texts each; the same seed must give the same list.
  std::srand(2026);
  const auto first = draw();
  std::srand(2026);
  EXPECT_EQ(draw(), first);
}

// After seeding 77, the next rand() must still be the first value of that seed, so neither call to
// message() on a fixed id may draw a random number.
TEST(ResponseMessages, FixedTextsDrawNoRandomNumber) {
  std::srand(77);
  const int expected = std::rand();
  for (int id = 0; id <= 281; ++id) {
    if (kVariantIds.count(id)) continue;
    std::srand(77);
    const std::string once = message(id);
    EXPECT_EQ(message(id), once) << id;
    EXPECT_EQ(std::rand(), expected) << id;
  }
}

}  // namespace
