// A picture from a PNG file, drawn at its own pixel size at the widget's bottom-left corner.
#pragma once
#include <filesystem>

#include "ui/widget11.h"

class Widget11Image : public Widget11 {
 public:
  int texture = -1;
  int imageWidth = -1;
  int imageHeight = -1;

  // False (and logged) when the file cannot be loaded.
  bool load(std::filesystem::path const& file);
  LayoutSize getWidgetMinimumSize() const override { return {imageWidth, imageHeight}; }
  void draw() override;
};
