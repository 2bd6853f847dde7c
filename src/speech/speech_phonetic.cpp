/*
 * Rewrites text for the synthesizer by applying each pair of `phoneticReplacements` to the whole
 * string in turn. Matching ignores case under the global locale, and each replacement is inserted
 * as written.
 */
#include "speech/speech_phonetic.h"

#include <utility>

#include "speech/speech_engine.h"

namespace {
// Applied in this order, each to every occurrence, ignoring case.
const std::pair<std::string, std::string> phoneticReplacements[] = {
    {"Pitot", "peetoe"},     {"Autothrottle", "Auto-throttle"},
    {"LNAV", "ell nav"},     {"HNAV", "H nav"},
    {"VNAV", "vee nav"},     {"COM1", "com 1"},
    {"COM2", "com 2"},       {"NAV1", "nav 1"},
    {"NAV2", "nav 2"},       {"ADF1", "A-D-F 1"},
    {"ADF2", "A-D-F 2"},     {"VOR", "V-O-R"},
    {"LOC", "localizer"},    {"APU", "A-P-U"},
    {"HUD", "hud"},          {"QNH", "Q-N-H"},
    {"unpause", "unn pause"}, {"magneto", "magneeto"},
    {"speedbrake", "speed-brake"},
};
}  // namespace

std::string SpeechEngine::makeSpeechPhonetic(std::string const& text) {
  std::string phonetic = text;
  // A default-constructed locale is a copy of the global one, and its case rules decide what
  // counts as a match.
  const std::locale locale;
  // The order of the pairs matters because each pair runs on the output of the ones before it; for
  // example, "lnav on" becomes "ell nav on" before the "VNAV" pair runs.
  for (auto const& [search, spoken] : phoneticReplacements) string_ireplace_all(phonetic, search, spoken, locale);
  return phonetic;
}
