// The information windows (About, picture, message, keyword tutorial, update notice) and
// how the plug-in opens them: one live window per kind, every message its own window.
#include <png.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/repeated_text.h"
#include "parser/utf8_text.h"
#include "ui/about_window.h"
#include "ui/image_window.h"
#include "ui/keyword_tutorial_window.h"
#include "ui/screen_fit.h"
#include "ui/text_window.h"
#include "ui/update_window.h"
#include "ui/window_opener.h"
#include "ui_test_support.h"

namespace {

using aerolocution::host::WindowState;

class InfoWindows : public UiTest {
 protected:
  // Closes every window, tracked or not, so each test starts with the host showing none.
  void TearDown() override { Window11Base::closeAllWindows(); }

  // Every line the open windows draw, top to bottom, one per entry.
  std::vector<std::string> drawnLines() {
    // Cleared first so the result holds only the lines of this one frame.
    host.graphics().strings.clear();
    host.drawWindows();
    std::vector<std::string> lines;
    for (auto const& s : host.graphics().strings) lines.push_back(s.text);
    return lines;
  }
  bool drawn(std::string const& line) {
    auto const lines = drawnLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Returns copies of the host's window states, so a check reads positions as they were at this
  // call.
  std::vector<WindowState> windowsTitled(std::string const& title) const {
    std::vector<WindowState> found;
    for (auto const& w : host.windows())
      if (w.title == title) found.push_back(w);
    return found;
  }

  // version is the number compared with the running one and shown by the About window;
  // display_version is the text the update notice shows; features splits into one drawn line per
  // line break.
  static UpdateInformation reply(int version, bool success = true) {
    UpdateInformation info;
    info.success = success;
    info.version = version;
    info.display_version = "3.2.1";
    info.features = "Faster recognition\nNew aircraft";
    info.download_url = "https://example.com/download";
    return info;
  }
};

TEST_F(InfoWindows, AboutShowsVersionAndWhatTheUpdateCheckFound) {
  std::string const versionLine = std::string("Version 3.2.0, compiled on ") + AboutWindow::compiledOn;
  struct Case {
    char const* what;
    std::optional<UpdateInformation> update;
    std::vector<std::string> status;
  };
  std::vector<Case> const cases{
      {"no reply yet", std::nullopt, {}},
      {"check failed", reply(30201, false), {"Update check failed"}},
      {"current version", reply(30200), {"You are running the current version"}},
      {"newer version", reply(30201),
       {"Update available to new version 30201:", "Faster recognition", "New aircraft",
        "https://example.com/download"}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    // The log length before opening lets the searches below look only at output from this case.
    auto const logged = host.log().size();
    std::weak_ptr<Window11Base> slot;
    openOrRaiseWindow<AboutWindow>(slot, kDataDir, c.update);
    ASSERT_EQ(windowsTitled("About Aerolocution").size(), 1u);
    auto lines = drawnLines();
    // The About text is the version line, a blank line, then the status, with the release notes
    // and the link each on a line of their own.
    std::vector<std::string> expected{versionLine, ""};
    expected.insert(expected.end(), c.status.begin(), c.status.end());
    EXPECT_EQ(lines, expected);
    bool const notReady = host.log().find("Update info not ready for About dialog.\n", logged) != std::string::npos;
    EXPECT_EQ(notReady, !c.update.has_value());
    EXPECT_EQ(host.log().find("Failed to load image", logged), std::string::npos) << "the About picture loads";
    // Dropping self releases the window's own reference; the slot holds only a weak one, so it
    // expires and the host has no window left for the next case.
    slot.lock()->self.reset();
    EXPECT_TRUE(slot.expired());
    EXPECT_TRUE(host.windows().empty());
  }
}

TEST_F(InfoWindows, ImageWindowTakesThePicturesSizeAndOpensEmptyWithoutOne) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The simplified libpng API reads just the header here, enough for the width and height;
  // png_image_free releases what begin_read allocated.
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (kDataDir / "command_list.png").c_str()));
  png_image_free(&image);
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<ImageWindow>(slot, "Commands", kDataDir / "command_list.png");
  auto windows = windowsTitled("Commands");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].right - windows[0].left, static_cast<int>(image.width));
  EXPECT_EQ(windows[0].top - windows[0].bottom, static_cast<int>(image.height));
  slot.lock()->self.reset();

  TemporaryFolder empty;
  // A file that does not exist still opens a window, of size zero, and logs the failure.
  openUntrackedWindow<ImageWindow>("Missing", empty.path() / "command_list.png");
  windows = windowsTitled("Missing");
  ASSERT_EQ(windows.size(), 1u) << "the window still opens";
  EXPECT_EQ(windows[0].right - windows[0].left, 0);
  EXPECT_EQ(windows[0].top - windows[0].bottom, 0);
  EXPECT_NE(host.log().find("Failed to load image\n"), std::string::npos) << host.log();
}

