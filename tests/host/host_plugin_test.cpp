// The test plug-in, loaded from its folder like a real plug-in, against the host's C++ API.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/headless_host.h"
#include "host_test_support.h"
#include "xplm/XPLMDataAccess.h"
#include "xplm/XPLMDisplay.h"
#include "xplm/XPLMPlugin.h"

namespace aerolocution::host {
namespace {

using ::testing::HasSubstr;

// Each test gets its own empty temporary folder as the simulator root and a new headless host, and
// starts with the test plug-in already loaded, so no state from one test reaches the next.
class HostPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TemporaryFolder leaves its path empty when mkdtemp fails; stopping here keeps the host from
    // being rooted at an empty, relative path, and an ASSERT in SetUp skips the test body.
    ASSERT_FALSE(folder_.path().empty());
    HostOptions options;
    options.root = folder_.path();
    // The aircraft file need not exist; the message test reads this same path back from the
    // plug-in after a plane-loaded message.
    options.aircraft.acf_path = (folder_.path() / "Aircraft" / "Twin" / "Twin.acf").string();
    host_ = std::make_unique<HeadlessHost>(options);
    LoadResult result = host_->loadPlugin(HOST_TEST_PLUGIN);
    // A LoadResult converts to true on success; on failure its error text is shown with the failed
    // assertion and id_ stays 0.
    ASSERT_TRUE(result) << result.error;
    id_ = result.id;
  }

  // -12345 stands for "no value", so a dataref the plug-in did not register fails any comparison
  // instead of ending the test with an exception.
  int readInt(const std::string& name) { return host_->readInt(name).value_or(-12345); }

  // Declared before host_, so it is built first and, as members are destroyed in reverse order,
  // removed only after the host and its plug-in are gone.
  testing::TemporaryFolder folder_;
  std::unique_ptr<HeadlessHost> host_;
  int id_ = 0;
};

TEST_F(HostPluginTest, StartsWithTheInterfaceResolvedFromStaticInitialisationOn) {
  // 12000 is the value the plug-in stored while its static objects were being built, so the host's
  // interface already answered before the plug-in's start was called.
  EXPECT_EQ(readInt("hosttest/static_init_version"), 12000);
  const std::string log = host_->log();
  EXPECT_THAT(log, HasSubstr("HostTestPlugin: version at load 12000\n"));
  EXPECT_THAT(log, HasSubstr("HostTestPlugin: file " + std::string(HOST_TEST_PLUGIN) + "\n"));
  // The system path is the root folder with a trailing separator, and the preferences path lies
  // under Output/preferences in that root.
  EXPECT_THAT(log, HasSubstr("HostTestPlugin: system " + folder_.path().string() + "/\n"));
  EXPECT_THAT(log, HasSubstr("HostTestPlugin: prefs " + (folder_.path() / "Output/preferences/X-Plane.prf").string()));
  // Compares positions in the log text, so the start message must come before the enable message.
  EXPECT_LT(log.find("HostTestPlugin: started"), log.find("HostTestPlugin: enabled"));
  EXPECT_TRUE(host_->featureEnabled("XPLM_USE_NATIVE_PATHS"));

  char name[256], signature[256], description[256];
  // Null is passed for the file-path buffer, which is not requested; the three buffers given are
  // 256 bytes each.
  XPLMGetPluginInfo(id_, name, nullptr, signature, description);
  EXPECT_STREQ(name, "HostTestPlugin");
  EXPECT_STREQ(signature, "aerolocution.tests.host");
  // Lookups by signature and by the file path it was loaded from must both give back the id the
  // load returned.
  EXPECT_EQ(XPLMFindPluginBySignature("aerolocution.tests.host"), id_);
  EXPECT_EQ(XPLMFindPluginByPath(HOST_TEST_PLUGIN), id_);

  host_->runFrames(1);  // the log file is flushed at the end of each frame
  // Log.txt sits at the root of the folder and is read only after the frame has run, so the
  // flushed text is on disk.
  std::ifstream file(folder_.path() / "Log.txt");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_THAT(text.str(), HasSubstr("HostTestPlugin: started\n"));
}

