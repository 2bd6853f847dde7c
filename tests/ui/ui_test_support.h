// What the interface tests share: a headless host with its OpenGL context current, PNG
// files written on the fly, and the overlay's inputs as plain flags.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/graphics_recorder.h"
#include "host/headless_host.h"
#include "ui/overlay_inputs.h"

std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";
std::filesystem::path const kSpeech = AEROLOCUTION_FIXTURES "/speech";
// The width of one character of the proportional font as the host measures it.
constexpr int kCharWidth = aerolocution::host::GraphicsRecorder::kProportionalCharWidth;

// Push-to-talk and the two feedback settings as the overlay reads them.
class TestOverlayInputs : public OverlayInputs {
 public:
  bool pushToTalkHeld() const override { return listening; }
  bool headsetShown() const override { return headset; }
  bool textShown() const override { return text; }

  bool listening = false;
  bool headset = true;
  bool text = true;
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.makeGlCurrent()); }

  // Draws every visible window and reads one pixel back.
  std::array<std::uint8_t, 4> pixelAfterDraw(int x, int y) {
    host.drawWindows();
    return host.pixel(x, y);
  }
  static bool lit(std::array<std::uint8_t, 4> const& p) { return p[0] + p[1] + p[2] > 0; }

  aerolocution::host::HeadlessHost host;
};

// A folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  std::filesystem::path const& path() const { return folder; }

 private:
  std::filesystem::path folder;
};

// Writes a PNG of the given libpng simplified format (e.g. PNG_FORMAT_RGB) from raw
// top-row-first pixels.
bool writePng(std::filesystem::path const& file, int width, int height, unsigned format,
              std::vector<unsigned char> const& pixels);
