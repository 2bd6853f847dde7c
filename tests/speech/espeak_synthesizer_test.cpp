// Rendering phrases with espeak-ng: 16 kHz audio, word starts, rate and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/synth/espeak_synthesizer.h"

namespace {

// The callback always returns true, so synthesis is never stopped; a failure is reported together
// with the text.
SynthesizedSpeech render(EspeakSynthesizer const& synthesizer, std::string const& text) {
  SynthesizedSpeech speech;
  EXPECT_TRUE(synthesizer.synthesize(text, [] { return true; }, speech)) << text;
  return speech;
}

TEST(EspeakSynthesizer, RendersAPhraseWithTheStartOfEveryWord) {
  EspeakSynthesizer synthesizer;
  const auto speech = render(synthesizer, "Flaps set to ten degrees");
  // A short answer lasts about one to three seconds at 16 kHz.
  EXPECT_GT(speech.samples.size(), 16000u);
  EXPECT_LT(speech.samples.size(), 48000u);
  ASSERT_EQ(speech.wordStarts.size(), 5u);
  // 1600 samples is 0.1 s at 16 kHz, so the first word must start almost at once.
  EXPECT_LT(speech.wordStarts.front(), 1600u);
  EXPECT_TRUE(std::is_sorted(speech.wordStarts.begin(), speech.wordStarts.end()));
  EXPECT_LT(speech.wordStarts.back(), speech.samples.size());
}

TEST(EspeakSynthesizer, PutsTheWordsOfATextAtTheSamePlacesEveryTime) {
  // espeak adds a little noise, so samples differ slightly from one rendering to the next.
  EspeakSynthesizer synthesizer;
  const auto first = render(synthesizer, "Gear down");
  const auto second = render(synthesizer, "Gear down");
  EXPECT_EQ(first.wordStarts, second.wordStarts);
  // The allowed difference of 160 samples is 10 ms at 16 kHz.
  EXPECT_NEAR(double(first.samples.size()), double(second.samples.size()), 160);
}

TEST(EspeakSynthesizer, AFasterRateGivesShorterSpeech) {
  EspeakSynthesizer synthesizer;
  const auto normal = render(synthesizer, "Heading two seven zero");
  synthesizer.setRate(2 * synthesizer.normalRate());
  const auto fast = render(synthesizer, "Heading two seven zero");
  // Doubling the rate must cut the length to under three quarters of the normal length.
  EXPECT_LT(fast.samples.size(), normal.samples.size() * 3 / 4);
}

TEST(EspeakSynthesizer, StopsWhenToldAndRendersAgainAfterwards) {
  EspeakSynthesizer synthesizer;
  SynthesizedSpeech speech;
  int asked = 0;
  // The callback returns true the first time and false the second, so synthesis is cancelled and
  // returns false; asked staying at 2 shows it is not called again after false.
  EXPECT_FALSE(synthesizer.synthesize("Flaps set to ten degrees", [&] { return ++asked < 2; }, speech));
  EXPECT_EQ(asked, 2);
  // A new render after a cancelled one still produces samples.
  EXPECT_FALSE(render(synthesizer, "Flaps up").samples.empty());
}

TEST(EspeakSynthesizer, OffersOnlyListedVoices) {
  EspeakSynthesizer synthesizer;
  EXPECT_EQ(synthesizer.voice().identifier, synthesizer.defaultVoice().identifier);
  // espeak would read any file such an identifier names.
  for (const char* identifier : {"no such voice", "../../../../etc/passwd", "/etc/passwd", ""}) {
    EXPECT_FALSE(synthesizer.setVoice(identifier)) << identifier;
  }
  EXPECT_EQ(synthesizer.voice().identifier, synthesizer.defaultVoice().identifier);

  auto const& voices = synthesizer.voices();
  auto british = std::find_if(voices.begin(), voices.end(), [](SynthVoice const& v) { return v.identifier == "gmw/en"; });
  ASSERT_NE(british, voices.end());
  // "gmw/en" is in the listed voices, so it is accepted and the voice's name matches that entry.
  EXPECT_TRUE(synthesizer.setVoice("gmw/en"));
  EXPECT_EQ(synthesizer.voice().name, british->name);
  EXPECT_FALSE(render(synthesizer, "Gear down").samples.empty());
}

TEST(EspeakSynthesizer, RefusesADataFolderWhosePathEspeakWouldCut) {
  // Refused before espeak is asked, however it was started before.
  const std::filesystem::path tooLong = "/" + std::string(150, 'd');
  EXPECT_THROW(EspeakSynthesizer{tooLong}, std::runtime_error);
}

}  // namespace
