/*
 * Turns the host command's press and release into starting and stopping the recognizer's
 * recording, pausing speech output while the button is held and resuming it on release. The
 * listening field tracks whether a recording is running, so a repeated press or release does
 * nothing to the recognizer.
 */
#include "plugin/xplane/listen_command.h"

#include <stdexcept>

#include "sim/guarded.h"
#include "sim/logging.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"

ListenCommand::ListenCommand(Recognizer& recognizer, SpeechEngine& speechEngine)
    : recognizer(recognizer), speechEngine(speechEngine) {
  commandRef = XPLMCreateCommand(name, "When this button is pressed, Aerolocution will listen for your command.");
  if (commandRef == nullptr) throw std::runtime_error("Error creating the commandref");
  // This object is the reference that the static handler casts back; the destructor must pass the
  // same 0 and this to unregister.
  XPLMRegisterCommandHandler(commandRef, &ListenCommand::handler, 0, this);
}

ListenCommand::~ListenCommand() { XPLMUnregisterCommandHandler(commandRef, &ListenCommand::handler, 0, this); }

int ListenCommand::handler(XPLMCommandRef, XPLMCommandPhase phase, void* reference) {
  auto& self = *static_cast<ListenCommand*>(reference);
  guarded(xplog, "the listen command", [&] { self.handle(phase); });
  // Returning 1 lets the command go on to other handlers, whether or not handle completed.
  return 1;
}

void ListenCommand::handle(XPLMCommandPhase phase) {
  if (phase == xplm_CommandBegin) {
    xplog << "Start listening.\n";
    // Pause runs on every press, even one that finds a recording already running.
    if (!speechEngine.pause()) xplog << "Failed to pause speech when starting to listen.\n";
    if (listening == 0) {
      recognizer.startRecording();
      listening = 1;
      xplog << "Started listening.\n";
    }
  } else if (phase == xplm_CommandEnd) {
    xplog << "Stopping listening.\n";
    // A release with no recording running neither stops the recognizer nor resumes speech.
    if (listening == 1) {
      recognizer.stopRecording();
      listening = 0;
      xplog << "Stopped listening.\n";
      if (!speechEngine.resume()) xplog << "Failed to resume speech when starting to listen.\n";
    }
  }
}
