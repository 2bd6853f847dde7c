// The About window: the plug-in's picture, its version and build date, and what the update
// check found out.
#pragma once
#include <filesystem>
#include <optional>

#include "ui/window11.h"
#include "update/update_information.h"

class AboutWindow : public Window11<AboutWindow> {
 public:
  // `update` is empty while no update reply has arrived.
  AboutWindow(std::filesystem::path const& dataFolder, std::optional<UpdateInformation> const& update);

  // The day this window's code was compiled, as the version line shows it ("Dec 12 2026").
  static char const* const compiledOn;
};
