// The headless host: the simulator side of the plug-in interface on this machine, and the
// C++ API that tests and the host program drive it with. One host is current at a time; the
// host functions of the plug-in interface act on it.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aircraft_description.h"
#include "audio/virtual_audio.h"
#include "command_table.h"
#include "dataref_table.h"
#include "flight_loop_scheduler.h"
#include "frame_clock.h"
#include "graphics_recorder.h"
#include "menu_tree.h"
#include "plugin_context.h"
#include "plugin_loader.h"
#include "simulated_aircraft.h"
#include "window_registry.h"

namespace aerolocution::host {

struct HostOptions {
  std::filesystem::path root;  // the simulator folder; empty: no Log.txt, relative paths
  float frame_period = 1.0f / 60.0f;
  AircraftDescription aircraft;
  int xplane_version = 12000;
  int xplm_version = 400;
  // False: plug-ins open the machine's own sound devices instead of the virtual ones.
  bool virtual_audio = true;
};

// What one push-to-talk utterance brought: whether an answer was spoken, and its samples.
struct SpokenAnswer {
  bool answered = false;
  std::vector<std::int16_t> samples;
};

struct CommandCounts {
  int once = 0;
  int begin = 0;
  int end = 0;
  int holds = 0;
};

class HeadlessHost {
 public:
  explicit HeadlessHost(HostOptions options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // The host the plug-in interface acts on: the newest living host, or a default one.
  static HeadlessHost& current();

  // Frames: each advances the clock by the frame period, moves the simulated aircraft,
  // sends the continue phase of held commands and calls the flight loops that are due.
  void runFrames(int count = 1);
  // The same with a new frame period, kept for later frames too.
  void runFrames(int count, float frame_period);
  void runSeconds(double seconds);
  const FrameClock& clock() const { return clock_; }

  // Commands, as another plug-in would drive them. False for an unknown name.
  bool commandOnce(const std::string& name);
  bool pressCommand(const std::string& name);
  bool releaseCommand(const std::string& name);
  std::optional<CommandCounts> commandCounts(const std::string& name);
  const std::deque<CommandCall>& commandLog() const { return commands_.calls(); }
  void clearCommandLog() { commands_.clearCalls(); }
  // Command calls and the plug-ins' dataref writes, in the order they were made.
  const std::deque<LoggedCall>& callLog() const { return commands_.callLog(); }
  void defineCommand(const std::string& name, const std::string& description = "");
  void setCreateCommandFails(bool fails) { commands_.refuse_create = fails; }

  // Datarefs, read and written as another plug-in would. Empty or false for an unknown name.
  void defineDataref(const std::string& name, int types, int array_size = 0);
  int datarefTypes(const std::string& name);  // 0 when unknown
  std::optional<int> readInt(const std::string& name);
  std::optional<float> readFloat(const std::string& name);
  std::optional<double> readDouble(const std::string& name);
  std::optional<std::vector<int>> readInts(const std::string& name);
  std::optional<std::vector<float>> readFloats(const std::string& name);
  std::optional<std::string> readBytes(const std::string& name);
  bool writeInt(const std::string& name, int value);
  bool writeFloat(const std::string& name, float value);
  bool writeDouble(const std::string& name, double value);
  bool writeInts(const std::string& name, int offset, const std::vector<int>& values);
  bool writeFloats(const std::string& name, int offset, const std::vector<float>& values);
  bool writeBytes(const std::string& name, const std::string& bytes);

  // Menus.
  MenuSelection selectMenuItem(const std::string& path);
  std::optional<std::vector<MenuItemState>> menuItems(const std::string& path = "");
  std::optional<MenuItemState> menuItem(const std::string& path);

  // Messages from the simulator to every enabled plug-in, e.g. (102, 0): user aircraft loaded.
  void sendMessage(int message, intptr_t param);

  // The user aircraft.
  void setAircraftPath(const std::string& acf_path);
  void setAircraft(const AircraftDescription& description);
  SimulatedAircraft& aircraft() { return aircraft_; }

  // Plug-ins from files; the in-process plug-in is code linked into this process.
  LoadResult loadPlugin(const std::string& xpl_path);
  // <root>/Resources/plugins/<name>/lin_x64/<name>.xpl, where the simulator looks for it.
  std::string pluginPath(const std::string& name) const;
  LoadResult loadPluginNamed(const std::string& name) { return loadPlugin(pluginPath(name)); }
  std::vector<std::string> unloadPlugin(int id);
  PluginLoader& plugins() { return loader_; }
  void setInProcessPluginPath(const std::string& path) { loader_.setInProcessPath(path); }
  // Names what a plug-in has registered right now (accessors, handlers, loops, menus, windows).
  std::vector<std::string> registeredBy(int plugin_id);
  int reloadRequests() const { return reload_requests_; }

  // Sound: the virtual microphone and speaker that a plug-in exporting
  // AerolocutionSetAudioBackend is given before its start. Every frame the speaker plays as
  // much as a real one would in that time.
  audio::VirtualAudioBackend& audio() { return audio_; }
  // Everything the speaker played since the last call (speak() takes nothing away).
  std::vector<std::int16_t> takeSpokenSamples();
  // Speaks 16 kHz mono samples into the microphone while holding `push_to_talk`: presses it,
  // feeds one frame's worth of samples per frame, then a quarter second of silence, releases
  // it, and runs frames until the answer has been spoken (at most `wait_seconds` of wall-clock
  // time for the recognition, which runs on the plug-in's own threads). False in `answered`
  // when nothing was said back; empty when the command does not exist.
  std::optional<SpokenAnswer> speak(const std::vector<std::int16_t>& samples, const std::string& push_to_talk,
                                    double wait_seconds = 20.0);
  // The same without push-to-talk, then a second of silence: only a wake word at the start
  // of `samples` makes the plug-in capture and answer.
  SpokenAnswer listen(const std::vector<std::int16_t>& samples, double wait_seconds = 20.0);

  // Windows and drawing. Drawing makes the host's OpenGL context current, clears the
  // screen and calls the draw callback of every visible window.
  std::vector<WindowState> windows() const { return windows_.list(); }
  void drawWindows();
  // The offscreen OpenGL context made current on this thread (the host does so before a
  // plug-in starts); false when none can be built.
  bool makeGlCurrent();
  // Writes the screen as a PNG file and, beside it as <png_path>.txt, the text the last
  // drawWindows drew (window titles too), one "x y text" line per string.
  bool saveScreenshot(const std::string& png_path, std::string& error);
  // A screen pixel after drawing (x right, y up): red, green, blue, alpha.
  std::array<std::uint8_t, 4> pixel(int x, int y);
  // Input as the pilot gives it, delivered to one window's callbacks.
  int mouseClick(XPLMWindowID window, int x, int y, int status);
  // Down (1) then up (3) at the same point; returns what the down returned.
  int click(XPLMWindowID window, int x, int y);
  int cursorAt(XPLMWindowID window, int x, int y);
  int mouseWheel(XPLMWindowID window, int x, int y, int wheel, int clicks);
  // A key to the window with keyboard focus; false when no window has it.
  bool keyPress(char key, int flags, char virtual_key);
  // Down (flag 8) then up (flag 16) of a key; `flags` adds Shift (1) or Control (4).
  bool typeKey(char key, char virtual_key, int flags = 0);
  GraphicsRecorder& graphics() { return graphics_; }

  // The log, as written since the host was built.
  std::string log() const;
  // Runs frames until the log holds `text` (work on the plug-in's own threads finishes in
  // wall-clock time), at most `wait_seconds`; false when it never came.
  bool awaitLog(const std::string& text, double wait_seconds);
  bool featureEnabled(const std::string& name) const { return features_.count(name) != 0; }

  // Paths the host reports.
  std::string systemPath() const;
  std::string prefsPath() const;
  const HostOptions& options() const { return options_; }

  // For the plug-in interface layer.
  DatarefTable& datarefs() { return datarefs_; }
  CommandTable& commands() { return commands_; }
  FlightLoopScheduler& loops() { return loops_; }
  MenuTree& menus() { return menus_; }
  WindowRegistry& windowRegistry() { return windows_; }
  PluginContext& context() { return context_; }
  void debugString(const char* text);
  void setFeature(const std::string& name, bool enabled);
  void requestReload();
  // Removes everything a plug-in registered and names it.
  std::vector<std::string> removeEverythingOf(int plugin_id);

 private:
  struct DefaultTag {};
  HeadlessHost(HostOptions options, DefaultTag);
  void finishTopLevelCall();
  void playSpeakerForFrame();
  // One frame's worth of samples per frame, then `trailing_silence` samples of silence.
  void feedMicrophone(const std::vector<std::int16_t>& samples, std::size_t trailing_silence);
  // Runs frames until the speaker has played what followed `spoken_before`, or until
  // `wait_seconds` have passed.
  SpokenAnswer awaitAnswer(std::size_t spoken_before, double wait_seconds);
  void defineViewDatarefs();
  // Test API calls act as another plug-in would, through the interface's own rules.
  PluginCallScope asTestDriver() { return PluginCallScope(context_, kTestDriverId); }
  Dataref* lookup(const std::string& name);

  HostOptions options_;
  FrameClock clock_;
  PluginContext context_;
  DatarefTable datarefs_{context_};
  CommandTable commands_{context_, clock_};
  FlightLoopScheduler loops_{context_, clock_};
  MenuTree menus_{context_};
  WindowRegistry windows_{context_};
  GraphicsRecorder graphics_;
  SimulatedAircraft aircraft_;
  audio::VirtualAudioBackend audio_;  // outlives every plug-in, which the loader unloads first
  double speaker_due_ = 0;            // samples the speaker may still play in this frame
  std::vector<std::int16_t> spoken_;
  PluginLoader loader_{*this};
  std::set<std::string> features_;

  mutable std::mutex log_mutex_;  // the plug-in's worker threads log too
  std::string log_;
  std::ofstream log_file_;

  bool reload_pending_ = false;
  int reload_requests_ = 0;
  bool installed_ = false;
  HeadlessHost* previous_ = nullptr;
};

}  // namespace aerolocution::host
