// The listening overlay: icons, window, the headset's state and size, and the heard and
// answered texts with their wrapping and timing.
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "host/graphics_recorder.h"
#include "speech/recognizer.h"
#include "ui/listen_ui.h"
#include "ui_test_support.h"

namespace {

using namespace std::chrono_literals;
using Pixel = std::array<std::uint8_t, 4>;

// The icon's centre on the 1920 x 1080 screen: 60 px in from the top and right edges.
constexpr float kCentreX = 1860;
// Screen y grows upward here, as the first test's window top of 1080 and bottom of 0 show, so 1020
// is 60 px below the top edge.
constexpr float kCentreY = 1020;

// Fixture that builds one ListenUI per test on top of the host fixture, wired to test-controlled
// inputs and a real recognizer, so each test can change inputs or recognizer state and then
// redraw.
class Overlay : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Built after the base SetUp so the host exists; the ListenUI loads its icons from kDataDir
    // and reads the fixture's inputs and recognizer on each draw.
    overlay = std::make_unique<ListenUI>(kDataDir, inputs, recognizer);
  }
  void TearDown() override {
    // Drops the overlay, and with it its window, explicitly at teardown.
    overlay.reset();
  }

  // The screen pixel under the centre of texel (tx, ty) of the 64 x 64 icon (ty from the
  // top row of the file) when the icon has half size s.
  Pixel iconPixel(float s, float tx, float ty) {
    // One texel spans 2s/64 screen pixels. For s = 20 and texel (12, 39), scale is 0.625, so x =
    // 1860 - 20 + 12.5 * 0.625 = 1847.8, giving 1847, and y = 1020 + 20 - 39.5 * 0.625 = 1015.3,
    // giving 1015. Rows are subtracted because file rows run downward while screen y runs upward.
    const float scale = 2 * s / 64;
    return host.pixel(static_cast<int>(kCentreX - s + (tx + 0.5f) * scale),
                      static_cast<int>(kCentreY + s - (ty + 0.5f) * scale));
  }
  std::vector<aerolocution::host::DrawnString> drawnStrings() {
    // Cleared first so the result holds only the strings from this one draw, not from earlier
    // draws.
    host.graphics().strings.clear();
    host.drawWindows();
    return {host.graphics().strings.begin(), host.graphics().strings.end()};
  }

  TemporaryFolder prefs;
  TestOverlayInputs inputs;
  // Declared before the recognizer, which is constructed with this stream, because members are
  // initialised in declaration order.
  std::ostringstream recognizer_log;
  Recognizer recognizer{recognizer_log};
  std::unique_ptr<ListenUI> overlay;
};

TEST_F(Overlay, LoadsItsIconsAndCoversTheScreenWithAnUndecoratedWindow) {
  EXPECT_NE(host.log().find("Textures loaded OK.\n"), std::string::npos) << host.log();
  for (int texture : overlay->textures) EXPECT_GT(texture, 0);
  auto const windows = host.windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ((std::array{windows[0].left, windows[0].top, windows[0].right, windows[0].bottom}),
            (std::array{0, 1080, 1920, 0}));
  EXPECT_EQ(windows[0].decoration, 0);
  EXPECT_EQ(windows[0].layer, 1);
  EXPECT_EQ(windows[0].positioning_mode, xplm_WindowFullScreenOnMonitor);
  EXPECT_LT(windows[0].monitor, 0) << "the simulator's main monitor, not the first by number";
  // Destroying the overlay must also remove its window.
  overlay.reset();
  EXPECT_TRUE(host.windows().empty());
}

TEST_F(Overlay, TakesNoInputButGivesTheSimulatorEveryCallbackItCalls) {
  auto& windows = host.windowRegistry();
  auto const& params = windows.get(overlay->window)->params;
  EXPECT_EQ(params.handleMouseClickFunc, nullptr) << "clicks go to what lies below";
  EXPECT_EQ(params.handleRightClickFunc, nullptr);
  EXPECT_EQ(windows.missingCallback(params), nullptr);
  EXPECT_EQ(windows.cursor(overlay->window, 100, 100), xplm_CursorDefault);
  EXPECT_EQ(windows.mouseWheel(overlay->window, 100, 100, 0, 1), 0) << "the wheel passes through";
  // Focus is given to the overlay so that the key callback is the one exercised, then handed back.
  windows.takeFocus(overlay->window);
  EXPECT_TRUE(windows.key('a', 0, 'A'));
  windows.takeFocus(nullptr);
}

