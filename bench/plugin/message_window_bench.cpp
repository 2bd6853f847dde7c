// The message window the plug-in opens for a custom-commands file it could read only in part
// or not at all, with files under the size limit that quote a megabyte: a member name of a
// million characters, and an unterminated string of a megabyte. One frame calls the window's
// draw as the host does, without an OpenGL context (the plug-in's own work and the host's
// recording of each string) and with one (the host's software rasterizer drawing every glyph
// too, as the simulator would). The opening (reading the file once and laying the message
// out) is timed apart.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/headless_host.h"
#include "plugin/custom_commands_file.h"
#include "ui/text_window.h"
#include "ui/window_opener.h"

namespace {
namespace fs = std::filesystem;

std::string const kMillion(1000000, 'n');

std::string fileText(int kind) {
  if (kind == 0) return "{\"" + kMillion + "\": 1, \"commands\": []}";
  return "{\"commands\": [{\"speech\": \"" + kMillion;
}
char const* const kKinds[] = {"member name of 1,000,000 characters", "unterminated string of 1 MB"};

struct ScratchFile {
  explicit ScratchFile(std::string const& text) {
    folder = fs::temp_directory_path() / ("aerolocution-message-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(path(), std::ios::binary) << text;
  }
  ~ScratchFile() { fs::remove_all(folder); }
  fs::path path() const { return folder / custom_commands_file_name; }
  fs::path folder;
};

// The notice the plug-in shows for the file, read as at the start.
std::string noticeFor(int kind) {
  ScratchFile scratch(fileText(kind));
  CustomCommandsFile file(scratch.path());
  return file.load().notice;
}

void BM_MessageWindowFrame(benchmark::State& state) {
  int const kind = static_cast<int>(state.range(0));
  bool const rasterized = state.range(1) != 0;
  state.SetLabel(std::string(kKinds[kind]) + (rasterized ? ", drawn with OpenGL" : ", recorded only"));
  std::string const notice = noticeFor(kind);
  aerolocution::host::HeadlessHost host;
  if (rasterized && !host.makeGlCurrent()) state.SkipWithError("no OpenGL context");
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<TextWindow>(slot, std::string("Custom commands file read in part"), notice);
  auto const window = slot.lock();
  std::size_t longest = 0;
  for (auto _ : state) {
    host.graphics().strings.clear();
    window->draw();
  }
  for (auto const& drawn : host.graphics().strings) longest = std::max(longest, drawn.text.size());
  auto const shown = host.windows().front();
  state.counters["notice_bytes"] = static_cast<double>(notice.size());
  state.counters["longest_drawn_bytes"] = static_cast<double>(longest);
  state.counters["window_left_px"] = shown.left;
  state.counters["window_width_px"] = shown.right - shown.left;
  Window11Base::closeAllWindows();
}
BENCHMARK(BM_MessageWindowFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Reading the file once and opening its message: what the start pays for it, once.
void BM_ReadFileAndOpenMessage(benchmark::State& state) {
  int const kind = static_cast<int>(state.range(0));
  state.SetLabel(kKinds[kind]);
  aerolocution::host::HeadlessHost host;
  for (auto _ : state) {
    openUntrackedWindow<TextWindow>(std::string("Custom commands file read in part"), noticeFor(kind));
    Window11Base::closeAllWindows();
  }
}
BENCHMARK(BM_ReadFileAndOpenMessage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