TEST_F(HostPluginTest, AccessorsOfEachTypeCarryReadsAndWrites) {
  EXPECT_TRUE(host_->writeInt("hosttest/int", 42));
  EXPECT_EQ(host_->readInt("hosttest/int"), 42);
  host_->writeFloat("hosttest/float", 2.5f);
  EXPECT_EQ(host_->readFloat("hosttest/float"), 2.5f);
  host_->writeDouble("hosttest/double", 1.25);
  EXPECT_EQ(host_->readDouble("hosttest/double"), 1.25);
  // A partial array write at offset 2 with one value into a four-element array: only element 2
  // changes and the others keep 0.
  host_->writeFloats("hosttest/floats", 2, {3.5f});
  EXPECT_EQ(host_->readFloats("hosttest/floats"), (std::vector<float>{0, 0, 3.5f, 0}));
  // Offset 1 with two values fills elements 1 and 2, giving {0, 7, 8, 0}.
  host_->writeInts("hosttest/ints", 1, {7, 8});
  EXPECT_EQ(host_->readInts("hosttest/ints"), (std::vector<int>{0, 7, 8, 0}));
  host_->writeBytes("hosttest/text", "world");
  EXPECT_EQ(host_->readBytes("hosttest/text"), "world");

  EXPECT_EQ(host_->datarefTypes("hosttest/floats"), xplmType_FloatArray);
  EXPECT_EQ(host_->datarefTypes("hosttest/text"), xplmType_Data);
  // Registered as not writable with a write accessor: writes must not arrive.
  XPLMDataRef readonly = XPLMFindDataRef("hosttest/readonly");
  // The dataref reports itself unwritable, the set call is dropped, so the value stays 7 and the
  // plug-in's write counter stays 0.
  EXPECT_EQ(XPLMCanWriteDataRef(readonly), 0);
  XPLMSetDatai(readonly, 99);
  EXPECT_EQ(readInt("hosttest/readonly"), 7);
  EXPECT_EQ(readInt("hosttest/readonly_writes"), 0);
  // Wrong type: nothing reaches the accessor.
  host_->writeFloat("hosttest/int", 5.0f);
  // The float write to an int dataref is refused, so the earlier 42 is still there.
  EXPECT_EQ(readInt("hosttest/int"), 42);
}

// Two presses and two releases: the plug-in's handler sees the command begin on the first press
// and end only on the last release, continuing once per frame while a press is outstanding.
TEST_F(HostPluginTest, HeldCommandGetsBeginThenContinueEachFrameThenEnd) {
  EXPECT_TRUE(host_->pressCommand("hosttest/hold"));
  EXPECT_TRUE(host_->pressCommand("hosttest/hold"));  // a second press only raises the count
  host_->runFrames(3);
  EXPECT_TRUE(host_->releaseCommand("hosttest/hold"));
  // hold_phases counts begin, continue and end: one begin, three continues for the three frames,
  // and no end yet because one press is still held.
  EXPECT_EQ(host_->readInts("hosttest/hold_phases"), (std::vector<int>{1, 3, 0}));
  EXPECT_TRUE(host_->releaseCommand("hosttest/hold"));
  EXPECT_EQ(host_->readInts("hosttest/hold_phases"), (std::vector<int>{1, 3, 1}));
  // The host's own tally counts every press as a begin and every release as an end, so it shows 2
  // and 2 although the plug-in saw one of each; holds is back to 0 once nothing is held.
  const auto counts = host_->commandCounts("hosttest/hold");
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->begin, 2);
  EXPECT_EQ(counts->end, 2);
  EXPECT_EQ(counts->holds, 0);
}

TEST_F(HostPluginTest, BeforeHandlerRunsBeforeTheSimulatorAndAfterHandlerAfter) {
  // The plug-in's before-handler appends B and its after-handler A around the simulator's own flap
  // handler, which still runs and moves the flaps one detent, 0.25 on the default aircraft.
  EXPECT_TRUE(host_->commandOnce("sim/flight_controls/flaps_down"));
  EXPECT_EQ(host_->readBytes("hosttest/handler_order"), "BA");
  EXPECT_FLOAT_EQ(*host_->readFloat("sim/cockpit2/controls/flap_ratio"), 0.25f);
}

