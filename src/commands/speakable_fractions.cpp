/*
 * Speaks a fraction by looking up its numerator and denominator in small word tables, with the
 * denominator word singular only when the numerator is 1. A fraction-or-percentage chooses a
 * fraction piece or a percentage piece once, at construction, and forwards every rendering to it.
 */
#include "commands/speakable_fractions.h"

#include <array>
#include <string_view>

#include "commands/speakable_string.h"
#include "commands/value_texts.h"

namespace {

std::string_view numeratorWord(int numerator) {
  constexpr std::array<std::string_view, 6> words{"one", "two", "three", "four", "five", "six"};
  // Only 1 to 6 have words, so 7/8 is spoken "some eighths".
  if (numerator < 1 || numerator > 6) return "some";
  return words[static_cast<std::size_t>(numerator - 1)];
}

std::string_view denominatorWord(int denominator, bool singular) {
  struct Words {
    std::string_view singular;
    std::string_view plural;
  };
  constexpr std::array<Words, 11> words{{{"half", "halves"},
                                         {"third", "thirds"},
                                         {"quarter", "quarters"},
                                         {"fifth", "fifths"},
                                         {"sixth", "sixths"},
                                         {"seventh", "sevenths"},
                                         {"eighth", "eighths"},
                                         {"ninth", "ninths"},
                                         {"tenth", "tenths"},
                                         {"eleventh", "elevenths"},
                                         {"twelfth", "twelfths"}}};
  // Outside 2 to 12 one word serves both singular and plural: 1/16 gives "one somethings".
  if (denominator < 2 || denominator > 12) return "somethings";
  // Index 0 holds halves, so 3/4 takes entry 2 and, since its numerator is 3, the plural
  // "quarters".
  const Words& entry = words[static_cast<std::size_t>(denominator - 2)];
  return singular ? entry.singular : entry.plural;
}

}  // namespace

std::string SpeakableFraction::getDisplayString() const { return to_string(fraction_); }

std::string SpeakableFraction::getSpeechString() const {
  std::string text(numeratorWord(fraction_.numerator));
  text += ' ';
  text += denominatorWord(fraction_.denominator, fraction_.numerator == 1);
  return text;
}

// Both branches set inner_, so the forwarding renderers always have a piece to call.
SpeakableFractionOrPercentage::SpeakableFractionOrPercentage(FractionOrPercentage share) {
  if (share.isFraction) {
    inner_ = std::make_unique<SpeakableFraction>(share.fraction());
  } else {
    inner_ = std::make_unique<SpeakablePercentage>(share.percentage);
  }
}
