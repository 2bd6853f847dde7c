// The audio troubleshooting window: its read-out before any audio, of a recognized
// utterance, refreshed every frame, and the playback of the last recording.
#include "commands/autopilot_commands.h"
#include "commands/speakable_string.h"
#include "platform/audio/audio_queue.h"
#include "speech/wav_file.h"
#include "ui/help_window.h"
#include "window_test_support.h"

namespace {


// audioText pads the level to five characters with one decimal, so -5.0 gets one leading blank and
// 3.0 two, while -1000.0 is wider and is kept whole; levelFraction maps the level into 0..1,
// giving 0 for the -1000 floor, 1 for a level above full scale, and growing with the level in
// between.
TEST(HelpWindowTexts, NumbersAreFormattedAsShown) {
  struct Level {
    double dbfs;
    char const* shown;
    float fraction;
  };
  for (auto const& c : {Level{-1000.0, "-1000.0", 0.0f}, Level{-35.27, "-35.3", 0.496f}, Level{-5.0, " -5.0", 0.929f},
                        Level{3.0, "  3.0", 1.0f}}) {
    EXPECT_EQ(HelpWindow::audioText(c.dbfs, "mic"), std::string("Audio:\n Volume: ") + c.shown + " dBFS\n Device: mic");
    EXPECT_NEAR(HelpWindow::levelFraction(c.dbfs), c.fraction, 0.001f) << c.dbfs;
  }
  // A whole duration shows as two digits with a leading zero (00, 03), a fractional one with two
  // decimals (1.92).
  EXPECT_EQ(HelpWindow::recordingText(RecognizerState::Idle, 0), "Recording:\n Idle\n Last recording duration: 00");
  EXPECT_EQ(HelpWindow::recordingText(RecognizerState::CommandCapture, 48000),
            "Recording:\n Listening for command\n Last recording duration: 03");
  EXPECT_EQ(HelpWindow::recordingText(RecognizerState::Keyword, 30720),
            "Recording:\n Listening for keyword\n Last recording duration: 1.92");
  EXPECT_EQ(HelpWindow::voiceText(VadState::Muted, "x"), "Voice present: muted");
  // A state the function does not know leaves the text it was given unchanged.
  EXPECT_EQ(HelpWindow::voiceText(static_cast<VadState>(7), "as before"), "as before");

  // With no command parsed the intent reads (no command); with two parses it shows only the last
  // one pushed, heading 27 here, not the first.
  SpeechResult twoParses;
  EXPECT_EQ(HelpWindow::intentText(twoParses), "Intent:\n (no command)");
  twoParses.commands.push_back(std::make_unique<SetHeadingCommand const>(270));
  twoParses.commands.push_back(std::make_unique<SetHeadingCommand const>(27));
  EXPECT_EQ(HelpWindow::intentText(twoParses), "Intent:\n " + SetHeadingCommand(27).to_string());
}

class HelpWindows : public UiTest {
 protected:
  // The audio backend is set before the plug-in data is built and cleared only after that data is
  // destroyed, so the recognizer works against the host's audio for its whole life.
  void SetUp() override {
    UiTest::SetUp();
    audio::setAudioBackend(&host.audio());
    plugin_data = std::make_unique<WindowTestPlugin>(kDataDir, prefs.path());
  }
  void TearDown() override {
    // The window holds a shared pointer to itself in self, so it must be reset first or
    // window.reset() would not destroy it and it would outlive the plug-in data it refers to; not
    // every test opens one, hence the check.
    if (window) window->self.reset();
    window.reset();
    plugin_data.reset();
    audio::setAudioBackend(nullptr);
  }
  void open() {
    // The response is read through this function at every refresh, so assigning a new lastResponse
    // later shows without reopening the window.
    window = std::make_shared<HelpWindow>(plugin_data->recognizer, plugin_data->speechEngine,
                                          [] { return plugin_data->lastResponse.get(); });
    window->self = window;
  }

