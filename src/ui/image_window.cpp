#include "ui/image_window.h"

#include <algorithm>
#include <memory>

#include "sim/logging.h"
#include "ui/widget11_image.h"

ImageWindow::ImageWindow(std::string const& title, std::filesystem::path const& image) {
  auto picture = std::make_shared<Widget11Image>();
  if (!picture->load(image)) {
    xplog << "Failed to load image\n";
    // A picture that could not be read leaves a window of no size, never a negative one.
    picture->imageWidth = std::max(picture->imageWidth, 0);
    picture->imageHeight = std::max(picture->imageHeight, 0);
  }
  setTopLevelWidget(picture);
  XPLMSetWindowTitle(window, title.c_str());
}
