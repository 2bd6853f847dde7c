/*
 * Matches a voice name exactly against a fixed list of fourteen names, with no case folding or
 * trimming, so "zarvox" is not excluded.
 */
#include "speech/excluded_voices.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 14> excludedNames = {
    "Albert", "Bad News",   "Bahh",     "Bells",      "Boing",    "Bubbles", "Cellos",
    "Deranged", "Good News", "Hysterical", "Pipe Organ", "Trinoids", "Whisper", "Zarvox"};
}

bool isExcludedVoice(std::string const& name) {
  return std::find(excludedNames.begin(), excludedNames.end(), name) != excludedNames.end();
}
