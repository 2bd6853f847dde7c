/*
 * Runs plug-ins without a simulator. The host owns the frame clock, datarefs, commands, flight
 * loops, menus, windows, audio and a plug-in loader, and drives them frame by frame. Each
 * test-facing action runs its work, under a test-driver scope where one is taken, and then calls
 * finishTopLevelCall. That call flushes the log and carries out a reload requested during the
 * action, once no plug-in call is on the stack. The speech helpers feed one frame's worth of
 * microphone audio per frame, then wait in wall-clock time for the speaker to play an answer.
 * current() reaches the most recently installed host, and each host remembers the one before it.
 */
#include "headless_host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "offscreen_gl.h"
#include "screenshot.h"
#include "window_frame.h"
#include "xplm/XPLMGraphics.h"

namespace aerolocution::host {
namespace {

// Set by the installing constructor and restored by its destructor.
HeadlessHost* installed_host = nullptr;

template <class Vector>
void append(Vector& to, const Vector& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// This constructor does not install the host, so current() can build its fallback with it. With a
// root, the preferences folder is created, its errors are ignored, and Log.txt is emptied for this
// host.
HeadlessHost::HeadlessHost(HostOptions options, DefaultTag)
    : options_(std::move(options)), aircraft_(datarefs_, commands_, clock_, options_.aircraft) {
  clock_.frame_period = options_.frame_period;
  aircraft_.setSimulatorVersion(options_.xplane_version);
  if (!options_.root.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(options_.root / "Output" / "preferences", ignored);
    log_file_.open(options_.root / "Log.txt", std::ios::out | std::ios::trunc);
  }
  defineViewDatarefs();
}

// The view the host draws windows with: window coordinates on the whole screen, so a
// point projects onto the pixel of the same coordinates.
void HeadlessHost::defineViewDatarefs() {
  const float w = WindowRegistry::kScreenWidth;
  const float h = WindowRegistry::kScreenHeight;
  Dataref& modelview = datarefs_.at(datarefs_.define("sim/graphics/view/modelview_matrix", xplmType_FloatArray, 16));
  // The identity matrix: window coordinates pass through unchanged.
  modelview.floats = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Dataref& projection = datarefs_.at(datarefs_.define("sim/graphics/view/projection_matrix", xplmType_FloatArray, 16));
  // Column-major, as OpenGL keeps it: the orthographic projection of the screen.
  projection.floats = {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  Dataref& viewport = datarefs_.at(datarefs_.define("sim/graphics/view/viewport", xplmType_IntArray, 4));
  viewport.ints = {0, 0, WindowRegistry::kScreenWidth, WindowRegistry::kScreenHeight};
}

// The host pushes itself on top of whichever host was installed before it.
HeadlessHost::HeadlessHost(HostOptions options) : HeadlessHost(std::move(options), DefaultTag{}) {
  previous_ = installed_host;
  installed_host = this;
  installed_ = true;
}

HeadlessHost::~HeadlessHost() {
  // Plug-ins are unloaded while this host is still installed, so anything they do while stopping
  // reaches this host through current().
  loader_.unloadAll();
  // The previous host is restored only if this one is still on top, so a later host that is still
  // installed keeps its place.
  if (installed_ && installed_host == this) installed_host = previous_;
}

HeadlessHost& HeadlessHost::current() {
  if (installed_host) return *installed_host;
  // Plug-in code linked into a test asks for versions during static initialisation, before
  // any test has built a host; it never goes away, as the simulator would not either.
  static HeadlessHost* fallback = new HeadlessHost(HostOptions{}, DefaultTag{});
  return *fallback;
}

void HeadlessHost::finishTopLevelCall() {
  // A plug-in callback is still running, so the flush and any reload wait until the outermost call
  // returns.
  if (context_.depth() > 0) return;
  if (log_file_.is_open()) {
    std::lock_guard lock(log_mutex_);
    log_file_.flush();
  }
  if (reload_pending_) {
    // The flag is cleared before the reload, so a request made during the reload is handled at the
    // next top-level call.
    reload_pending_ = false;
    makeGlCurrent();
    loader_.reloadAll();
  }
}

void HeadlessHost::runFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock advances first, so the flight loops see the new frame and elapsed time.
    clock_.elapsed += clock_.frame_period;
    ++clock_.frame;
    aircraft_.update(clock_.frame_period);
    commands_.continueHeld();
    loops_.runFrame();
    finishTopLevelCall();
    playSpeakerForFrame();
  }
}

void HeadlessHost::playSpeakerForFrame() {
  constexpr double kBufferSamples = 1024;  // what the plug-in's speaker puts in one buffer
  // Samples owed to the speaker pile up across frames and are paid out in whole buffers of 1024.
  speaker_due_ += clock_.frame_period * audio::kSampleRate;
  const auto due = static_cast<std::size_t>(speaker_due_ / kBufferSamples);
  if (due > 0) {
    const std::size_t played = audio_.playSpeaker(due);
    // If 2500 samples are owed, 2 buffers are due; when both play, 452 samples carry over. If the
    // speaker plays fewer buffers than are due, the debt drops to 0 rather than bursting later.
    speaker_due_ = played < due ? 0 : speaker_due_ - due * kBufferSamples;
  }
  auto samples = audio_.takePlayedSamples();
  spoken_.insert(spoken_.end(), samples.begin(), samples.end());
}

std::vector<std::int16_t> HeadlessHost::takeSpokenSamples() { return std::exchange(spoken_, {}); }

std::optional<SpokenAnswer> HeadlessHost::speak(const std::vector<std::int16_t>& samples,
                                                const std::string& push_to_talk, double wait_seconds) {
  // Returns nullopt when no command has that name.
  if (!pressCommand(push_to_talk)) return std::nullopt;
  // The answer holds only the samples played after this point.
  const std::size_t spoken_before = spoken_.size();
  // A quarter second of silence follows the speech, and push-to-talk is released after it.
  feedMicrophone(samples, audio::kSampleRate / 4);
  releaseCommand(push_to_talk);
  return awaitAnswer(spoken_before, wait_seconds);
}

SpokenAnswer HeadlessHost::listen(const std::vector<std::int16_t>& samples, double wait_seconds) {
  // Without push-to-talk only the voice detector ends the capture: give it a second of quiet.
  const std::size_t spoken_before = spoken_.size();
  feedMicrophone(samples, audio::kSampleRate);
  return awaitAnswer(spoken_before, wait_seconds);
}

void HeadlessHost::feedMicrophone(const std::vector<std::int16_t>& samples, std::size_t trailing_silence) {
  // The number of samples in one frame period, truncated and never less than 1.
  const auto per_frame = std::max<std::size_t>(1, static_cast<std::size_t>(clock_.frame_period * audio::kSampleRate));
  std::vector<std::int16_t> utterance = samples;
  utterance.resize(utterance.size() + trailing_silence, 0);
  // Each chunk is followed by one frame, so the microphone receives audio at the pace of the
  // simulated clock.
  for (std::size_t at = 0; at < utterance.size(); at += per_frame) {
    const auto end = std::min(utterance.size(), at + per_frame);
    audio_.feedMicrophone(std::vector<std::int16_t>(utterance.begin() + at, utterance.begin() + end));
    runFrames(1);
  }
}

// Returns true at once if the text is already in the log, even with no wait. Each poll runs one
// frame and sleeps 2 ms so that plug-in threads get time to work.
bool HeadlessHost::awaitLog(const std::string& text, double wait_seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait_seconds);
  for (;;) {
    if (log().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

SpokenAnswer HeadlessHost::awaitAnswer(std::size_t spoken_before, double wait_seconds) {
  // Recognition runs on the plug-in's threads, in wall-clock time: run frames until the
  // speaker starts, then until it has played everything it was given.
  SpokenAnswer answer;
  // Both waiting phases share this one deadline, so a slow start leaves less time for the answer
  // itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait_seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    runFrames(1);
    if (spoken_.size() > spoken_before || audio_.speakerRunning()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The answer reaches the speaker in pieces as it is synthesized: it is over once the
  // speaker has had nothing to play for half a second of wall-clock time.
  const auto kQuiet = std::chrono::milliseconds(500);
  auto quiet_since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < deadline) {
    runFrames(1);
    const auto now = std::chrono::steady_clock::now();
    if (!audio_.queuedSpeakerBuffers().empty() || audio_.speakerRunning()) {
      quiet_since = now;
    } else if (now - quiet_since >= kQuiet) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  answer.samples.assign(spoken_.begin() + static_cast<std::ptrdiff_t>(spoken_before), spoken_.end());
  // When the deadline passes before the speaker starts, the samples are empty and answered is
  // false.
  answer.answered = !answer.samples.empty();
  return answer;
}

void HeadlessHost::runFrames(int count, float frame_period) {
  // A period of zero or less keeps the current one.
  if (frame_period > 0.0f) clock_.frame_period = frame_period;
  runFrames(count);
}

void HeadlessHost::runSeconds(double seconds) {
  // For 1.0 s at 1/60 s, the quotient can land just above 60, and without the 1e-6 it would round
  // up to 61 frames.
  runFrames(static_cast<int>(std::ceil(seconds / clock_.frame_period - 1e-6)));
}

// Returns false for an unknown name.
bool HeadlessHost::commandOnce(const std::string& name) {
  const int id = commands_.find(name);
  if (id == 0) return false;
  {
    // The scope closes before finishTopLevelCall, so the depth is back to 0 and a requested reload
    // can run.
    PluginCallScope scope = asTestDriver();
    commands_.once(commands_.at(id));
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::pressCommand(const std::string& name) {
  const int id = commands_.find(name);
  if (id == 0) return false;
  {
    PluginCallScope scope = asTestDriver();
    commands_.begin(commands_.at(id));
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::releaseCommand(const std::string& name) {
  const int id = commands_.find(name);
  if (id == 0) return false;
  {
    PluginCallScope scope = asTestDriver();
    commands_.end(commands_.at(id));
  }
  finishTopLevelCall();
  return true;
}

std::optional<CommandCounts> HeadlessHost::commandCounts(const std::string& name) {
  const int id = commands_.find(name);
  if (id == 0) return std::nullopt;
  // Returns a copy of the counters, taken at the time of the call.
  const Command& c = commands_.at(id);
  return CommandCounts{c.once_count, c.begin_count, c.end_count, c.holds};
}

void HeadlessHost::defineCommand(const std::string& name, const std::string& description) {
  commands_.define(name, description);
}

void HeadlessHost::defineDataref(const std::string& name, int types, int array_size) {
  datarefs_.define(name, types, array_size);
}

Dataref* HeadlessHost::lookup(const std::string& name) {
  const int id = datarefs_.find(name);
  // find gives 0 for unknown or dead datarefs, and this returns null for them.
  return id == 0 ? nullptr : &datarefs_.at(id);
}

int HeadlessHost::datarefTypes(const std::string& name) {
  Dataref* d = lookup(name);
  // Returns 0 for a dataref that is not known.
  return d ? d->types : 0;
}


// The reads only run the accessors under the test driver; they do not call finishTopLevelCall.
std::optional<int> HeadlessHost::readInt(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  return datarefs_.getInt(*d);
}

std::optional<float> HeadlessHost::readFloat(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  return datarefs_.getFloat(*d);
}

std::optional<double> HeadlessHost::readDouble(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  return datarefs_.getDouble(*d);
}

std::optional<std::vector<int>> HeadlessHost::readInts(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  // Two passes: a call with null and max 0 gives the length, a second call fills the vector, and
  // the vector is then cut to what that second call returned.
  std::vector<int> values(static_cast<size_t>(std::max(0, datarefs_.getInts(*d, nullptr, 0, 0))));
  values.resize(static_cast<size_t>(std::max(0, datarefs_.getInts(*d, values.data(), 0, static_cast<int>(values.size())))));
  return values;
}

std::optional<std::vector<float>> HeadlessHost::readFloats(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  std::vector<float> values(static_cast<size_t>(std::max(0, datarefs_.getFloats(*d, nullptr, 0, 0))));
  values.resize(static_cast<size_t>(std::max(0, datarefs_.getFloats(*d, values.data(), 0, static_cast<int>(values.size())))));
  return values;
}

std::optional<std::string> HeadlessHost::readBytes(const std::string& name) {
  Dataref* d = lookup(name);
  if (!d) return std::nullopt;
  PluginCallScope scope = asTestDriver();
  // Bytes are sized the same way, in two passes.
  std::string bytes(static_cast<size_t>(std::max(0, datarefs_.getBytes(*d, nullptr, 0, 0))), '\0');
  bytes.resize(static_cast<size_t>(std::max(0, datarefs_.getBytes(*d, bytes.data(), 0, static_cast<int>(bytes.size())))));
  return bytes;
}

bool HeadlessHost::writeInt(const std::string& name, int value) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setInt(*d, value);
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::writeFloat(const std::string& name, float value) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setFloat(*d, value);
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::writeDouble(const std::string& name, double value) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setDouble(*d, value);
  }
  finishTopLevelCall();
  return true;
}

// The array writes start at the given offset, while writeBytes always starts at 0.
bool HeadlessHost::writeInts(const std::string& name, int offset, const std::vector<int>& values) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setInts(*d, values.data(), offset, static_cast<int>(values.size()));
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::writeFloats(const std::string& name, int offset, const std::vector<float>& values) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setFloats(*d, values.data(), offset, static_cast<int>(values.size()));
  }
  finishTopLevelCall();
  return true;
}

bool HeadlessHost::writeBytes(const std::string& name, const std::string& bytes) {
  Dataref* d = lookup(name);
  if (!d) return false;
  {
    PluginCallScope scope = asTestDriver();
    datarefs_.setBytes(*d, bytes.data(), 0, static_cast<int>(bytes.size()));
  }
  finishTopLevelCall();
  return true;
}

MenuSelection HeadlessHost::selectMenuItem(const std::string& path) {
  const MenuSelection result = menus_.select(path);
  finishTopLevelCall();
  return result;
}

std::optional<std::vector<MenuItemState>> HeadlessHost::menuItems(const std::string& path) {
  return menus_.items(path);
}

std::optional<MenuItemState> HeadlessHost::menuItem(const std::string& path) { return menus_.itemState(path); }

void HeadlessHost::sendMessage(int message, intptr_t param) {
  // The message comes from the simulator's id, so every loaded plug-in gets the same broadcast.
  loader_.broadcast(kSimulatorId, message, reinterpret_cast<void*>(param));
  finishTopLevelCall();
}

// Only the stored path changes; setAircraft also applies the description to the simulated
// aircraft.
void HeadlessHost::setAircraftPath(const std::string& acf_path) { options_.aircraft.acf_path = acf_path; }

void HeadlessHost::setAircraft(const AircraftDescription& description) {
  options_.aircraft = description;
  aircraft_.apply(description);
}

LoadResult HeadlessHost::loadPlugin(const std::string& xpl_path) {
  makeGlCurrent();  // plug-ins upload textures while they start
  LoadResult result = loader_.load(xpl_path);
  finishTopLevelCall();
  return result;
}

std::string HeadlessHost::pluginPath(const std::string& name) const {
  // Gives the Linux 64-bit layout: Resources/plugins/NAME/lin_x64/NAME.xpl under the root.
  return (options_.root / "Resources" / "plugins" / name / "lin_x64" / (name + ".xpl")).string();
}

std::vector<std::string> HeadlessHost::unloadPlugin(int id) { return loader_.unload(id); }

// The list runs datarefs, then commands, flight loops, menus and windows.
std::vector<std::string> HeadlessHost::registeredBy(int plugin_id) {
  std::vector<std::string> names = datarefs_.accessorsOwnedBy(plugin_id);
  append(names, commands_.handlersOwnedBy(plugin_id));
  append(names, loops_.ownedBy(plugin_id));
  append(names, menus_.ownedBy(plugin_id));
  append(names, windows_.ownedBy(plugin_id));
  return names;
}

std::vector<std::string> HeadlessHost::removeEverythingOf(int plugin_id) {
  std::vector<std::string> names = datarefs_.removeAccessorsOwnedBy(plugin_id);
  append(names, commands_.removeHandlersOwnedBy(plugin_id));
  append(names, loops_.removeOwnedBy(plugin_id));
  append(names, menus_.removeOwnedBy(plugin_id));
  append(names, windows_.removeOwnedBy(plugin_id));
  return names;
}

void HeadlessHost::drawWindows() {
  const bool gl = makeGlCurrent();
  if (gl) {
    OffscreenGl::shared()->beginFrame();
    OffscreenGl::shared()->clear();
  }
  // Titles are recorded even without OpenGL, so tests can still see them and screenshots can list
  // them.
  graphics_.frame_text.clear();
  windows_.drawAll([&](const Window& w) {
    // Only windows decorated as rounded rectangles get a title and frame from the host.
    if (w.params.decorateAsFloatingWindow != xplm_WindowDecorationRoundRectangle) return;
    graphics_.frame_text.push_back({w.title, w.left + 6, w.top + 6, xplmFont_Proportional});
    if (gl) drawWindowFrame(w.left, w.top, w.right, w.bottom, w.title);
  });
  finishTopLevelCall();
}

bool HeadlessHost::makeGlCurrent() {
  OffscreenGl* gl = OffscreenGl::shared();
  return gl != nullptr && gl->makeCurrent();
}

bool HeadlessHost::saveScreenshot(const std::string& png_path, std::string& error) {
  OffscreenGl* gl = OffscreenGl::shared();
  if (gl == nullptr || !gl->makeCurrent()) {
    error = "no OpenGL context to read the screen from";
    return false;
  }
  if (!writeScreenshot(png_path, gl->width(), gl->height(), gl->topRowFirst(), error)) return false;
  // The image is written first, then a .txt beside it listing the text drawn in the frame.
  return writeScreenText(png_path + ".txt", graphics_.frame_text, error);
}

std::array<std::uint8_t, 4> HeadlessHost::pixel(int x, int y) {
  OffscreenGl* gl = OffscreenGl::shared();
  // Gives all zeros when there is no OpenGL context.
  return gl != nullptr && gl->makeCurrent() ? gl->pixel(x, y) : std::array<std::uint8_t, 4>{};
}

int HeadlessHost::mouseClick(XPLMWindowID window, int x, int y, int status) {
  const int result = windows_.mouseClick(window, x, y, status);
  finishTopLevelCall();
  return result;
}

// The mouse-down result is returned; the mouse-up result is dropped.
int HeadlessHost::click(XPLMWindowID window, int x, int y) {
  const int result = mouseClick(window, x, y, xplm_MouseDown);
  mouseClick(window, x, y, xplm_MouseUp);
  return result;
}

int HeadlessHost::cursorAt(XPLMWindowID window, int x, int y) {
  const int result = windows_.cursor(window, x, y);
  finishTopLevelCall();
  return result;
}

int HeadlessHost::mouseWheel(XPLMWindowID window, int x, int y, int wheel, int clicks) {
  const int result = windows_.mouseWheel(window, x, y, wheel, clicks);
  finishTopLevelCall();
  return result;
}

bool HeadlessHost::keyPress(char key, int flags, char virtual_key) {
  const bool delivered = windows_.key(key, flags, virtual_key);
  finishTopLevelCall();
  return delivered;
}

bool HeadlessHost::typeKey(char key, char virtual_key, int flags) {
  // The key-down result is returned; the key-up result is dropped.
  const bool delivered = keyPress(key, flags | xplm_DownFlag, virtual_key);
  keyPress(key, flags | xplm_UpFlag, virtual_key);
  return delivered;
}

std::string HeadlessHost::log() const {
  std::lock_guard lock(log_mutex_);
  return log_;
}

// Text is added to the log and the file under the same lock that log() takes; the file is flushed
// in finishTopLevelCall.
void HeadlessHost::debugString(const char* text) {
  if (text == nullptr) return;
  std::lock_guard lock(log_mutex_);
  log_ += text;
  if (log_file_.is_open()) log_file_ << text;
}

void HeadlessHost::setFeature(const std::string& name, bool enabled) {
  if (enabled) features_.insert(name);
  else features_.erase(name);
}

// Nothing reloads here: the reload runs in the next finishTopLevelCall that finds no plug-in call
// on the stack.
void HeadlessHost::requestReload() {
  ++reload_requests_;
  reload_pending_ = true;
}

std::string HeadlessHost::systemPath() const {
  // Empty when no root is set; otherwise the root path, always ending in a slash.
  if (options_.root.empty()) return "";
  std::string path = options_.root.string();
  if (path.back() != '/') path += '/';
  return path;
}

std::string HeadlessHost::prefsPath() const {
  return (options_.root / "Output" / "preferences" / "X-Plane.prf").string();
}

}  // namespace aerolocution::host
