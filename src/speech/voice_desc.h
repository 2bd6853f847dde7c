// One voice of the speech synthesizer, as the menu lists it and the settings store it.
#pragma once
#include <string>

struct voice_desc {
  std::string name;        // display name (UTF-8)
  std::string identifier;  // what SpeechEngine::setVoice takes (UTF-8)
};