TEST_F(Overlay, MissingIconFailsTheConstruction) {
  TemporaryFolder data;
  for (char const* name : {"headset_grey.png", "headset.png"})
    std::filesystem::copy_file(kDataDir / name, data.path() / name);
  // The inner try checks the message and rethrows, so EXPECT_THROW still sees the runtime_error.
  EXPECT_THROW(
      {
        try {
          ListenUI broken(data.path(), inputs, recognizer);
        } catch (std::runtime_error const& error) {
          EXPECT_STREQ(error.what(), "Error loading texture");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_NE(host.log().find("Error loading textures from file \"" + (data.path() / "nomic.png").string() + "\"\n"),
            std::string::npos)
      << host.log();
  // The failed construction leaves no window behind.
  EXPECT_EQ(host.windows().size(), 1u) << "only the fixture's overlay has a window";
}

TEST_F(Overlay, HeadsetShowsPushToTalk) {
  host.drawWindows();
  const Pixel idle = iconPixel(20, 12, 39);  // inside the left ear cup
  EXPECT_GT(idle[1], 20);
  EXPECT_LT(idle[1], 90) << "translucent grey while push-to-talk is not held";
  // Equal red and green mark a grey pixel.
  EXPECT_EQ(idle[0], idle[1]);

  inputs.listening = true;
  host.drawWindows();
  const Pixel held = iconPixel(20, 12, 39);
  EXPECT_GT(held[1], 180) << "the opaque green headset";
  EXPECT_LT(held[0], 100);
  // At half size 20 the icon spans y 1000 to 1040, so y 1044 lies outside it.
  EXPECT_FALSE(lit(host.pixel(1860, 1020 + 24))) << "40 px wide: nothing 24 px above the centre";

  inputs.headset = false;
  host.drawWindows();
  EXPECT_FALSE(lit(iconPixel(20, 12, 39))) << "the icon can be switched off";
}

TEST_F(Overlay, HeadsetSwellsWithTheLevelWhileACommandIsCaptured) {
  // The recognizer must open successfully for it to report capture states and levels; its log is
  // shown if it does not.
  ASSERT_TRUE(recognizer.open(kDataDir, {}, false)) << recognizer_log.str();
  const std::uint64_t start = recognizer.startRecording();
  // A loud tone, sent until the recognizer reports a capture with its level.
  std::vector<short> tone(1600);
  // A 1600-sample sine with amplitude 16000, loud enough to push the reported level above -40.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<short>(16000 * std::sin(i * 0.3));
  // One deadline bounds both waiting loops in this test, so a recognizer that never reaches the
  // wanted state fails the test rather than hanging it.
  auto const deadline = std::chrono::steady_clock::now() + 30s;
  while (!(recognizer.getLatestAudioResult().state == RecognizerState::CommandCapture &&
           recognizer.getLatestAudioResult().level > -40) &&
         std::chrono::steady_clock::now() < deadline) {
    recognizer.sendSamples(tone.data(), tone.size());
    recognizer.processResults(nullptr, nullptr);
    std::this_thread::yield();
  }
  AudioResult const audio = recognizer.getLatestAudioResult();
  ASSERT_EQ(audio.state, RecognizerState::CommandCapture);
  // Half size from the level: level -40 gives (60 * 0.8) * 0.5 = 24, so the loop's level > -40
  // makes s exceed 24, larger than the idle half size of 20.
  const float s = static_cast<float>((audio.level + 100.0) * 0.8f) * 0.5f;
  ASSERT_GT(s, 24.0f);

  inputs.listening = true;
  host.drawWindows();
  EXPECT_GT(iconPixel(s, 32, 11)[1], 180) << "the headband, " << 2 * s << " px wide";
  EXPECT_GT(iconPixel(s, 12, 39)[1], 180) << "the ear cup";
  // Checks that the icon was drawn at the swollen size, not at the default 40 px.
  EXPECT_FALSE(lit(iconPixel(20, 32, 11))) << "not where the 40 px icon has its headband";

  // Release push-to-talk and let the utterance be decoded before the recognizer goes.
  recognizer.stopRecording();
  const std::vector<short> silence(160, 0);
  for (int i = 0; i < 30; ++i) recognizer.sendSamples(silence.data(), silence.size());
  // Waits until the final result's sequence reaches the value returned by startRecording, meaning
  // this utterance has been decoded.
  while (recognizer.getLatestFinalResult().sequence < start && std::chrono::steady_clock::now() < deadline) {
    recognizer.processResults(nullptr, nullptr);
    std::this_thread::yield();
  }
}

TEST_F(Overlay, RequestAndResponseBoxes) {
  auto strings = drawnStrings();
  EXPECT_TRUE(strings.empty()) << "only the icon before any text";

  overlay->setRequestResponse("turn on the landing lights", "Landing lights on.");
  strings = drawnStrings();
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_EQ(strings[0].text, "turn on the landing lights");
  // 1656 is 264 px from the right edge, 6 px inside the box that begins 270 px from it.
  EXPECT_EQ(strings[0].x, 1656);
  EXPECT_EQ(strings[0].y, 940);
  EXPECT_EQ(strings[1].text, "Landing lights on.");
  // The two text rows are 940 - 886 = 54 px apart.
  EXPECT_EQ(strings[1].y, 886) << "the response box 20 px below the request box";
  EXPECT_EQ(host.pixel(1890, 930), (Pixel{38, 50, 64, 255})) << "the request box";
  EXPECT_EQ(host.pixel(1890, 876), (Pixel{71, 79, 89, 255})) << "the response box";
  EXPECT_FALSE(lit(host.pixel(1640, 930))) << "boxes start 270 px from the right edge";

  // nullopt keeps the previous request text and replaces only the response.
  overlay->setRequestResponse(std::nullopt, "Done.");
  strings = drawnStrings();
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_EQ(strings[0].text, "turn on the landing lights") << "an absent request leaves its box";
  EXPECT_EQ(strings[1].text, "Done.");

  // Five seconds after the request was set only the response shows, in the request's place.
  overlay->requestTime = std::chrono::steady_clock::now() - 5s;
  strings = drawnStrings();
  ASSERT_EQ(strings.size(), 1u);
  EXPECT_EQ(strings[0].text, "Done.");
  EXPECT_EQ(strings[0].y, 940);
  EXPECT_EQ(host.pixel(1890, 930), (Pixel{71, 79, 89, 255}));

  // Switching the text display off and on again shows that it only hides the boxes, leaving the
  // stored texts and their times as they were.
  inputs.text = false;
  EXPECT_TRUE(drawnStrings().empty()) << "switched off: no boxes";
  inputs.text = true;
  EXPECT_EQ(drawnStrings().size(), 1u) << "on again within five seconds: shown again";

  // A response 6 s old has expired too, so nothing is drawn.
  overlay->responseTime = std::chrono::steady_clock::now() - 6s;
  EXPECT_TRUE(drawnStrings().empty());
}

TEST_F(Overlay, LongTextsWrapIntoSeveralLines) {
  std::string sentence;
  while (sentence.size() * kCharWidth < 600) sentence += "set heading two seven zero ";
  const auto lines = ListenUI::wrap(sentence);
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Every line must fit below 238 px.
    EXPECT_LT(lines[i].size() * kCharWidth, 238u) << lines[i];
    if (i > 0) {
      // Each cut is made just before a blank, which starts the next line, so joining the lines
      // restores the text exactly.
      EXPECT_EQ(lines[i][0], ' ') << "cut before the blank: " << lines[i];
    }
    joined += lines[i];
  }
  EXPECT_EQ(joined, sentence) << "nothing lost";

  overlay->setRequestResponse(sentence, std::nullopt);
  auto const strings = drawnStrings();
  ASSERT_EQ(strings.size(), lines.size());
  // The second wrapped line sits 14 px below the first, which starts at 940.
  EXPECT_EQ(strings[1].y, 940 - 14) << "14 px between lines";

  const std::string word(50, 'x');
  // A single word wider than a line is not split.
  EXPECT_EQ(ListenUI::wrap(word), std::vector<std::string>{word}) << "a word too wide stays whole";
  EXPECT_EQ(ListenUI::wrap("ab " + word), (std::vector<std::string>{"ab", " " + word}));
  EXPECT_TRUE(ListenUI::wrap("").empty());
}

}  // namespace
