// "aerolocution-host run": loads a plug-in and an aircraft, runs frames, follows a script
// and prints the log, the command calls and what changed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/commands/subcommands.h"
#include "host/headless_host.h"
#include "host/run_script.h"
#include "host/wav_samples.h"
#include "xplm/XPLMPlugin.h"

namespace aerolocution::host {
namespace {

namespace fs = std::filesystem;

// Status 4 covers 1 and 3 together; for example, two failed steps plus one leftover registration
// give 4.
constexpr int kExitOk = 0;
constexpr int kExitExpectationFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitLeftRegistered = 3;
constexpr int kExitFailedAndLeftRegistered = 4;

const char* const kUsage =
    "usage: aerolocution-host run --plugin <file.xpl> [options]\n"
    "\n"
    "Loads the plug-in, sends it the user aircraft's \"loaded\" message, follows the script,\n"
    "runs the extra frames, stops the plug-in and prints the log, the command calls, the\n"
    "datarefs that changed and anything the plug-in left registered.\n"
    "\n"
    "options:\n"
    "  --plugin <file>        the plug-in, normally <root>/Resources/plugins/<Name>/lin_x64/<Name>.xpl\n"
    "  --root <folder>        the simulator folder (default: worked out from the plug-in's path)\n"
    "  --aircraft <file.acf>  the user aircraft's file\n"
    "  --facts <file>         aircraft facts, lines of \"key value\" (engines, flap_detents, ...)\n"
    "  --script <file>        steps, one per line:\n"
    "                           press|release|once <command>\n"
    "                           wait <n> frames | wait <seconds> s\n"
    "                           select <menu path>       e.g. Aerolocution/Voice speed/Fast\n"
    "                           message <number> [<parameter>]\n"
    "                           set|expect <dataref>[<index>] <value>\n"
    "                           speak <file.wav>         16 kHz mono, spoken with push-to-talk held;\n"
    "                                                    a relative path is taken from the script's folder\n"
    "                           screenshot <file.png>    the screen, and the text drawn on it in <file.png>.txt\n"
    "                           windows                  print every window's title, visibility and frame\n"
    "                           click <title> <x> <y>    a click in the window's own coordinates\n"
    "                           key <title> <text>       typed into the focused window; <enter>, <tab>,\n"
    "                                                    <backspace>, <escape> name those keys\n"
    "                                                    (a title with spaces goes in double quotes)\n"
    "  --frames <n>           frames to run after the script (default 60 without a script, else 0)\n"
    "  --frame-period <s>     simulator seconds per frame (default 1/60)\n"
    "  --speaker <file.wav>   write everything the virtual speaker played\n"
    "\n"
    "Integer datarefs are expected exactly, float ones within a relative 1e-4. The call log\n"
    "lists the command calls and the plug-in's dataref writes in the order they were made.\n"
    "\n"
    "exit status: 0 success, 1 an expectation failed, 2 usage or loading error, 3 the plug-in\n"
    "left something registered after its stop, 4 both 1 and 3.\n";

struct RunOptions {
  std::string plugin;
  std::string root;
  std::string aircraft;
  std::string facts;
  std::string script;
  std::string speaker;
  // -1 means --frames was not given; the default is chosen once it is known whether there is a
  // script.
  int frames = -1;
  float frame_period = 1.0f / 60.0f;
};

int usageError(const std::string& message) {
  std::fprintf(stderr, "aerolocution-host run: %s\n\n%s", message.c_str(), kUsage);
  return kExitUsage;
}

// <root>/Resources/plugins/<Name>/lin_x64/<Name>.xpl -> <root>
std::string rootFromPluginPath(const std::string& plugin) {
  // Made absolute and lexically normalized, so a relative path or ".." resolves without touching
  // the disk. Tracing /sim/Resources/plugins/Voice/lin_x64/Voice.xpl: lin_x64 is stepped over,
  // plugins becomes /sim/Resources/plugins, and the result is /sim. A plug-in lying directly in
  // /sim/Resources/plugins/Voice also gives /sim.
  const fs::path file = fs::absolute(plugin).lexically_normal();
  fs::path dir = file.parent_path();
  if (dir.filename() == "lin_x64" || dir.filename() == "64") dir = dir.parent_path();
  const fs::path plugins = dir.parent_path();
  // Any other layout gives an empty string, which the caller turns into a request for --root.
  if (plugins.filename() != "plugins" || plugins.parent_path().filename() != "Resources") return "";
  return plugins.parent_path().parent_path().string();
}

}  // namespace

int runSubcommand(int argc, char** argv) {
  RunOptions o;
  // Every option takes a value, and help is recognized only where an option name is expected: in
  // "--script --help" the script is named "--help".
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
    // This is checked before the name, so a trailing unknown option is reported as a missing value
    // rather than an unknown option.
    if (i + 1 >= argc) return usageError("missing value after " + arg);
    const std::string value = argv[++i];
    if (arg == "--plugin") o.plugin = value;
    else if (arg == "--root") o.root = value;
    else if (arg == "--aircraft") o.aircraft = value;
    else if (arg == "--facts") o.facts = value;
    else if (arg == "--script") o.script = value;
    else if (arg == "--speaker") o.speaker = value;
    else if (arg == "--frames") {
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      // Trailing characters such as "12x" are rejected because end stops at the x. Accepted counts
      // run from 0 to 100000000.
      if (!end || *end || n < 0 || n > 100000000) return usageError("bad --frames value");
      o.frames = static_cast<int>(n);
    } else if (arg == "--frame-period") {
      char* end = nullptr;
      const float p = std::strtof(value.c_str(), &end);
      // Written as !(p > 0) so that NaN fails along with zero and negative values.
      if (!end || *end || !(p > 0.0f) || p > 10.0f) return usageError("bad --frame-period value");
      o.frame_period = p;
    } else {
      return usageError("unknown option " + arg);
    }
  }
  if (o.plugin.empty()) return usageError("--plugin is required");
  if (o.root.empty()) o.root = rootFromPluginPath(o.plugin);
  if (o.root.empty()) return usageError("cannot tell the simulator folder from the plug-in's path; give --root");

