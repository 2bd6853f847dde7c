/*
 * Each kind passes its held value to enumerationWord together with a word table and, as the third
 * argument, one word of that same table. No kind overrides the speech renderings, so the Speakable
 * defaults speak the same word as is written.
 */
#include "commands/speakable_enumerations.h"

#include "commands/enumeration_word.h"

std::string SpeakableOnOff::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 2>{"on", "off"}, "off");
}

std::string SpeakableUpDown::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 2>{"up", "down"}, "down");
}

// Unlike the two-word up/down kind, the third argument here is the first table word, "up".
std::string SpeakableUpDownArmed::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 3>{"up", "down", "armed"}, "up");
}

std::string SpeakableLeftRight::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 2>{"left", "right"}, "right");
}

std::string SpeakableRadio::getDisplayString() const {
  // The audio table below repeats these six words in the same order and adds "DME" and "markers".
  constexpr std::array<std::string_view, 6> words{"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2"};
  return enumerationWord(value(), words, "COM1");
}

std::string SpeakableAudio::getDisplayString() const {
  constexpr std::array<std::string_view, 8> words{"COM1", "COM2", "NAV1", "NAV2",
                                                  "ADF1", "ADF2", "DME",  "markers"};
  return enumerationWord(value(), words, "COM1");
}

std::string SpeakableCourseType::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 3>{"NAV1", "NAV2", "HSI"}, "NAV1");
}

std::string SpeakableMagnetoPairState::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 4>{"off", "right", "left", "both"}, "off");
}

// Five words, and the third argument is the last of them, "all".
std::string SpeakableFuelSourceType::getDisplayString() const {
  return enumerationWord(value(), std::array<std::string_view, 5>{"none", "left", "center", "right", "all"},
                "all");
}
