// The settings reader on a hand-edited (or damaged) file: the input is written as the
// settings file and read as the start-up reads it; then the settings are saved and read
// again, which must give the very same settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "plugin/plugin_options.h"
#include "../tests/support/temporary_folder.h"

namespace {
std::filesystem::path const& scratchFolder() {
  static TemporaryFolder const folder("aerolocution-fuzz-settings");
  return folder.path();
}

bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameSettings(PluginOptions const& a, PluginOptions const& b) {
  return a.feedback_headset_enabled == b.feedback_headset_enabled && a.feedback_text_enabled == b.feedback_text_enabled &&
         a.readback_enabled == b.readback_enabled && a.debug == b.debug &&
         a.debug_command_window_open == b.debug_command_window_open && a.listen_for_keyword == b.listen_for_keyword &&
         sameFloat(a.speech_volume, b.speech_volume) && sameFloat(a.speech_speed, b.speech_speed) &&
         a.speech_voice == b.speech_voice;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto const& folder = scratchFolder();
  std::filesystem::remove(PluginOptions::getPrefsPath(folder));
  {
    std::ofstream file(PluginOptions::getPrefsPath(folder), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
  }
  std::ostringstream log;
  PluginOptions const first(log, folder);
  if (!std::isfinite(first.speech_volume) || !std::isfinite(first.speech_speed)) {
    std::cerr << "non-finite setting read\n" << log.str();
    std::abort();
  }
  if (!first.saveOptions()) {
    std::cerr << "saving failed\n" << log.str();
    std::abort();
  }
  PluginOptions const again(log, folder);
  if (!sameSettings(first, again)) {
    std::cerr << "settings changed by a save and a reload\n" << log.str();
    std::abort();
  }
  return 0;
}
