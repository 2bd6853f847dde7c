// Numbers said the aviation way: figures in the display, aviation words in speech.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "commands/speakable_altitude.h"
#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_frequency.h"
#include "commands/speakable_mach.h"

namespace {

// Each row carries a factory, so every piece is built fresh when it is checked, together with its
// expected display text and one speech text.
struct Case {
  std::function<std::unique_ptr<Speakable>()> make;
  const char* display;
  const char* speech;
};

// The arguments are captured by value, so construction is deferred until expectCases calls the
// factory.
template <typename Kind, typename... Args>
std::function<std::unique_ptr<Speakable>()> make(Args... args) {
  return [=] { return std::make_unique<Kind>(args...); };
}

// Both the NSSS and the SAPI strings must equal the same speech text, so the two speech forms
// cannot diverge.
void expectCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.display) + " / " + c.speech);
    const auto piece = c.make();
    EXPECT_EQ(piece->getDisplayString(), c.display);
    EXPECT_EQ(piece->getNSSSString(), c.speech);
    EXPECT_EQ(piece->getSAPIString(), c.speech);
  }
}

// Words are indexed by digit and use aviation pronunciations. Values outside 0 to 9, such as 12
// and -1, keep their figures in the display but are spoken as "unknown".
TEST(AviationDigits, SingleDigitWords) {
  const char* words[] = {"zero", "one", "two",   "tree",  "fower",
                         "fife", "six", "seven", "eight", "niner"};
  for (int digit = 0; digit < 10; ++digit) {
    SpeakableAviationDigit piece(digit);
    EXPECT_EQ(piece.getDisplayString(), std::to_string(digit));
    EXPECT_EQ(piece.getSpeechString(), words[digit]);
    EXPECT_EQ(piece.getNSSSString(), words[digit]);
  }
  expectCases({{make<SpeakableAviationDigit>(12), "12", "unknown"},
               {make<SpeakableAviationDigit>(-1), "-1", "unknown"}});
}

// The count is a minimum, padded with leading zeros but never truncating: 1234 with count 2 keeps
// all four digits. A count of 0 with a value of 0 gives empty display and speech. Flight levels
// divide feet by 100 and pad to three digits, so 999 gives 009. Transponder codes pad to four
// digits.
TEST(AviationDigits, DigitByDigitWithMinimumCount) {
  expectCases({
      {make<SpeakableAviationDigits>(0, 0ul), "", ""},
      {make<SpeakableAviationDigits>(0, 1ul), "0", "zero"},
      {make<SpeakableAviationDigits>(35, 3ul), "035", "zero-tree-fife"},
      {make<SpeakableAviationDigits>(1234, 2ul), "1234", "one-two-tree-fower"},
      {make<SpeakableAirspeed>(250), "250", "two-fife-zero"},
      {make<SpeakableHeading>(90), "090", "zero-niner-zero"},
      {make<SpeakableHeading>(0), "000", "zero-zero-zero"},
      {make<SpeakableFlightLevel>(35000), "350", "tree-fife-zero"},
      {make<SpeakableFlightLevel>(5000), "050", "zero-fife-zero"},
      {make<SpeakableFlightLevel>(999), "009", "zero-zero-niner"},
      {make<SpeakableAltimeter>(2992), "2992", "two-niner-niner-two"},
      {make<SpeakableTransponderCode>(700), "0700", "zero-seven-zero-zero"},
      {make<SpeakableTransponderCode>(7700), "7700", "seven-seven-zero-zero"},
  });
}

// A negative value displays a minus sign and is spoken as "minus" followed by the magnitude's
// digits. -150 as a flight level becomes -001. INT_MIN still yields all ten digits of its
// magnitude.
TEST(AviationDigits, NegativeValuesKeepTheSignAndSayMinus) {
  expectCases({
      {make<SpeakableAviationDigits>(-35, 0ul), "-35", "minus tree-fife"},
      {make<SpeakableFlightLevel>(-150), "-001", "minus zero-zero-one"},
      {make<SpeakableAviationDigits>(INT_MIN, 0ul), "-2147483648",
       "minus two-one-fower-seven-fower-eight-tree-six-fower-eight"},
  });
}

