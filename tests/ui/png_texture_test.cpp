// Loading PNG files into textures: accepted kinds, the upload's row order and padding, and
// every refusal with its log line.
#include <GL/gl.h>

#include <fstream>
#include <sstream>

#include "ui/png_texture.h"
#include "ui_test_support.h"
#include "xplm/XPLMGraphics.h"

namespace {

// Fixture that gives each test a temporary folder for PNG files, a log stream that
// png_texture_load writes to, and width and height outputs.
class PngTexture : public UiTest {
 protected:
  // XPLMGenerateTextureNumbers reports an int, which is converted to the unsigned name
  // png_texture_load takes.
  unsigned int newTexture() {
    int texture = 0;
    XPLMGenerateTextureNumbers(&texture, 1);
    return static_cast<unsigned int>(texture);
  }
  // The texture's level-0 pixels, bottom row first, packed without padding.
  std::vector<unsigned char> texturePixels(unsigned int texture, GLenum format, int width, int height) {
    const int channels = format == GL_RGBA ? 4 : 3;
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pack alignment 1 makes the read-back rows tightly packed, matching the buffer size of width
    // * height * channels. With the default of 4, the 9-byte RGB rows would be padded to 12 and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  TemporaryFolder folder;
  std::ostringstream log;
  int width = 0;
  int height = 0;
};

TEST_F(PngTexture, RgbImageIsUploadedBottomRowFirstFromPaddedRows) {
  // 3 x 2 RGB: 9 bytes per row, read through rows of 12. Top row red, bottom row blue.
  std::vector<unsigned char> pixels = {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255};
  const auto file = folder.path() / "small.png";
  ASSERT_TRUE(writePng(file, 3, 2, PNG_FORMAT_RGB, pixels));
  const unsigned int texture = newTexture();

  ASSERT_TRUE(png_texture_load(log, file, texture, &width, &height)) << log.str();
  EXPECT_EQ(log.str(), "");
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  const auto uploaded = texturePixels(texture, GL_RGB, 3, 2);
  // GL stores the bottom row first, so the first 9 read-back bytes must be the file's last row.
  const std::vector<unsigned char> bottomRow(uploaded.begin(), uploaded.begin() + 9);
  const std::vector<unsigned char> topRow(uploaded.begin() + 9, uploaded.end());
  EXPECT_EQ(bottomRow, std::vector<unsigned char>(pixels.begin() + 9, pixels.end())) << "the file's last row first";
  EXPECT_EQ(topRow, std::vector<unsigned char>(pixels.begin(), pixels.begin() + 9));
}

TEST_F(PngTexture, RgbaImageKeepsItsAlphaAndNullSizePointersAreAllowed) {
  // The first pixel has alpha 0, which must survive the upload unchanged.
  std::vector<unsigned char> pixels = {10, 20, 30, 0, 40, 50, 60, 255};
  const auto file = folder.path() / "alpha.png";
  ASSERT_TRUE(writePng(file, 2, 1, PNG_FORMAT_RGBA, pixels));
  const unsigned int texture = newTexture();
  // Null size pointers are accepted, and the load still succeeds.
  ASSERT_TRUE(png_texture_load(log, file, texture, nullptr, nullptr)) << log.str();
  EXPECT_EQ(texturePixels(texture, GL_RGBA, 2, 1), pixels);
}

TEST_F(PngTexture, TheDataFolderPicturesLoad) {
  for (char const* name : {"headset_grey.png", "headset.png", "nomic.png", "about_dialog.png", "command_list.png"}) {
    width = height = 0;
    EXPECT_TRUE(png_texture_load(log, kDataDir / name, newTexture(), &width, &height)) << name << log.str();
    EXPECT_GT(width, 0) << name;
    EXPECT_GT(height, 0) << name;
  }
}

TEST_F(PngTexture, MissingFileIsLoggedWithTheSystemReason) {
  const auto file = folder.path() / "a \"quoted\" & missing.png";
  width = height = -1;
  EXPECT_FALSE(png_texture_load(log, file, newTexture(), &width, &height));
  // In the logged name, a double quote becomes &" and an ampersand becomes &&, and the system's
  // reason is appended.
  EXPECT_EQ(log.str(), "Error: fopen() failed to open file \"" + folder.path().string() +
                           "/a &\"quoted&\" && missing.png\" because: No such file or directory\n");
  // Width was preset to -1 so that any write to it would show.
  EXPECT_EQ(width, -1) << "the size is untouched";
}

TEST_F(PngTexture, FileThatIsNotAPngIsRefused) {
  const auto file = folder.path() / "photo.png";
  // The bytes look like the start of a JPEG file, which fails the PNG signature check.
  std::ofstream(file, std::ios::binary) << "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00 not a png at all";
  EXPECT_FALSE(png_texture_load(log, file, newTexture(), &width, &height));
  EXPECT_EQ(log.str(), "error: \"" + file.string() + "\" is not a PNG.\n");

  const auto empty = folder.path() / "empty.png";
  // An empty file is refused with the same message as a non-PNG.
  std::ofstream(empty, std::ios::binary).flush();
  log.str("");
  EXPECT_FALSE(png_texture_load(log, empty, newTexture(), &width, &height));
  EXPECT_EQ(log.str(), "error: \"" + empty.string() + "\" is not a PNG.\n");
}

TEST_F(PngTexture, TruncatedPngEndsInLibpngsErrorRecovery) {
  std::vector<unsigned char> pixels(64 * 64 * 3, 128);
  // The pixel values vary so the compressed image data is large, and cutting the file in half
  // removes part of it rather than only its end.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
  const auto good = folder.path() / "good.png";
  ASSERT_TRUE(writePng(good, 64, 64, PNG_FORMAT_RGB, pixels));
  std::ifstream in(good, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto cut = folder.path() / "cut.png";
  // Keeps the first half of the file, enough to hold the header but not all of the image data.
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);

  EXPECT_FALSE(png_texture_load(log, cut, newTexture(), &width, &height));
  EXPECT_EQ(log.str(), "error from libpng\n");
  // Width is already set to 64 because the header was read before the data ran out.
  EXPECT_EQ(width, 64) << "the header was read before the data ran out";
}

TEST_F(PngTexture, OtherKindsOfPngAreRefusedAfterTheirSizeIsReported) {
  struct Case {
    char const* name;
    unsigned format;
    size_t bytesPerPixel;
    std::string message;
  };
  // 16-bit RGB is refused for its bit depth, while palette (colour type 3) and grey (colour type
  // 0) images are refused for their colour type.
  const std::vector<Case> cases = {
      {"deep.png", PNG_FORMAT_LINEAR_RGB, 6, ": Unsupported bit depth 16.  Must be 8.\n"},
      {"palette.png", PNG_FORMAT_RGB_COLORMAP, 1, ": Unknown libpng color type 3.\n"},
      {"grey.png", PNG_FORMAT_GRAY, 1, ": Unknown libpng color type 0.\n"},
  };
  for (auto const& c : cases) {
    const auto file = folder.path() / c.name;
    // The buffer holds 5 * 4 pixels of bytesPerPixel bytes each, filled with 1s.
    ASSERT_TRUE(writePng(file, 5, 4, c.format, std::vector<unsigned char>(5 * 4 * c.bytesPerPixel, 1))) << c.name;
    log.str("");
    width = height = 0;
    EXPECT_FALSE(png_texture_load(log, file, newTexture(), &width, &height)) << c.name;
    EXPECT_EQ(log.str(), "\"" + file.string() + "\"" + c.message);
    // The size is written out before the refusal.
    EXPECT_EQ(width, 5) << c.name;
    EXPECT_EQ(height, 4) << c.name;
  }
}

}  // namespace
