// One frame of the update notice and of the About window while they show a reply of 60 KB
// (under the transfer's 64 KB cap) whose release notes hold 30,000 line breaks, read as the
// update request reads it. Each frame calls the window's draw as the host does, with no
// OpenGL context: the plug-in's own work and the host's recording of each string count, not
// the host's software rasterizer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "host/headless_host.h"
#include "ui/about_window.h"
#include "ui/update_window.h"
#include "ui/window_opener.h"
#include "update/update_reply.h"

namespace {

std::string hugeReply() {
  std::string features;
  for (int i = 0; i < 30000; ++i) features += "\\n";
  return R"({"version": 30300, "display_version": "3.3.0", "download_url": "https://example.com/download", )"
         R"("features": "Faster recognition)" +
         features + R"("})";
}

UpdateInformation hugeUpdate() {
  std::ostringstream log;
  return parseUpdateReply(hugeReply(), log);
}

std::filesystem::path const kDataFolder = AEROLOCUTION_BINARY_DIR "/data";

template <class Window, class... Args>
void frames(benchmark::State& state, Args... args) {
  aerolocution::host::HeadlessHost host;
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<Window>(slot, args...);
  auto const window = slot.lock();
  std::size_t strings = 0;
  for (auto _ : state) {
    host.graphics().strings.clear();
    window->draw();
    strings = host.graphics().strings.size();
  }
  auto const shown = host.windows().front();
  state.counters["strings_recorded"] = static_cast<double>(strings);  // the host keeps at most 10,000
  state.counters["window_height_px"] = shown.top - shown.bottom;
  Window11Base::closeAllWindows();
}

void BM_UpdateNoticeFrame(benchmark::State& state) { frames<Update_Window>(state, hugeUpdate()); }
BENCHMARK(BM_UpdateNoticeFrame)->Unit(benchmark::kMicrosecond);

void BM_AboutWindowFrame(benchmark::State& state) {
  frames<AboutWindow>(state, kDataFolder, std::optional<UpdateInformation>(hugeUpdate()));
}
BENCHMARK(BM_AboutWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
