/*
 * Drives the audio troubleshooting window. The constructor lays out the eight widgets in one
 * column and registers a flight loop whose callback, timer_handler, reads the recognizer and the
 * speech engine and refreshes every widget. Each static text helper formats one block from plain
 * values, so timer_handler only gathers the values and passes them on. The play button replays the
 * samples of the latest final result through the recognizer's audio output.
 */
#include "ui/help_window.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "ui/single_axis_layout_container.h"
#include "xplm/XPLMDisplay.h"
#include "xplm/XPLMProcessing.h"

HelpWindow::HelpWindow(Recognizer& recognizer, SpeechEngine const& speechEngine, LastAnswer lastAnswer)
    : refreshLoop(std::make_unique<FlightLoopCallback<HelpWindow>>([this] { return timer_handler(); }, 1)),
      recognizer(recognizer),
      speechEngine(speechEngine),
      lastAnswer(std::move(lastAnswer)) {
  play->setLabel("Play last recording");
  // The samples are read at the moment of the click, not at the last refresh.
  play->onClick = [this] { this->recognizer.getAudioOut().play(this->recognizer.getLatestFinalResult().samples); };
  auto column = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Vertical);
  for (std::shared_ptr<LayoutObject> const& widget :
       std::initializer_list<std::shared_ptr<LayoutObject>>{audio, level, voice, recording, play, speech, intent, response})
    column->add(widget, false, true);
  // One call now fills the widgets before the first scheduled refresh.
  timer_handler();
  XPLMScheduleFlightLoop(refreshLoop->id, 1.0f, 0);
  setTopLevelWidget(column);
  XPLMSetWindowTitle(window, "Audio troubleshooting");
}

HelpWindow::~HelpWindow() {
  play.reset();
  response.reset();
  intent.reset();
  speech.reset();
  recording.reset();
  level.reset();
  voice.reset();
  audio.reset();
  refreshLoop.reset();
}

std::string HelpWindow::audioText(double level, std::string const& device) {
  std::ostringstream text;
  // The volume prints with one decimal in a field of five, so -23.456 shows as "-23.5".
  text << "Audio:\n Volume: " << std::fixed << std::setprecision(1) << std::setw(5) << level << " dBFS\n"
       << " Device: " << device;
  return text.str();
}

std::string HelpWindow::voiceText(VadState vad, std::string const& previous) {
  switch (vad) {
    case VadState::Muted: return "Voice present: muted";
    case VadState::Voice: return "Voice present: yes";
    case VadState::Silence: return "Voice present: no";
  }
  // A state outside the three cases keeps the line shown last, which the caller holds in
  // voiceLine.
  return previous;
}

float HelpWindow::levelFraction(double level) {
  // Maps -70 dBFS and below to 0 and 0 dBFS and above to 1, linearly in between, so -35 dBFS gives
  // 0.5.
  return static_cast<float>(std::clamp((level + 70.0) / 70.0, 0.0, 1.0));
}

std::string HelpWindow::recordingText(RecognizerState state, std::size_t sampleCount) {
  std::ostringstream text;
  text << "Recording:\n";
  switch (state) {
    case RecognizerState::Idle: text << " Idle\n"; break;
    case RecognizerState::Keyword: text << " Listening for keyword\n"; break;
    case RecognizerState::CommandCapture: text << " Listening for command\n"; break;
  }
  text << " Last recording duration: " << std::setw(2) << std::setfill('0')
       << static_cast<double>(sampleCount) / kSampleRate;
  return text.str();
}

std::string HelpWindow::speechText(std::string const& words, float confidence) {
  std::ostringstream text;
  text << "Speech:\n";
  if (words.empty()) text << " <nothing>\n";
  else text << " \"" << words << "\"\n";
  text << " Confidence: " << confidence;
  return text.str();
}

std::string HelpWindow::intentText(SpeechResult const& final) {
  // Only the last command of the final result is named.
  std::string command = final.commands.empty() ? std::string() : final.commands.back()->to_string();
  return "Intent:\n" + (command.empty() ? std::string(" (no command)") : " " + command);
}

std::string HelpWindow::responseText(Speakable const* answer, voice_desc const& voice, float rate, float volume) {
  std::ostringstream text;
  text << "Response:\n";
  if (answer) text << " " << answer->getDisplayString() << "\n";
  else text << " (no reponse)\n";
  text << " Response voice: " << voice.name << " rate: " << rate << " volume: " << volume;
  return text.str();
}

float HelpWindow::timer_handler() {
  AudioResult const& report = recognizer.getLatestAudioResult();
  SpeechResult const& final = recognizer.getLatestFinalResult();
  SpeechResult const& tentative = recognizer.getLatestTentativeResult();

  audio->setText(audioText(report.level, recognizer.getAudioIn().getDeviceName()));
  voiceLine = voiceText(report.vad, voiceLine);
  voice->setText(voiceLine);
  level->progress = levelFraction(report.level);
  recording->setText(recordingText(report.state, final.samples.size()));
  play->enabled = !final.samples.empty();
  // The tentative result's confidence is shown when its sequence number is higher than the final
  // result's.
  float const confidence = final.sequence < tentative.sequence ? tentative.confidence : final.confidence;
  speech->setText(speechText(recognizer.getLatestSpokenWords(), confidence));
  intent->setText(intentText(final));
  // Without a lastAnswer function, the response block shows no answer.
  response->setText(responseText(lastAnswer ? lastAnswer() : nullptr, speechEngine.getVoice(), speechEngine.getRate(),
                                 speechEngine.getVolume()));
  return -1.0f;
}
