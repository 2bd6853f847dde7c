// The plug-in object's window openers and its listening overlay, in-process against the
// headless host: one window per kind, raised when asked again; every message its own window;
// everything closed when the plug-in object goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "in_process_plugin.h"

namespace {


// The fixture adds two views of the host: how many live windows carry a given title (compared
// exactly), and which strings one fresh draw of all windows produces.
class WindowOpeners : public InProcessPluginTest {
 protected:
  int windowsTitled(std::string const& title) const {
    auto const windows = host.windows();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](auto const& w) { return w.title == title; }));
  }
  // The graphics record is cleared before drawing so the lines hold only this draw; otherwise text
  // drawn by a window that has since closed would still be found.
  std::vector<std::string> drawnLines() {
    host.graphics().strings.clear();
    host.drawWindows();
    std::vector<std::string> lines;
    for (auto const& s : host.graphics().strings) lines.push_back(s.text);
    return lines;
  }
  // Each call redraws every window, so two drawn() checks in a row each see a separate draw.
  bool drawn(std::string const& line) {
    auto const lines = drawnLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

};

// A successful update result: `code` is the numeric version and `display` the text shown to the
// user; the tests check which of the two reaches the drawn lines.
UpdateInformation newerVersion(std::string display, int code) {
  UpdateInformation info;
  info.success = true;
  info.version = code;
  info.display_version = std::move(display);
  info.features = "Faster recognition";
  info.download_url = "https://example.com/download";
  return info;
}

TEST_F(WindowOpeners, AboutOpensOnceAndAfterClosingShowsTheUpdateResultKnownThen) {
  auto& p = start();
  p.showAboutWindow();
  p.showAboutWindow();
  EXPECT_EQ(windowsTitled("About Aerolocution"), 1);
  // No update result is known yet, so the about window draws no update line.
  EXPECT_FALSE(drawn("Update available to new version 30201:"));

  // Dropping the window's own reference closes it, as the count of zero shows. The next
  // showAboutWindow then builds a new window, and that window reads the update result set in
  // between.
  p.aboutWindow.lock()->self.reset();
  EXPECT_EQ(windowsTitled("About Aerolocution"), 0);
  p.getUpdater().information = newerVersion("3.2.1", 30201);
  p.showAboutWindow();
  EXPECT_EQ(windowsTitled("About Aerolocution"), 1);
  EXPECT_TRUE(drawn("Update available to new version 30201:"));
}

TEST_F(WindowOpeners, AnUpdateNoticeStillOpenKeepsTheOlderInformation) {
  auto& p = start();
  p.showUpdateWindow(newerVersion("3.2.1", 30201));
  // The notice is already open, so this second result is not shown: the drawn line still names
  // 3.2.1.
  p.showUpdateWindow(newerVersion("3.3.0", 30300));
  EXPECT_EQ(windowsTitled("Aerolocution Update Available"), 1);
  EXPECT_TRUE(drawn("Version 3.2.1 is available for free (you have version 3.2.0)"));
}

TEST_F(WindowOpeners, TheCommandReferenceOpensOnce) {
  auto& p = start();
  p.showCommandsWindow();
  p.showCommandsWindow();
  EXPECT_EQ(windowsTitled("Commands"), 1);
}

TEST_F(WindowOpeners, EveryMessageOpensItsOwnWindowAndStoppingClosesThemAll) {
  auto& p = start();
  p.showMessageWindow("Note", "Same text");
  p.showMessageWindow("Note", "Same text");
  p.showAboutWindow();
  EXPECT_EQ(windowsTitled("Note"), 2);
  // Destroying the plug-in object closes every window, including the two notes and the about
  // window opened here.
  plugin.reset();
  EXPECT_TRUE(host.windows().empty()) << "no window, not even the overlay, outlives the plug-in object";
}

TEST_F(WindowOpeners, ASecondProfileErrorRaisesTheFirstReport) {
  // A profile file that is not valid JSON makes the start open the profile error report.
  writeFile(data.path() / "profiles" / "broken.json", "{ not json");
  auto& p = start();
  ASSERT_EQ(windowsTitled("Profile error message"), 1);
  // The report is hidden, not closed. Reloading hits the same error, and the test expects the one
  // existing report to be made visible again instead of a second report being opened.
  XPLMSetWindowIsVisible(p.profileErrorWindow.lock()->window, 0);
  p.reloadAircraftProfiles();
  auto const windows = host.windows();
  auto const report = std::find_if(windows.begin(), windows.end(),
                                   [](auto const& w) { return w.title == "Profile error message"; });
  ASSERT_EQ(windowsTitled("Profile error message"), 1);
  EXPECT_TRUE(report->visible);
}

TEST_F(WindowOpeners, TheSimulatorAcceptsEveryWindowOfThePlugin) {
  writeFile(data.path() / "profiles" / "broken.json", "{ not json");
  auto& p = start();
  p.showAboutWindow();
  p.showUpdateWindow(newerVersion("3.2.1", 30201));
  p.showMessageWindow("Note", "Text");
  p.showCommandsWindow();
  p.showAudioTroubleshootingWindow();
  p.showCustomCommandsWindow();
  p.showKeywordTutorialWindow();
  p.showDebugCommandsWindow();
  // The host writes "window refused" to its log when it rejects a window's creation, so a window
  // it rejected would show up here.
  EXPECT_EQ(host.log().find("window refused"), std::string::npos) << host.log();
  // The overlay, the profile error report and the eight opened above.
  EXPECT_EQ(host.windows().size(), 10u);
}

TEST_F(WindowOpeners, HeardAndAnsweredTextsReachTheOverlay) {
  auto& p = start();
  // Each call passes one of the two texts and nullopt for the other. The request list still holds
  // only the first text, so the nullopt request in the second call neither replaced nor added a
  // line.
  p.updateRecentSpeech("SET HEADING..", std::nullopt);
  p.updateRecentSpeech(std::nullopt, "Heading two seven zero");
  EXPECT_EQ(p.getListenUI().requestLines, std::vector<std::string>{"SET HEADING.."});
  EXPECT_TRUE(drawn("SET HEADING.."));
  EXPECT_TRUE(drawn("Heading two seven zero"));
}

}  // namespace