TEST_F(HostPluginTest, FlightLoopsRunInFramesAndSecondsAndStopWhenDestroyed) {
  // 123 frames at 60 frames per second cover 2.05 s of simulated time.
  host_->runFrames(123);
  EXPECT_EQ(readInt("hosttest/frame_calls"), 123);
  // In 2.05 s the half-second loop fires at 0.5, 1.0, 1.5 and 2.0 s.
  EXPECT_EQ(readInt("hosttest/seconds_calls"), 4);   // every 0.5 s
  EXPECT_EQ(readInt("hosttest/destroyer_calls"), 1);  // at 1 s, destroying the victim
  // At 60 frames per second the 1 s mark falls in frame 60, so the victim's calls are those of
  // frames 1 to 59.
  EXPECT_EQ(readInt("hosttest/victim_calls"), 59);    // not called in the frame it was destroyed
  EXPECT_EQ(readInt("hosttest/self_calls"), 1);       // destroyed itself on its first call
  // The elapsed time the plug-in recorded must match 123 frames of 1/60 s, within 1e-4.
  EXPECT_NEAR(*host_->readFloat("hosttest/elapsed_at_frame"), 123.0 / 60.0, 1e-4);
  // Values the plug-in read from the simulated aircraft: a 10-element gear array and the barometer
  // at its starting 29.92.
  EXPECT_EQ(readInt("hosttest/gear_array_size"), 10);
  EXPECT_FLOAT_EQ(*host_->readFloat("hosttest/barometer"), 29.92f);
}

TEST_F(HostPluginTest, MenuItemsAreSelectableByPathAndShowTheirState) {
  // Items of the plug-in's "Host Test" menu in order; separators are turned into "-" so the list
  // reads as the menu does.
  const auto items = host_->menuItems("Host Test");
  ASSERT_TRUE(items);
  std::vector<std::string> names;
  for (const auto& item : *items) names.push_back(item.separator ? "-" : item.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Action", "-", "Toggle", "Disabled", "Sub", "Rename me", "Reload",
                                             "Leak on stop"}));
  // Indices follow the list above: 2 is Toggle, 3 Disabled, 4 Sub.
  EXPECT_EQ((*items)[2].check, xplm_Menu_Unchecked);
  EXPECT_FALSE((*items)[3].enabled);
  EXPECT_TRUE((*items)[4].has_submenu);

  // Items are chosen by a slash-separated path of names; the plug-in's handler flips Toggle's
  // check mark.
  EXPECT_EQ(host_->selectMenuItem("Host Test/Toggle"), MenuSelection::Selected);
  EXPECT_TRUE(host_->menuItem("Host Test/Toggle")->checked);
  EXPECT_EQ(host_->selectMenuItem("Host Test/Sub/Deep"), MenuSelection::Selected);
  // 4 is the value the plug-in's handler stores for the Deep item of the submenu.
  EXPECT_EQ(readInt("hosttest/last_menu_item"), 4);
  EXPECT_EQ(host_->selectMenuItem("Host Test/Rename me"), MenuSelection::Selected);
  // The handler renamed the item, so it is now found under its new name.
  EXPECT_TRUE(host_->menuItem("Host Test/Renamed"));

  // None of these reaches the handler.
  EXPECT_EQ(host_->selectMenuItem("Host Test/Disabled"), MenuSelection::Disabled);
  EXPECT_EQ(host_->selectMenuItem("Host Test/Sub"), MenuSelection::IsSubmenu);
  EXPECT_EQ(host_->selectMenuItem("Host Test/Nothing"), MenuSelection::NotFound);
  // Three selections reached the handler, Toggle, Deep and Rename me; the three refused ones above
  // add none.
  EXPECT_EQ(readInt("hosttest/menu_selections"), 3);
}

TEST_F(HostPluginTest, MessagesReachThePluginWithTheirParameter) {
  // On plane-loaded the plug-in counts the message and reads the aircraft path the host was given
  // in SetUp.
  host_->sendMessage(XPLM_MSG_PLANE_LOADED, 0);
  EXPECT_EQ(readInt("hosttest/messages"), 1);
  EXPECT_EQ(host_->readBytes("hosttest/acf_path"), (folder_.path() / "Aircraft/Twin/Twin.acf").string());
  // A second plane-loaded carries parameter 3, which the plug-in stores; the airport message does
  // not raise the count, leaving 2.
  host_->sendMessage(XPLM_MSG_PLANE_LOADED, 3);
  host_->sendMessage(XPLM_MSG_AIRPORT_LOADED, 0);  // ignored by the plug-in
  EXPECT_EQ(readInt("hosttest/messages"), 2);
  EXPECT_EQ(readInt("hosttest/last_message_param"), 3);
}

