// A window that shows one picture at its own size (the command reference).
#pragma once
#include <filesystem>
#include <string>

#include "ui/window11.h"

class ImageWindow : public Window11<ImageWindow> {
 public:
  ImageWindow(std::string const& title, std::filesystem::path const& image);
};
