// A timing run of the real plug-in in the headless host: how long its start keeps the
// simulator's main thread, the longest and the median frame after it (the windows drawn every
// frame, as the simulator does), how long its stop takes after the last frame (with few frames,
// while the custom commands' grammar is still being built), and the process's resident memory
// before and after loading.
// Inputs go into a simulator folder of the run's own, so hostile files can be timed:
//   plugin_timing [--prefs FILE]... [--profile FILE]... [--acf FILE] [--menu PATH]...
//                 [--frames N] [--runs N]
// --prefs copies a file into the preferences folder under its own name, --profile into the
// profile folder; --menu selects a menu item after the first frame ("Aerolocution/Edit custom
// commands..."). Each of --runs starts a fresh host on a fresh folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "../../tests/support/temporary_folder.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
  std::vector<fs::path> prefs;
  std::vector<fs::path> profiles;
  fs::path acf = fs::path(AEROLOCUTION_FIXTURES) / "aircraft" / "trainer" / "Trainer.acf";
  std::vector<std::string> menus;
  int frames = 120;
  int runs = 3;
};

struct RunFigures {
  double startMs = 0;
  double firstFrameMs = 0;
  double maxFrameMs = 0;
  double medianFrameMs = 0;
  double stopMs = 0;
  long rssBeforeKb = 0;
  long rssAfterKb = 0;
  std::string failure;
};

long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The simulator folder the host expects: the plug-in file and its data folder in place.
void layOutSimulator(fs::path const& root, Options const& options) {
  fs::path const plugin = root / "Resources" / "plugins" / "Aerolocution";
  fs::create_directories(plugin / "lin_x64");
  fs::create_symlink(AEROLOCUTION_PLUGIN_XPL, plugin / "lin_x64" / "Aerolocution.xpl");
  fs::path const data = plugin / "data";
  fs::create_directories(data / "profiles");
  for (fs::directory_entry const& item : fs::directory_iterator(AEROLOCUTION_DATA_DIR))
    if (item.path().filename() != "profiles") fs::create_symlink(item.path(), data / item.path().filename());
  for (fs::path const& profile : options.profiles) fs::copy_file(profile, data / "profiles" / profile.filename());
  fs::path const prefs = root / "Output" / "preferences";
  fs::create_directories(prefs);
  for (fs::path const& file : options.prefs) fs::copy_file(file, prefs / file.filename());
}

RunFigures timeOneRun(Options const& options) {
  RunFigures figures;
  TemporaryFolder root("aerolocution-timing");
  layOutSimulator(root.path(), options);
  aerolocution::host::HostOptions hostOptions;
  hostOptions.root = root.path();
  hostOptions.aircraft.acf_path = options.acf.string();
  aerolocution::host::HeadlessHost host(hostOptions);

  figures.rssBeforeKb = residentKb();
  auto const start = Clock::now();
  auto const loaded = host.loadPluginNamed("Aerolocution");
  figures.startMs = msSince(start);
  if (!loaded) {
    figures.failure = loaded.error;
    return figures;
  }
  host.sendMessage(102, 0);  // the user's aircraft is loaded

  std::vector<double> frameMs;
  for (int frame = 0; frame < options.frames; ++frame) {
    auto const frameStart = Clock::now();
    host.runFrames(1);
    host.drawWindows();
    frameMs.push_back(msSince(frameStart));
    if (frame == 0)
      for (std::string const& menu : options.menus) host.selectMenuItem(menu);
  }
  figures.rssAfterKb = residentKb();
  auto const stopStart = Clock::now();
  host.unloadPlugin(loaded.id);
  figures.stopMs = msSince(stopStart);
  figures.firstFrameMs = frameMs.empty() ? 0 : frameMs.front();
  if (!frameMs.empty()) {
    figures.maxFrameMs = *std::max_element(frameMs.begin(), frameMs.end());
    std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
    figures.medianFrameMs = frameMs[frameMs.size() / 2];
  }
  return figures;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string const flag = argv[i];
    if (i + 1 >= argc) return false;
    std::string const value = argv[++i];
    if (flag == "--prefs") options.prefs.emplace_back(value);
    else if (flag == "--profile") options.profiles.emplace_back(value);
    else if (flag == "--acf") options.acf = value;
    else if (flag == "--menu") options.menus.push_back(value);
    else if (flag == "--frames") options.frames = std::max(1, std::stoi(value));
    else if (flag == "--runs") options.runs = std::max(1, std::stoi(value));
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << "usage: plugin_timing [--prefs FILE]... [--profile FILE]... [--acf FILE] [--menu PATH]... "
                 "[--frames N] [--runs N]\n";
    return 2;
  }
  std::printf("run  start_ms  first_frame_ms  max_frame_ms  median_frame_ms  stop_ms  rss_before_mb  rss_after_mb\n");
  for (int run = 1; run <= options.runs; ++run) {
    RunFigures const figures = timeOneRun(options);
    if (!figures.failure.empty()) {
      std::printf("%d  start failed: %s\n", run, figures.failure.c_str());
      continue;
    }
    std::printf("%d  %.1f  %.1f  %.1f  %.2f  %.1f  %.1f  %.1f\n", run, figures.startMs, figures.firstFrameMs,
                figures.maxFrameMs, figures.medianFrameMs, figures.stopMs, figures.rssBeforeKb / 1024.0,
                figures.rssAfterKb / 1024.0);
  }
  return 0;
}