// Frequencies are in hertz. From 10 MHz upward the display is in MHz with trailing zeros dropped
// but at least one decimal digit. Speech says one decimal digit when the display has one,
// otherwise three, so 118.55 is spoken as fife-fife-zero. Figures below a kilohertz are truncated
// (118527500 gives .527). Below 10 MHz the display is whole kHz, with no "decimal" in speech.
TEST(SpeakableFrequency, VhfAndAdf) {
  expectCases({
      {make<SpeakableFrequency>(118525000), "118.525 MHz", "one-one-eight decimal fife-two-fife"},
      {make<SpeakableFrequency>(118500000), "118.5 MHz", "one-one-eight decimal fife"},
      {make<SpeakableFrequency>(118550000), "118.55 MHz", "one-one-eight decimal fife-fife-zero"},
      {make<SpeakableFrequency>(118000000), "118.0 MHz", "one-one-eight decimal zero"},
      {make<SpeakableFrequency>(118005000), "118.005 MHz", "one-one-eight decimal zero-zero-fife"},
      {make<SpeakableFrequency>(118050000), "118.05 MHz", "one-one-eight decimal zero-fife-zero"},
      {make<SpeakableFrequency>(136975000), "136.975 MHz", "one-tree-six decimal niner-seven-fife"},
      {make<SpeakableFrequency>(121500000), "121.5 MHz", "one-two-one decimal fife"},
      {make<SpeakableFrequency>(108100000), "108.1 MHz", "one-zero-eight decimal one"},
      {make<SpeakableFrequency>(118527500), "118.527 MHz", "one-one-eight decimal fife-two-seven"},
      {make<SpeakableFrequency>(10000000), "10.0 MHz", "one-zero decimal zero"},
      {make<SpeakableFrequency>(350000), "350 kHz", "tree-fife-zero"},
      {make<SpeakableFrequency>(1750000), "1750 kHz", "one-seven-fife-zero"},
      {make<SpeakableFrequency>(9999000), "9999 kHz", "niner-niner-niner-niner"},
  });
}

// Thousands are spoken digit by digit before "tousand", the hundreds digit becomes a word before
// "hundred", and the remainder is in plain English. Values under 100 keep a leading space, and 0
// is spoken as empty.
TEST(SpeakableAltitude, ThousandsByDigitHundredsByWordRestInEnglish) {
  expectCases({
      {make<SpeakableAltitude>(3500), "3500", "tree tousand fife hundred"},
      {make<SpeakableAltitude>(1000), "1000", "one tousand"},
      {make<SpeakableAltitude>(1050), "1050", "one tousand fifty"},
      {make<SpeakableAltitude>(1234), "1234", "one tousand two hundred thirty four"},
      {make<SpeakableAltitude>(2011), "2011", "two tousand eleven"},
      {make<SpeakableAltitude>(1019), "1019", "one tousand nineteen"},
      {make<SpeakableAltitude>(12500), "12500", "one-two tousand fife hundred"},
      {make<SpeakableAltitude>(10000), "10000", "one-zero tousand"},
      {make<SpeakableAltitude>(35000), "35000", "tree-fife tousand"},
      {make<SpeakableAltitude>(999), "999", "niner hundred ninety nine"},
      {make<SpeakableAltitude>(900), "900", "niner hundred"},
      {make<SpeakableAltitude>(250), "250", "two hundred fifty"},
      {make<SpeakableAltitude>(110), "110", "one hundred ten"},
      {make<SpeakableAltitude>(100), "100", "one hundred"},
      {make<SpeakableAltitude>(45), "45", " forty five"},
      {make<SpeakableAltitude>(7), "7", " seven"},
      {make<SpeakableAltitude>(0), "0", ""},
  });
}

// A descent is spoken as "minus" followed by the magnitude, without the leading space that 45
// alone keeps.
TEST(SpeakableAltitude, DescentsSayMinusAndTheMagnitude) {
  expectCases({
      {make<SpeakableAltitude>(-2500), "-2500", "minus two tousand fife hundred"},
      {make<SpeakableAltitude>(-500), "-500", "minus fife hundred"},
      {make<SpeakableAltitude>(-45), "-45", "minus forty five"},
      {make<SpeakableAltitude>(INT_MIN), "-2147483648",
       "minus two-one-fower-seven-fower-eight-tree tousand six hundred forty eight"},
  });
}

// Mach values are in hundredths and always show two decimal digits. The whole part is spoken only
// when it is nonzero, and a negative value puts "minus" after "Mach".
TEST(SpeakableMach, HundredthsAlwaysTwoDigits) {
  expectCases({
      {make<SpeakableMach>(78), "M0.78", "Mach point seven-eight"},
      {make<SpeakableMach>(5), "M0.05", "Mach point zero-fife"},
      {make<SpeakableMach>(99), "M0.99", "Mach point niner-niner"},
      {make<SpeakableMach>(100), "M1.00", "Mach one point zero-zero"},
      {make<SpeakableMach>(120), "M1.20", "Mach one point two-zero"},
      {make<SpeakableMach>(-78), "M-0.78", "Mach minus point seven-eight"},
  });
}

}  // namespace
