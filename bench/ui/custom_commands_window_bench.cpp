// A frame of the custom-commands list window, empty and with the most tiny records a
// custom-commands file of the size limit holds: the frame must not grow with the list.
#include <benchmark/benchmark.h>

#include "host/headless_host.h"
#include "ui/custom_commands_window.h"
#include "xplm/XPLMDisplay.h"

namespace {

// A plug-in that can say every word and keeps what it is given.
class EveryWordStore : public CustomCommandsStore {
 public:
  Records const& customCommandList() const override { return records; }
  bool canSay(std::string const&) const override { return true; }
  void saveCustomCommands(Records saved) override { records = std::move(saved); }

  Records records;
};

// The list window open on `count` records of a one-letter phrase (29,126 of them fill a file
// of 1 MiB), in a host with its OpenGL context current.
class OpenList {
 public:
  explicit OpenList(long count) {
    for (long i = 0; i < count; ++i)
      store.records.push_back(std::make_shared<CustomCommandRecord>(CustomCommandRecord{"A", "a"}));
    window = std::make_shared<CustomCommandsWindow>(store);
    window->self = window;
  }
  ~OpenList() { window->self.reset(); }

  aerolocution::host::HeadlessHost host;
  bool const gl = host.makeGlCurrent();
  EveryWordStore store;
  std::shared_ptr<CustomCommandsWindow> window;
};

// The window's own share of a frame: its layout and drawing, and the cursor over its middle,
// as the host reports it every frame.
void BM_ListWindowFrame(benchmark::State& state) {
  OpenList list(state.range(0));
  if (!list.gl) return state.SkipWithError("no OpenGL context");
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(list.window->window, &left, &top, &right, &bottom);
  for (auto _ : state) {
    list.window->draw();
    list.window->handleCursor((left + right) / 2, (top + bottom) / 2);
  }
}
BENCHMARK(BM_ListWindowFrame)->Arg(0)->Arg(29126)->Unit(benchmark::kMillisecond);

// A whole frame of the host with the window open (the host's clearing of its screen included).
void BM_HostFrameWithListWindow(benchmark::State& state) {
  OpenList list(state.range(0));
  if (!list.gl) return state.SkipWithError("no OpenGL context");
  for (auto _ : state) list.host.drawWindows();
}
BENCHMARK(BM_HostFrameWithListWindow)->Arg(0)->Arg(29126)->Unit(benchmark::kMillisecond);

// The list built whole, as when the window opens: once, as the file is read once.
void BM_ListWindowBuild(benchmark::State& state) {
  OpenList list(state.range(0));
  if (!list.gl) return state.SkipWithError("no OpenGL context");
  for (auto _ : state) list.window->makeWidgets();
}
BENCHMARK(BM_ListWindowBuild)->Arg(29126)->Unit(benchmark::kMillisecond);

// An edit saved into the list, and the frame after it: the frame of a click.
void BM_ListWindowEditAndFrame(benchmark::State& state) {
  OpenList list(state.range(0));
  if (!list.gl) return state.SkipWithError("no OpenGL context");
  auto const edited = std::make_shared<CustomCommandRecord>(CustomCommandRecord{"B", "b"});
  for (auto _ : state) {
    list.window->replace(list.window->workingList[0], edited);
    list.window->draw();
  }
}
BENCHMARK(BM_ListWindowEditAndFrame)->Arg(29126)->Unit(benchmark::kMillisecond);

}  // namespace
