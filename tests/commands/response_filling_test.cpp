// Filling answer templates with their values: the complete answers as shown and spoken.
#include "commands/response_filling.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "commands/speakable_altitude.h"
#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_enumerations.h"
#include "commands/speakable_fractions.h"
#include "commands/speakable_frequency.h"
#include "commands/speakable_mach.h"

namespace {

// Turns a plain number into the answer-template id type.
response_message_t id(int number) { return response_message_t{number}; }

// Both speech forms, the NSSS and the SAPI strings, must equal the same expected text. The ASSERT
// stops the test before a null answer is dereferenced.
void expectAnswer(const std::unique_ptr<Speakable>& answer, const std::string& display,
                  const std::string& speech) {
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->getDisplayString(), display);
  EXPECT_EQ(answer->getNSSSString(), speech);
  EXPECT_EQ(answer->getSAPIString(), speech);
}

TEST(ResponseFilling, WorkedAnswersOfTheValueKinds) {
  expectAnswer(fillResponse<SpeakableOnOff>(id(102), on_off_t::On), "Flight director on",
               "Flight director on");
  // The same template takes either form of share: 3/4 is shown as a fraction and spoken in words,
  // while 45 percent is shown with % and spoken with "percent".
  expectAnswer(fillResponse<SpeakableFractionOrPercentage>(id(260), {3, 4, 0, true}),
               "Throttle 3/4", "Throttle three quarters");
  expectAnswer(fillResponse<SpeakableFractionOrPercentage>(id(260), {0, 0, 45, false}),
               "Throttle 45%", "Throttle 45 percent");
  expectAnswer(fillResponse<SpeakableAudio>(id(216), audio_t::Marker), "Monitoring markers",
               "Monitoring markers");
  expectAnswer(fillResponse<SpeakableFuelSourceType>(id(273), fuel_source_type::Off),
               "none tank selected", "none tank selected");
  expectAnswer(
      fillResponse<SpeakableLeftRight, SpeakableOnOff>(id(255), left_right_type::Left, on_off_t::Off),
      "left Magneto off", "left Magneto off");
  expectAnswer(fillResponse<SpeakableUpDownArmed>(id(32), up_down_armed_t::Armed), "Spoilers armed",
               "Spoilers armed");
  expectAnswer(fillResponse<SpeakableNumber>(id(4), 15), "Down to flaps 15.", "Down to flaps 15.");
  expectAnswer(fillResponse<SpeakablePercentage>(id(17), 50), "Already at flaps 50%.",
               "Already at flaps 50 percent.");
  expectAnswer(fillResponse<SpeakableFraction>(id(10), Fraction{1, 2}), "Down to flaps 1/2.",
               "Down to flaps one half.");
  expectAnswer(fillResponse<SpeakableMagnetoPairState>(id(257), magneto_pair_state::Both),
               "Magnetos both", "Magnetos both");
}

TEST(ResponseFilling, WorkedAnswersOfTheAviationNumbers) {
  // 3500 is spoken as thousands and hundreds; heading 90 is padded to three digits and spoken
  // digit by digit.
  expectAnswer(fillResponse<SpeakableAltitude>(id(82), 3500), "Altitude 3500 feet",
               "Altitude tree tousand fife hundred feet");
  expectAnswer(fillResponse<SpeakableHeading>(id(87), 90), "Heading 090 degrees",
               "Heading zero-niner-zero degrees");
  // 35000 feet is shown as flight level 350; Mach 78 is hundredths, shown as M0.78.
  expectAnswer(fillResponse<SpeakableFlightLevel>(id(84), 35000), "Flight level 350",
               "Flight level tree-fife-zero");
  expectAnswer(fillResponse<SpeakableMach>(id(95), 78), "M0.78", "Mach point seven-eight");
  expectAnswer(fillResponse<SpeakableAirspeed>(id(93), 250), "Speed 250 knots",
               "Speed two-fife-zero knots");
  expectAnswer(fillResponse<SpeakableAltimeter>(id(168), 2992), "Altimeter 2992",
               "Altimeter two-niner-niner-two");
  // Code 700 is padded to four digits, 0700. Frequencies are given in hertz: 118525000 Hz is
  // 118.525 MHz, and in speech the unit is left out.
  expectAnswer(fillResponse<SpeakableTransponderCode>(id(53), 700), "Transponder set to 0700.",
               "Transponder set to zero-seven-zero-zero.");
  expectAnswer(fillResponse<SpeakableRadio, SpeakableFrequency>(id(163), radio_t::COM1, 118525000),
               "COM1 set to 118.525 MHz", "COM1 set to one-one-eight decimal fife-two-fife");
  expectAnswer(fillResponse<SpeakableRadio, SpeakableFrequency>(id(163), radio_t::ADF1, 350000),
               "ADF1 set to 350 kHz", "ADF1 set to tree-fife-zero");
  expectAnswer(fillResponse<SpeakableCourseType, SpeakableHeading>(id(98), course_t::NAV2, 270),
               "NAV2 course set to 270", "NAV2 course set to two-seven-zero");
  expectAnswer(fillResponse<SpeakableAviationDigit, SpeakableOnOff>(id(207), 2, on_off_t::On),
               "Battery 2 on", "Battery two on");
}