  TemporaryFolder prefs;
  std::shared_ptr<HelpWindow> window;
};

TEST_F(HelpWindows, BeforeAnyAudioShowsNothingHeardAndCannotPlay) {
  ASSERT_TRUE(plugin_data->recognizer.open(kDataDir, {}, true));
  open();
  EXPECT_EQ(textOf(*window->audio), "Audio:\n Volume: -1000.0 dBFS\n Device: virtual-microphone");
  EXPECT_EQ(textOf(*window->voice), "Voice present: no");
  EXPECT_EQ(window->level->progress, 0.0f);
  EXPECT_EQ(textOf(*window->recording), "Recording:\n Idle\n Last recording duration: 00");
  EXPECT_FALSE(window->play->enabled);
  EXPECT_EQ(textOf(*window->speech), "Speech:\n <nothing>\n Confidence: 0");
  EXPECT_EQ(textOf(*window->intent), "Intent:\n (no command)");
  EXPECT_TRUE(textOf(*window->response).starts_with("Response:\n (no reponse)\n Response voice: ")) << textOf(*window->response);

  // Refreshed every frame: an answer shows at the next one.
  plugin_data->lastResponse = std::make_unique<SpeakableString>("Gear down");
  host.runFrames(2, 1.0f);  // its first call comes a second after the opening
  EXPECT_TRUE(textOf(*window->response).starts_with("Response:\n Gear down\n Response voice: ")) << textOf(*window->response);
}

TEST_F(HelpWindows, ShowsTheRecognizedUtteranceAndPlaysItBack) {
  auto& recognizer = plugin_data->recognizer;
  ASSERT_TRUE(recognizer.open(kDataDir, {}, true));
  open();
  auto const samples = loadWav(kSpeech / "set_heading_two_seven_zero.wav");
  ASSERT_TRUE(samples.ok());
  recognizer.startRecording();
  // The recording is fed in chunks of 256 samples; min shortens the last chunk to what is left, so
  // no read goes past the end of the buffer.
  for (std::size_t start = 0; start < samples.value().size(); start += 256)
    recognizer.sendSamples(samples.value().data() + start, std::min<std::size_t>(256, samples.value().size() - start));
  recognizer.processResults(nullptr, nullptr, recognizer.stopRecording());
  // Without a parsed command the intent and playback checks below would have nothing to compare.
  ASSERT_FALSE(recognizer.getLatestFinalResult().commands.empty());
  host.runFrames(2, 1.0f);  // its first call comes a second after the opening

  EXPECT_NE(textOf(*window->audio).find(" dBFS\n Device: virtual-microphone"), std::string::npos);
  EXPECT_EQ(textOf(*window->audio).find("-1000.0"), std::string::npos) << textOf(*window->audio);
  // The recording ends in silence, which is the level last reported.
  EXPECT_EQ(window->level->progress, HelpWindow::levelFraction(recognizer.getLatestAudioResult().level));
  ASSERT_FALSE(recognizer.getLatestSpokenWords().empty());
  EXPECT_TRUE(textOf(*window->speech).starts_with("Speech:\n \"" + recognizer.getLatestSpokenWords() + "\"\n Confidence: "))
      << textOf(*window->speech);
  EXPECT_EQ(textOf(*window->speech).find("Confidence: 0"), std::string::npos);
  EXPECT_EQ(textOf(*window->intent),
            "Intent:\n " + recognizer.getLatestFinalResult().commands.back()->to_string());
  ASSERT_TRUE(window->play->enabled);

  // Clears what was spoken so far, so the count after the click holds only the playback.
  host.takeSpokenSamples();
  clickOn(host, *window, *window->play);
  // Playback runs over frames; 200 give it time to finish before the samples are counted.
  host.runFrames(200);
  EXPECT_GE(host.takeSpokenSamples().size(), recognizer.getLatestFinalResult().samples.size());
}

}  // namespace