  HostOptions options;
  options.root = o.root;
  options.frame_period = o.frame_period;
  // Problems with the facts file exit with status 2, like usage mistakes.
  if (!o.facts.empty()) {
    std::ifstream in(o.facts);
    std::string error;
    if (!in) return usageError("cannot read facts file \"" + o.facts + "\"");
    if (!readAircraftDescription(in, options.aircraft, error)) return usageError(o.facts + ": " + error);
  }
  if (!o.aircraft.empty()) options.aircraft.acf_path = fs::absolute(o.aircraft).lexically_normal().string();

  std::vector<ScriptStep> steps;
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    std::string error;
    if (!in) return usageError("cannot read script \"" + o.script + "\"");
    if (!parseScript(in, steps, error)) return usageError(o.script + ": " + error);
    // Speak and listen paths are resolved against the script's absolute folder: "speak hi.wav" in
    // tests/a.script becomes <current folder>/tests/hi.wav.
    const fs::path script_folder = fs::absolute(o.script).parent_path();
    for (auto& step : steps)
      if ((step.kind == ScriptStep::Kind::Speak || step.kind == ScriptStep::Kind::Listen) &&
          fs::path(step.target).is_relative())
        step.target = (script_folder / step.target).string();
  }
  // An explicit --frames 0 overrides both defaults.
  const int extra_frames = o.frames >= 0 ? o.frames : (steps.empty() ? 60 : 0);

  HeadlessHost host(options);
  // Taken before loading, so datarefs the plug-in creates show up as (new).
  const auto before = snapshotDatarefs(host);
  LoadResult loaded = host.loadPlugin(o.plugin);
  if (!loaded) {
    // The log gathered during the failed load is printed before the error.
    std::printf("== log\n%s", host.log().c_str());
    std::fprintf(stderr, "aerolocution-host run: %s\n", loaded.error.c_str());
    return kExitUsage;
  }
  host.sendMessage(XPLM_MSG_PLANE_LOADED, 0);

  int failures = 0;
  std::vector<std::string> failure_lines;
  // Every step runs even after a failure; each failure keeps its script line for the summary.
  for (const auto& step : steps) {
    const StepResult result = runStep(host, step);
    if (!result.output.empty()) std::printf("== windows at line %d\n%s", step.line, result.output.c_str());
    if (!result.ok) {
      ++failures;
      failure_lines.push_back("line " + std::to_string(step.line) + ": " + result.message);
    }
  }
  host.runFrames(extra_frames);

  // The snapshot and the spoken samples are both taken while the plug-ins are still loaded.
  const auto after = snapshotDatarefs(host);
  const auto spoken = host.takeSpokenSamples();
  // The plug-in may have been reloaded under a new id.
  std::vector<std::string> leftovers;
  for (int id : host.plugins().loadedIds())
    for (auto& item : host.unloadPlugin(id)) leftovers.push_back(item);

  std::printf("== log\n%s", host.log().c_str());
  std::printf("== command calls and dataref writes\n");
  for (const auto& call : host.callLog()) std::printf("frame %lld %s\n", call.frame, call.what.c_str());
  std::printf("== changed datarefs\n");
  // Only names present after the run are compared, so a dataref that disappeared is not listed.
  for (const auto& [name, value] : after) {
    auto it = before.find(name);
    if (it == before.end()) std::printf("%s: (new) %s\n", name.c_str(), value.c_str());
    else if (it->second != value) std::printf("%s: %s -> %s\n", name.c_str(), it->second.c_str(), value.c_str());
  }
  // The seconds figure assumes 16000 samples per second.
  std::printf("== spoken\n%zu samples, %.2f s\n", spoken.size(), spoken.size() / 16000.0);
  // A failed write only prints a warning; it does not change the exit status.
  if (!o.speaker.empty() && !writeWavSamples(o.speaker, spoken))
    std::fprintf(stderr, "aerolocution-host run: cannot write \"%s\"\n", o.speaker.c_str());
  std::printf("== left registered after stop\n");
  if (leftovers.empty()) std::printf("nothing\n");
  for (const auto& item : leftovers) std::printf("%s\n", item.c_str());
  std::printf("== result\n%lld frames, %.3f s; %zu steps, %d failed\n", host.clock().frame, host.clock().elapsed,
              steps.size(), failures);
  for (const auto& line : failure_lines) std::printf("FAILED %s\n", line.c_str());
  // Failures decide between 1 and 4, leftovers between 0 and 3, or between 1 and 4 when steps
  // failed.
  if (failures) return leftovers.empty() ? kExitExpectationFailed : kExitFailedAndLeftRegistered;
  return leftovers.empty() ? kExitOk : kExitLeftRegistered;
}

}  // namespace aerolocution::host