// The values follow the order of their marks in the template, so in template 167 the frequency
// type is listed first.
TEST(ResponseFilling, TwoValuesGoInTemplateOrder) {
  // The frequency comes first here, the radio last.
  expectAnswer(fillResponse<SpeakableFrequency, SpeakableRadio>(id(167), 150000000, radio_t::COM2),
               "150.0 MHz is not a valid frequency for COM2",
               "one-fife-zero decimal zero is not a valid frequency for COM2");
  // Number and digit kinds give the same display and differ only in speech, where the aviation
  // digits say "tree".
  expectAnswer(
      fillResponse<SpeakableEnglishNumber, SpeakableEnglishNumber>(id(179), 3, 2),
      "There is no engine 3; this aircraft only has 2 engines",
      "There is no engine 3; this aircraft only has 2 engines");
  expectAnswer(
      fillResponse<SpeakableAviationDigit, SpeakableAviationDigit>(id(179), 3, 2),
      "There is no engine 3; this aircraft only has 2 engines",
      "There is no engine tree; this aircraft only has two engines");
}

TEST(ResponseFilling, DescentsAndShortAltitudesSpeakAsSaid) {
  // A negative altitude keeps its sign in the display and is spoken with "minus".
  expectAnswer(fillResponse<SpeakableAltitude>(id(89), -2500),
               "Vertical speed set to -2500 feet per minute",
               "Vertical speed set to minus two tousand fife hundred feet per minute");
  // Below 100 feet the words bring their own blank: the double blank stays.
  expectAnswer(fillResponse<SpeakableAltitude>(id(276), 50), "Decision height 50",
               "Decision height  fifty");
}

TEST(ResponseFilling, VariedWordingIsDrawnBeforeFilling) {
  // Draws one value with seed 5, then reseeds so that fillResponse's draw starts from the same
  // sequence; the wording expected is the one at index draw % 3.
  std::srand(5);
  const int draw = std::rand();
  std::srand(5);
  const char* wordings[] = {"Flaps 20 degrees", "Flaps down, 20 degrees",
                            "Flaps down to 20 degrees"};
  EXPECT_EQ(fillResponse<SpeakableNumber>(id(6), 20)->getDisplayString(), wordings[draw % 3]);
}

TEST(ResponseFilling, PiecesAroundTheMarkMayBeEmpty) {
  // A template that is only the mark gives just the value: 120 hundredths are shown as M1.20.
  auto value = std::make_unique<SpeakableMach>(120);
  expectAnswer(fillResponseFill<SpeakableMach>("%", std::move(value)), "M1.20",
               "Mach one point two-zero");
  // Two marks next to each other give the two values with nothing between them.
  expectAnswer(fillResponseFill<SpeakableNumber, SpeakableNumber>(
                   "%%", std::make_unique<SpeakableNumber>(1), std::make_unique<SpeakableNumber>(2)),
               "12", "12");
}

TEST(ResponseFilling, TextWithoutMarkKeepsTheValueAfterIt) {
  // The template has no mark, so the value "on" is added after the text.
  expectAnswer(fillResponseFill<SpeakableOnOff>("Unknown response 21 ",
                                                std::make_unique<SpeakableOnOff>(on_off_t::On)),
               "Unknown response 21 on", "Unknown response 21 on");
}

// Every answer that takes an on/off value, filled: the template with its mark replaced.
TEST(ResponseFilling, EveryOnOffAnswerFillsCompletely) {
  // The ids are the templates that take one on/off value: this list, 57 to 81 except 75, and 208
  // to 215.
  std::vector<int> ids{102, 103, 105, 106, 108, 109, 115, 116, 121, 122, 127, 128, 133, 134,
                       139, 140, 142, 143, 145, 146, 148, 149, 155, 156, 158, 159, 201, 202,
                       204, 205};
  for (int number = 57; number <= 81; ++number) {
    if (number != 75) ids.push_back(number);
  }
  for (int number = 208; number <= 215; ++number) ids.push_back(number);
  for (int number : ids) {
    // Builds the expected text from the template itself by replacing its first '%' with "off", so
    // display and speech are expected to be the same.
    std::string expected = getCommandResponseMessage(id(number));
    const auto mark = expected.find('%');
    ASSERT_NE(mark, std::string::npos) << number;
    expected.replace(mark, 1, "off");
    expectAnswer(fillResponse<SpeakableOnOff>(id(number), on_off_t::Off), expected, expected);
  }
}

}  // namespace