TEST_F(InfoWindows, TextWindowIs800WideAndAsHighAsItsLinesFromTheCentredCorner) {
  std::string const text = "First line\nSecond line\nThird";
  // Integer division: 11 × 7 = 77, halved to 38, so the left edge is 922 and the right 1722; the
  // height is 36 px, 18 on each side of 540.
  int const centredLeft = 960 - 11 * 7 / 2;  // the widest line: 11 characters of 7 px
  openUntrackedWindow<TextWindow>("Message", text);
  auto const windows = windowsTitled("Message");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].left, centredLeft);
  EXPECT_EQ(windows[0].right, centredLeft + 800);
  EXPECT_EQ(windows[0].bottom, 540 - 18);
  EXPECT_EQ(windows[0].top, 540 + 18);
  EXPECT_EQ(drawnLines(), (std::vector<std::string>{"First line", "Second line", "Third"}));
}

TEST_F(InfoWindows, KeywordTutorialExplainsTheKeywordAndItsCloseButtonClosesIt) {
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<KeywordTutorialWindow>(slot);
  auto const windows = windowsTitled("Listen for keyword");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(drawn("Say  : 'Copilot, lower the landing gear'"));
  EXPECT_TRUE(drawn("Close"));
  // The button sits at the bottom right: 100 px wide, 18 px high.
  auto const& w = windows[0];
  // right - 50 and bottom + 9 hit the middle of that button; the click closes the window and
  // releases it, so the weak slot expires without self being reset here.
  host.click(slot.lock()->window, w.right - 50, w.bottom + 9);
  EXPECT_TRUE(slot.expired());
  EXPECT_TRUE(host.windows().empty());
}

TEST_F(InfoWindows, UpdateNoticeListsTheReleaseNotesAndClosesItselfAfterItsCountdown) {
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<Update_Window>(slot, reply(30201));
  ASSERT_EQ(windowsTitled("Aerolocution Update Available").size(), 1u);
  // Each release-note line gets a bullet, a blank line follows them, and the countdown starts at
  // 18.
  EXPECT_EQ(drawnLines(), (std::vector<std::string>{"Version 3.2.1 is available for free (you have version 3.2.0)",
                                                    "\u2022 Faster recognition", "\u2022 New aircraft", "",
                                                    "Download for free at https://example.com/download",
                                                    "Closing in 18 seconds"}));
  // Just over one second takes the countdown to 17; at 18.05 s the window is still open, and by
  // 19.55 s it has closed itself.
  host.runSeconds(1.05);
  EXPECT_TRUE(drawn("Closing in 17 seconds"));
  host.runSeconds(17.0);
  EXPECT_FALSE(slot.expired()) << "still open at 18 s";
  host.runSeconds(1.5);
  EXPECT_TRUE(slot.expired()) << "closed about 19 s after it opened";
  EXPECT_TRUE(host.windows().empty());
  // Closing removes the window's timer from the host's loops as well.
  EXPECT_EQ(host.loops().count(), 0) << "its timer is gone with it";
}

TEST_F(InfoWindows, UpdateNoticeWithoutReleaseNotesShowsOneEmptyBullet) {
  auto info = reply(30201);
  // An empty features string still yields one bullet, with nothing after it, before the blank
  // line.
  info.features = "";
  openUntrackedWindow<Update_Window>(info);
  auto const lines = drawnLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "\u2022 ");
  EXPECT_EQ(lines[2], "");
}

TEST_F(InfoWindows, TheOpenerRaisesTheOpenWindowAndOpensANewOneOnceItClosed) {
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<Update_Window>(slot, reply(30201));
  auto first = slot.lock();
  // Hidden but still alive: the opener finds it through the slot and shows it again instead of
  // building a new one, so the newer reply is not used.
  XPLMSetWindowIsVisible(first->window, 0);
  auto newer = reply(30300);
  newer.display_version = "3.3.0";
  openOrRaiseWindow<Update_Window>(slot, newer);
  EXPECT_EQ(slot.lock(), first);
  ASSERT_EQ(host.windows().size(), 1u);
  EXPECT_TRUE(host.windows()[0].visible) << "the hidden window is shown again";
  EXPECT_TRUE(drawn("Version 3.2.1 is available for free (you have version 3.2.0)")) << "it keeps its content";

  // The slot is weak, so the window lives while first holds it; once that last reference goes, the
  // next open builds a fresh window from the newer reply, and the old one stays gone.
  first->self.reset();
  EXPECT_FALSE(slot.expired()) << "alive while someone still holds it";
  std::weak_ptr<Window11Base> const old = first;
  first.reset();
  EXPECT_TRUE(slot.expired());
  openOrRaiseWindow<Update_Window>(slot, newer);
  EXPECT_TRUE(old.expired());
  EXPECT_TRUE(drawn("Version 3.3.0 is available for free (you have version 3.2.0)"));
}