TEST_F(HostPluginTest, WindowsAreListedAndDrawn) {
  const auto windows = host_->windows();
  // The plug-in creates one window, listed with the title, position and decoration it asked for.
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].title, "Host Test Window");
  EXPECT_TRUE(windows[0].visible);
  EXPECT_EQ(windows[0].left, 100);
  EXPECT_EQ(windows[0].top, 500);
  EXPECT_EQ(windows[0].decoration, xplm_WindowDecorationRoundRectangle);
  // One drawing pass calls the window's draw callback once.
  host_->drawWindows();
  EXPECT_EQ(readInt("hosttest/draws"), 1);
  // Switching to full screen on monitor 0 resizes the window to the host's fixed screen size.
  XPLMSetWindowPositioningMode(windows[0].id, xplm_WindowFullScreenOnMonitor, 0);
  int left, top, right, bottom;
  XPLMGetWindowGeometry(windows[0].id, &left, &top, &right, &bottom);
  EXPECT_EQ(right - left, WindowRegistry::kScreenWidth);
  EXPECT_EQ(top - bottom, WindowRegistry::kScreenHeight);
  // Text drawn by the window's callback is kept in graphics().strings; the last string sits at x
  // 110, 10 to the right of the window's left edge of 100.
  ASSERT_FALSE(host_->graphics().strings.empty());
  EXPECT_EQ(host_->graphics().strings.back().text, "Host test window");
  EXPECT_EQ(host_->graphics().strings.back().x, 110);
}

// Do-nothing callbacks for each handler the host requires; only their presence matters.
void drawNothing(XPLMWindowID, void*) {}
void ignoreKey(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}
int ignoreWheel(XPLMWindowID, int, int, int, int, void*) { return 0; }

TEST_F(HostPluginTest, RefusesAWindowWithoutACallbackTheSimulatorRequires) {
  // Each case names the callback it leaves out and holds a function that clears that field; the
  // lambdas capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* missing;  // null: only the optional click handlers are left out
    void (*leaveOut)(XPLMCreateWindow_t&);
  };
  for (const Case& c : {Case{"draw", [](XPLMCreateWindow_t& p) { p.drawWindowFunc = nullptr; }},
                        Case{"key", [](XPLMCreateWindow_t& p) { p.handleKeyFunc = nullptr; }},
                        Case{"cursor", [](XPLMCreateWindow_t& p) { p.handleCursorFunc = nullptr; }},
                        Case{"mouse-wheel", [](XPLMCreateWindow_t& p) { p.handleMouseWheelFunc = nullptr; }},
                        Case{nullptr, [](XPLMCreateWindow_t&) {}}}) {
    SCOPED_TRACE(c.missing ? c.missing : "clicks only");
    // Value-initialised, so every field not set below, click handlers and refcon included, is null
    // or zero.
    XPLMCreateWindow_t params{};
    params.structSize = sizeof(params);
    params.drawWindowFunc = drawNothing;
    params.handleKeyFunc = ignoreKey;
    params.handleCursorFunc = testing::defaultCursor;
    params.handleMouseWheelFunc = ignoreWheel;
    c.leaveOut(params);
    // The plug-in's own window is already listed, so counts are compared with the number before
    // the call.
    const std::size_t windowsBefore = host_->windows().size();
    XPLMWindowID window = XPLMCreateWindowEx(&params);
    if (c.missing) {
      EXPECT_EQ(window, nullptr);
      EXPECT_EQ(host_->windows().size(), windowsBefore);
      // The refusal message names the missing callback with the same word as the case's label.
      EXPECT_THAT(host_->log(), HasSubstr("window refused, it has no " + std::string(c.missing) + " callback\n"));
    } else {
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(host_->windows().size(), windowsBefore + 1);
      // Destroyed so the next case counts from the same number of windows.
      XPLMDestroyWindow(window);
    }
  }
}

TEST_F(HostPluginTest, CleanStopLeavesNothingRegistered) {
  // Frames run first so the plug-in's flight loops have been called before it is stopped.
  host_->runFrames(5);
  EXPECT_FALSE(host_->registeredBy(id_).empty());
  // unloadPlugin returns a description of each registration left behind; empty means the plug-in
  // removed everything itself.
  EXPECT_TRUE(host_->unloadPlugin(id_).empty());
  EXPECT_TRUE(host_->registeredBy(id_).empty());
  EXPECT_EQ(XPLMFindDataRef("hosttest/int"), nullptr);
  EXPECT_TRUE(host_->windows().empty());
  // An empty path lists the top-level plug-in menu, which no longer holds the Host Test item.
  EXPECT_TRUE(host_->menuItems("")->empty());
  const std::string log = host_->log();
  EXPECT_LT(log.find("HostTestPlugin: disabled"), log.find("HostTestPlugin: stopped"));
  host_->runFrames(5);  // nothing of the plug-in is called any more
}

