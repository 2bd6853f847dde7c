// Shown when keyword listening is switched on: how to speak a command after "copilot".
#pragma once
#include "ui/window11.h"

class KeywordTutorialWindow : public Window11<KeywordTutorialWindow> {
 public:
  KeywordTutorialWindow();
};