// 30,000 lines in any window of text: the window stays on the screen and draws only the
// lines that fit, the last of them saying how many more there are.
TEST_F(InfoWindows, WindowsOfVeryLongTextsStayOnTheScreenAndDrawOnlyWhatFits) {
  constexpr int kScreenHeight = aerolocution::host::WindowRegistry::kScreenHeight;
  std::string text;
  // 30,000 numbered lines, far more than fit: the update notice gets them as release notes, the
  // About window through its update reply, the text window directly.
  for (int i = 0; i < 30000; ++i) text += "line " + std::to_string(i) + "\n";
  auto notice = reply(30201);
  notice.features = text;
  struct Case {
    char const* title;
    std::function<void()> open;
    std::string firstOfText;
    std::string lastLine;
  };
  std::vector<Case> const cases{
      {"Long message", [&] { openUntrackedWindow<TextWindow>("Long message", text); }, "line 0", ""},
      {"Aerolocution Update Available", [&] { openUntrackedWindow<Update_Window>(notice); }, "\u2022 line 0",
       "Closing in 18 seconds"},
      {"About Aerolocution", [&] { openUntrackedWindow<AboutWindow>(kDataDir, notice); }, "line 0", ""},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.title);
    c.open();
    auto const windows = windowsTitled(c.title);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GE(windows[0].bottom, 0);
    EXPECT_LE(windows[0].top, kScreenHeight);
    EXPECT_GT(windows[0].top - windows[0].bottom, kScreenHeight / 2) << "as tall as the screen allows";
    auto const lines = drawnLines();
    // The drawn lines are bounded by the screen height divided by 12, so a frame never draws all
    // 30,000.
    EXPECT_LE(lines.size(), static_cast<std::size_t>(kScreenHeight / 12));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.firstOfText), lines.end());
    // The notice of left-out lines starts with an ellipsis and an opening parenthesis; rfind at
    // position 0 tests for that prefix.
    auto const more = std::find_if(lines.begin(), lines.end(), [](std::string const& line) {
      return line.rfind("\u2026 (", 0) == 0 && line.find(" more lines)") != std::string::npos;
    });
    EXPECT_NE(more, lines.end()) << "the pilot sees that lines are left out";
    // An empty lastLine means the case has nothing after its text to check.
    if (!c.lastLine.empty()) {
      EXPECT_EQ(lines.back(), c.lastLine) << "what follows the text is still shown";
    }
    // Closed before the next case so windowsTitled finds only that case's window.
    Window11Base::closeAllWindows();
  }
}

// A window whose content is far wider and taller than the screen.
class OversizedWindow : public Window11<OversizedWindow> {
 public:
  OversizedWindow() {
    auto text = std::make_shared<Widget11Text>();
    // A million characters on one line and 200 line breaks make the content wider and taller than
    // any screen.
    text->setText(std::string(1000000, 'x') + std::string(200, '\n'));
    XPLMSetWindowTitle(window, "Oversized");
    setTopLevelWidget(text);
  }
};

// A message quoting a file that holds a member name of a million characters: the window opens
// on the screen, no line it draws is longer than a notice's line, and a frame draws only the
// lines that fit. An oversized window of any kind opens with its corner on the screen.
TEST_F(InfoWindows, WindowsOfHugeTextsOpenOnTheScreen) {
  constexpr int kScreenWidth = aerolocution::host::WindowRegistry::kScreenWidth;
  constexpr int kScreenHeight = aerolocution::host::WindowRegistry::kScreenHeight;
  std::string const message =
      "its member \"" + std::string(1000000, 'n') + "\" is not part of a list of commands\nThe file as it was is kept.";
  openUntrackedWindow<TextWindow>("Huge message", message);
  auto const shown = windowsTitled("Huge message");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_GE(shown[0].left, 0);
  EXPECT_LE(shown[0].right, kScreenWidth);
  EXPECT_GE(shown[0].bottom, 0);
  EXPECT_LE(shown[0].top, kScreenHeight);
  // Wrapping caps every line at maxLineCharacters characters, so the window is that many character
  // widths wide and no wider.
  EXPECT_EQ(shown[0].right - shown[0].left, static_cast<int>(TextWindow::maxLineCharacters) * kCharWidth)
      << "as wide as its longest line";

  auto const lines = drawnLines();
  EXPECT_LE(lines.size(), static_cast<std::size_t>(kScreenHeight / 12));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "its member");
  // The opening quote counts toward the limit, leaving room for maxLineCharacters - 1 letters.
  EXPECT_EQ(lines[1], "\"" + std::string(TextWindow::maxLineCharacters - 1, 'n'));
  // The limit holds for every drawn line, the notice of left-out lines included.
  for (auto const& line : lines) EXPECT_LE(characterCount(line), TextWindow::maxLineCharacters) << line;
  EXPECT_TRUE(lines.back().rfind("\u2026 (", 0) == 0) << "the pilot sees that lines are left out: " << lines.back();

  openUntrackedWindow<OversizedWindow>();
  auto const oversized = windowsTitled("Oversized");
  ASSERT_EQ(oversized.size(), 1u);
  // Too big to fit wherever it is placed, the window is pinned with its top-left corner at the
  // screen's top-left.
  EXPECT_EQ(oversized[0].left, 0);
  EXPECT_EQ(oversized[0].top, kScreenHeight);
}

