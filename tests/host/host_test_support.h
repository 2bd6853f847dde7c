// Helpers shared by the host's tests: a temporary simulator folder and a window's cursor handler.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "xplm/XPLMDisplay.h"

namespace aerolocution::host::testing {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aerolocution-host-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The cursor handler of a test window: the simulator's own cursor.
inline XPLMCursorStatus defaultCursor(XPLMWindowID, int, int, void*) { return xplm_CursorDefault; }

}  // namespace aerolocution::host::testing