TEST_F(HostPluginTest, WhatAPluginLeavesAfterItsStopIsReportedAndRemoved) {
  // Selecting this item makes the plug-in leave part of its registrations in place when it stops.
  ASSERT_EQ(host_->selectMenuItem("Host Test/Leak on stop"), MenuSelection::Selected);
  const auto left = host_->unloadPlugin(id_);
  // Two registrations remain, the dataref registered during static initialisation and a flight
  // loop; the host lists them in the log and removes them itself.
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0], "dataref \"hosttest/static_init_version\"");
  EXPECT_THAT(left[1], HasSubstr("flight loop"));
  EXPECT_THAT(host_->log(), HasSubstr("Plugin \"HostTestPlugin\" left registered:"));
  EXPECT_EQ(XPLMFindDataRef("hosttest/static_init_version"), nullptr);
  host_->runFrames(3);  // the leaked loop points into unloaded code: it must never be called
}

TEST_F(HostPluginTest, ReloadRequestedFromAMenuHandlerHappensAfterItReturns) {
  // The handler requests one reload; by the time selectMenuItem returns, the old instance has been
  // stopped and a new one loaded.
  ASSERT_EQ(host_->selectMenuItem("Host Test/Reload"), MenuSelection::Selected);
  EXPECT_EQ(host_->reloadRequests(), 1);
  const auto loaded = host_->plugins().loadedIds();
  ASSERT_EQ(loaded.size(), 1u);
  // The reloaded plug-in gets a new id.
  EXPECT_NE(loaded[0], id_);
  const std::string log = host_->log();
  const auto stopped = log.find("HostTestPlugin: stopped");
  ASSERT_NE(stopped, std::string::npos);
  // The search for "started" begins at the stop, so it finds the new instance's start rather than
  // the first one.
  EXPECT_NE(log.find("HostTestPlugin: started", stopped), std::string::npos);
  EXPECT_NE(XPLMFindDataRef("hosttest/int"), nullptr);
  // The old instance's menu item is gone, so only the new instance's item is listed.
  EXPECT_EQ(host_->menuItems("")->size(), 1u);  // one "Host Test" item, not two
}

TEST(HostPluginLoading, RefusedCommandCreationFailsTheStartAndLeavesNothing) {
  HeadlessHost host;
  // Every command creation is refused, so the plug-in's start fails at hosttest/hold; nothing may
  // stay registered or loaded afterwards.
  host.setCreateCommandFails(true);
  const LoadResult result = host.loadPlugin(HOST_TEST_PLUGIN);
  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, HasSubstr("failed to start"));
  EXPECT_TRUE(result.leftovers.empty());
  EXPECT_TRUE(host.plugins().loadedIds().empty());
  EXPECT_THAT(host.log(), HasSubstr("could not create hosttest/hold"));
}

TEST(HostPluginLoading, LoadsByNameFromTheSimulatorsPluginFolder) {
  HostOptions options;
  // This simulator folder holds the test plug-in in its plug-in folder, so the name resolves to
  // the same file as HOST_TEST_PLUGIN.
  options.root = HOST_TEST_SIM_ROOT;
  HeadlessHost host(options);
  EXPECT_EQ(host.pluginPath("HostTestPlugin"), HOST_TEST_PLUGIN);
  const LoadResult result = host.loadPluginNamed("HostTestPlugin");
  ASSERT_TRUE(result) << result.error;
  EXPECT_TRUE(host.unloadPlugin(result.id).empty());
}

TEST(HostPluginLoading, MissingFileIsAClearError) {
  HeadlessHost host;
  // A path that does not exist fails the load with a message saying no plug-in file was found.
  const LoadResult result = host.loadPlugin("/nonexistent/Resources/plugins/X/lin_x64/X.xpl");
  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, HasSubstr("no plug-in file"));
}

}  // namespace
}  // namespace aerolocution::host
