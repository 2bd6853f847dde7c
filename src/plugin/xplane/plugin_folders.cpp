/*
 * Strips at most one per-platform folder: ".../Aerolocution/64/lin.xpl" gives ".../Aerolocution",
 * and so does ".../Aerolocution/lin.xpl".
 */
#include "plugin/xplane/plugin_folders.h"

#include <array>
#include <string_view>

std::filesystem::path pluginFolderOf(std::filesystem::path const& pluginFile) {
  constexpr std::array<std::string_view, 4> platformFolders{"64", "lin_x64", "mac_x64", "win_x64"};
  auto const folder = pluginFile.parent_path();
  for (auto const name : platformFolders) {
    if (folder.filename() == name) return folder.parent_path();
  }
  return folder;
}
