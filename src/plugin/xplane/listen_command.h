// Push-to-talk: the simulator command "aerolocution/listen_for_command". Holding it records
// a spoken command and holds any answer being spoken; releasing it ends the recording.
#pragma once
#include "xplm/XPLMUtilities.h"

class Recognizer;
class SpeechEngine;

class ListenCommand {
 public:
  // Creates the command and handles it after the simulator; throws std::runtime_error
  // "Error creating the commandref" when the host refuses to create it.
  ListenCommand(Recognizer& recognizer, SpeechEngine& speechEngine);
  ~ListenCommand();
  ListenCommand(ListenCommand const&) = delete;
  ListenCommand& operator=(ListenCommand const&) = delete;

  static int handler(XPLMCommandRef command, XPLMCommandPhase phase, void* reference);

  bool isListening() const { return listening != 0; }

  static constexpr char const* name = "aerolocution/listen_for_command";

 private:
  void handle(XPLMCommandPhase phase);

  XPLMCommandRef commandRef = nullptr;
  int listening = 0;
  Recognizer& recognizer;
  SpeechEngine& speechEngine;
};
