// Rewriting answers for the synthesizer, and the voices the voice list leaves out.
#include <gtest/gtest.h>

#include <string>

#include "speech/excluded_voices.h"
#include "speech/speech_engine.h"
#include "speech/speech_phonetic.h"

namespace {

struct PhoneticCase {
  std::string text;
  std::string spoken;
};

void PrintTo(PhoneticCase const& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class MakeSpeechPhonetic : public testing::TestWithParam<PhoneticCase> {};

TEST_P(MakeSpeechPhonetic, RewritesAbbreviations) {
  EXPECT_EQ(SpeechEngine::makeSpeechPhonetic(GetParam().text), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MakeSpeechPhonetic,
    testing::Values(
        // The replacement keeps its own case; the text around it is unchanged.
        PhoneticCase{"Autothrottle engaged", "Auto-throttle engaged"},
        PhoneticCase{"autothrottle engaged", "Auto-throttle engaged"},
        PhoneticCase{"AUTOTHROTTLE engaged", "Auto-throttle engaged"},
        PhoneticCase{"COM1 set", "com 1 set"}, PhoneticCase{"com1 set", "com 1 set"},
        PhoneticCase{"COM2", "com 2"}, PhoneticCase{"NAV1 and NAV2", "nav 1 and nav 2"},
        PhoneticCase{"ADF1", "A-D-F 1"}, PhoneticCase{"ADF2", "A-D-F 2"},
        PhoneticCase{"HUD on", "hud on"}, PhoneticCase{"LNAV", "ell nav"},
        PhoneticCase{"VNAV", "vee nav"}, PhoneticCase{"HNAV", "H nav"},
        PhoneticCase{"Pitot heat on", "peetoe heat on"}, PhoneticCase{"VOR 1", "V-O-R 1"},
        PhoneticCase{"LOC armed", "localizer armed"}, PhoneticCase{"APU start", "A-P-U start"},
        PhoneticCase{"QNH 1013", "Q-N-H 1013"}, PhoneticCase{"Unpause", "unn pause"},
        PhoneticCase{"Left magneto", "Left magneeto"}, PhoneticCase{"Speedbrake armed", "speed-brake armed"},
        // Word boundaries are ignored.
        PhoneticCase{"block", "blocalizerk"},
        // Each rule works on the text the earlier ones left: "VNAV1" -> "vee nav1" -> "vee nav 1".
        PhoneticCase{"VNAV1", "vee nav 1"},
        PhoneticCase{"Flaps set to ten degrees", "Flaps set to ten degrees"}, PhoneticCase{"", ""}));

TEST(StringIreplaceAll, RestartsOneCharacterAfterTheReplacementStarts) {
  // "aa" -> "ba" in "aaa": the second match overlaps the first replacement's last character,
  // which a restart after the end of the replacement would miss ("baa").
  std::string text = "aaa";
  string_ireplace_all(text, std::string("aa"), std::string("ba"), std::locale());
  EXPECT_EQ(text, "bba");
}

TEST(StringIreplaceAll, MatchesIgnoringCaseAndLeavesOtherBytesAlone) {
  std::string text = "Gear DOWN, gear down, caf\xC3\xA9";
  string_ireplace_all(text, std::string("down"), std::string("up"), std::locale());
  EXPECT_EQ(text, "Gear up, gear up, caf\xC3\xA9");
}

TEST(CaseInsensitiveEqual, ComparesUpperCaseForms) {
  const case_insensitive_equal<char> equal{std::locale()};
  EXPECT_TRUE(equal('a', 'A'));
  EXPECT_TRUE(equal('1', '1'));
  EXPECT_FALSE(equal('a', 'b'));
}

TEST(ExcludedVoices, MatchExactNamesOnly) {
  for (const char* name : {"Albert", "Bad News", "Bahh", "Bells", "Boing", "Bubbles", "Cellos", "Deranged",
                           "Good News", "Hysterical", "Pipe Organ", "Trinoids", "Whisper", "Zarvox"}) {
    EXPECT_TRUE(isExcludedVoice(name)) << name;
  }
  for (const char* name : {"zarvox", "Zarvox2", "Good news", "English (America)", ""}) {
    EXPECT_FALSE(isExcludedVoice(name)) << name;
  }
}

}  // namespace
