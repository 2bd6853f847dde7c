// What a person sees of the real plug-in's windows in the host: a screenshot read back from
// its file shows a window's known words where the kept text says they were drawn, and the
// "Commands" picture, so a window that draws nothing is caught.
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "loaded_plugin.h"

namespace {

using aerolocution::host::MenuSelection;

// A screenshot read back from its PNG file, x right and y up as on the screen.
class Screenshot {
 public:
  explicit Screenshot(std::filesystem::path const& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
      rgb.clear();
      return;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
  }

  // Bright pixels (all channels above 150) in the box [x, x + w) x [y, y + h).
  int brightIn(int x, int y, int w, int h) const {
    int count = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) count += bright(px, py) ? 1 : 0;
    return count;
  }

  int width = 0;
  int height = 0;

 private:
  bool bright(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    auto const* p = &rgb[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
    return p[0] > 150 && p[1] > 150 && p[2] > 150;
  }
  std::vector<unsigned char> rgb;
};

struct KeptText {
  int x = 0;
  int y = 0;
  std::string text;
};

// The line of the kept text that starts with `start`.
std::optional<KeptText> findText(std::filesystem::path const& file, std::string const& start) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    KeptText kept;
    std::istringstream fields(line);
    fields >> kept.x >> kept.y;
    std::getline(fields >> std::ws, kept.text);
    if (kept.text.starts_with(start)) return kept;
  }
  return std::nullopt;
}

class PluginScreenshotTest : public LoadedPluginTest {
 protected:
  std::filesystem::path shoot(std::string const& name) {
    host->drawWindows();
    auto const file = root.path() / (name + ".png");
    std::string error;
    EXPECT_TRUE(host->saveScreenshot(file.string(), error)) << error;
    return file;
  }
};

TEST_F(PluginScreenshotTest, TheAboutWindowsWordsAreInThePicturesPixels) {
  load();
  ASSERT_EQ(host->selectMenuItem("Aerolocution/About Aerolocution..."), MenuSelection::Selected);
  auto const file = shoot("about");
  Screenshot const screen(file);
  ASSERT_EQ(screen.width, 1920);

  auto const version = findText(file.string() + ".txt", "Version 3.2.0");
  ASSERT_TRUE(version.has_value());
  auto const title = findText(file.string() + ".txt", "About Aerolocution");
  ASSERT_TRUE(title.has_value()) << "the frame's title is kept too";
  // 7 px per character, the glyphs from the baseline up.
  int const width = static_cast<int>(version->text.size()) * 7;
  EXPECT_GT(screen.brightIn(version->x, version->y - 2, width, 12), width)
      << "the text's glyphs where it was drawn";
  EXPECT_EQ(screen.brightIn(version->x, version->y - 40, width, 12), 0) << "nothing drawn in the gap under it";
}

TEST_F(PluginScreenshotTest, TheCommandsWindowShowsItsPicture) {
  load();
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Commands..."), MenuSelection::Selected);
  auto const file = shoot("commands");
  Screenshot const screen(file);
  aerolocution::host::WindowState commands{};
  for (auto const& window : host->windows())
    if (window.title == "Commands") commands = window;
  ASSERT_EQ(commands.title, "Commands");
  EXPECT_GT(commands.right - commands.left, 1000) << "the window takes the picture's size";
  // The heading "What you can say" in white near the picture's top-left corner.
  EXPECT_GT(screen.brightIn(commands.left + 20, commands.top - 40, 200, 25), 200);
  EXPECT_EQ(screen.brightIn(commands.left + 400, commands.top - 40, 200, 25), 0) << "and nothing beside it";
}

}  // namespace