TEST_F(InfoWindows, MessagesBreakLongLinesAtABlankOrAtTheLimit) {
  auto const letters = [](std::size_t n) { return repeated(kTwoByteLetter, n); };
  struct Case {
    char const* what;
    std::string text;
    std::string wrapped;
  };
  // Traced at 10 characters: in "one two three four", adding " three" to "one two" would make 13,
  // so the line breaks at that blank and the blank is dropped; a run of 25 letters with no blank
  // is cut after 10 and 20; a leading blank is no break point, so the first line is that blank and
  // nine letters; two-byte letters count one each and are never split.
  std::vector<Case> const cases{
      {"empty", "", ""},
      {"within the limit", "abcde fghi", "abcde fghi"},
      {"at the last blank that fits", "one two three four", "one two\nthree four"},
      {"at a blank just past the limit", "abcdefghij klm", "abcdefghij\nklm"},
      {"a run without a blank, after the limit", "abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy"},
      {"a blank at the start breaks nothing", " abcdefghijkl", " abcdefghi\njkl"},
      {"line breaks and empty lines kept", "a\n\nb\n", "a\n\nb\n"},
      {"each line on its own", "abcdefghijkl\nshort", "abcdefghij\nkl\nshort"},
      {"two-byte characters counted and kept whole", letters(25), letters(10) + "\n" + letters(10) + "\n" + letters(5)},
      {"a path of the message", "kept in \"/home/pilot/X-Plane 12/Output/preferences/x.json\".",
       "kept in\n\"/home/pil\not/X-Plane\n12/Output/\npreference\ns/x.json\"."},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrappedLines(c.text, 10), c.wrapped);
  }
}

TEST_F(InfoWindows, KeepOnScreenMovesAWindowOntoTheScreenKeepingItsSize) {
  struct Rect {
    int left, top, right, bottom;
    bool operator==(Rect const&) const = default;
  };
  struct Case {
    char const* what;
    Rect given;
    Rect kept;
  };
  std::vector<Case> const cases{
      {"on the screen", {100, 500, 300, 400}, {100, 500, 300, 400}},
      {"past the left edge", {-50, 500, 150, 400}, {0, 500, 200, 400}},
      {"past the right edge", {1900, 500, 2000, 400}, {1820, 500, 1920, 400}},
      {"above the top", {100, 1200, 300, 1100}, {100, 1080, 300, 980}},
      {"below the bottom", {100, 50, 300, -50}, {100, 100, 300, 0}},
      {"wider than the screen", {-540, 500, 2460, 400}, {0, 500, 3000, 400}},
      {"taller than the screen", {100, 2040, 300, -960}, {100, 1080, 300, -1920}},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    Rect r = c.given;
    // An edge past the screen shifts the window back by the overshoot with its size kept:
    // 1900..2000 is 80 px past 1920 and becomes 1820..1920. A window wider than the screen is
    // pinned at the left edge and one taller at the top, 1080, so the rest runs off.
    keepOnScreen(r.left, r.top, r.right, r.bottom);
    EXPECT_TRUE(r == c.kept) << r.left << " " << r.top << " " << r.right << " " << r.bottom;
  }
}

TEST_F(InfoWindows, EveryMessageOpensItsOwnWindowAndAllCloseTogether) {
  // The same title and text still give two windows, since untracked windows are not reused;
  // closeAllWindows closes them together with the tracked tutorial, whose slot then expires.
  openUntrackedWindow<TextWindow>("Note", "Same text");
  openUntrackedWindow<TextWindow>("Note", "Same text");
  std::weak_ptr<Window11Base> slot;
  openOrRaiseWindow<KeywordTutorialWindow>(slot);
  EXPECT_EQ(windowsTitled("Note").size(), 2u);
  EXPECT_EQ(host.windows().size(), 3u);

  Window11Base::closeAllWindows();
  EXPECT_TRUE(host.windows().empty());
  EXPECT_TRUE(slot.expired());
}

}  // namespace
