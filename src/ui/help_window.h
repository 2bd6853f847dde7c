// The audio troubleshooting window: a live read-out, every frame, of the microphone, the
// voice detector, the recognizer, the understood command and the spoken answer, with a
// button that plays the last recorded utterance back. It only reads.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "commands/speakable.h"
#include "sim/flight_loop_callback.h"
#include "speech/recognition_messages.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"
#include "speech/voice_desc.h"
#include "ui/simple_widgets.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "ui/window11.h"

class HelpWindow : public Window11<HelpWindow> {
 public:
  // The plug-in's answer to its last command, or null before the first.
  using LastAnswer = std::function<Speakable const*()>;

  HelpWindow(Recognizer& recognizer, SpeechEngine const& speechEngine, LastAnswer lastAnswer);
  // The widgets and the refresh loop go before the host window.
  ~HelpWindow() override;

  // Refreshes every widget from the recognizer and the speech engine; -1 keeps it running
  // every frame.
  float timer_handler();

  // The blocks as shown, from the values they read.
  static std::string audioText(double level, std::string const& device);
  static std::string voiceText(VadState vad, std::string const& previous);
  static float levelFraction(double level);
  static std::string recordingText(RecognizerState state, std::size_t sampleCount);
  static std::string speechText(std::string const& words, float confidence);
  static std::string intentText(SpeechResult const& final);
  static std::string responseText(Speakable const* response, voice_desc const& voice, float rate, float volume);

  static constexpr int kSampleRate = 16000;

  std::unique_ptr<FlightLoopCallback<HelpWindow>> refreshLoop;
  std::shared_ptr<Widget11Text> audio = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Text> voice = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Progress> level = std::make_shared<Widget11Progress>();
  std::shared_ptr<Widget11Text> recording = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Text> speech = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Text> intent = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Text> response = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11Button> play = std::make_shared<Widget11Button>();

 private:
  Recognizer& recognizer;
  SpeechEngine const& speechEngine;
  LastAnswer lastAnswer;
  std::string voiceLine;  // kept for a voice state outside the table
};
