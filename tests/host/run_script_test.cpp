// The script language of "aerolocution-host run".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/run_script.h"
#include "host_test_support.h"
#include "xplm/XPLMDataAccess.h"
#include "xplm/XPLMDisplay.h"
#include "xplm/XPLMGraphics.h"
#include "xplm/XPLMUtilities.h"

namespace aerolocution::host {
namespace {

// Parses a whole script and returns the parser's error text, or an empty string when it parses.
std::string parseError(const std::string& script) {
  std::istringstream in(script);
  std::vector<ScriptStep> steps;
  std::string error;
  return parseScript(in, steps, error) ? "" : error;
}

// Comment and blank lines make no steps, so twelve script lines give ten steps, yet the step line
// numbers still count them.
TEST(RunScript, ParsesEveryKindOfStep) {
  std::istringstream in(
      "# comment\n\npress sim/electrical/APU_on\nwait 3 s\nwait 2 frames\nrelease sim/electrical/APU_on\n"
      "select Aerolocution/Voice speed/Fast\nmessage 102 3\nset sim/x[2] 1.5\nexpect sim/y \"a b\"\n"
      "speak said.wav\nlisten \"heard by the wake word.wav\"\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error)) << error;
  // Step order: press, wait in seconds, wait in frames, release, select, message, set, expect,
  // speak, listen.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::WaitSeconds);
  EXPECT_EQ(steps[1].number, 3);
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::WaitFrames);
  EXPECT_EQ(steps[4].target, "Aerolocution/Voice speed/Fast");
  EXPECT_EQ(steps[5].param, 3);
  // A bracketed index is split from the name: target sim/x, index 2, and the value kept as the
  // text 1.5.
  EXPECT_EQ(steps[6].target, "sim/x");
  EXPECT_EQ(steps[6].index, 2);
  EXPECT_EQ(steps[6].value, "1.5");
  // Quotes let a value or file name hold spaces; the quotes themselves are dropped.
  EXPECT_EQ(steps[7].value, "a b");
  // The expect step is the script's tenth line, counting the comment and the empty line.
  EXPECT_EQ(steps[7].line, 10);
  EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Speak);
  EXPECT_EQ(steps[9].kind, ScriptStep::Kind::Listen);
  EXPECT_EQ(steps[9].target, "heard by the wake word.wav");
}

TEST(RunScript, RejectsMalformedStepsNamingTheLine) {
  // Unknown verbs, missing or extra arguments, unknown units, fractional frames, negative values,
  // bad indices, an unclosed quote and a control character as key text are all refused; the
  // leading newline puts each on the script's second line, which the error must name.
  for (const char* bad : {"jump sim/x", "press", "wait 3", "wait x s", "wait 1.5 frames", "wait -1 s",
                          "expect sim/x", "set sim/x[-1] 2", "set sim/x[a] 2", "message abc", "select", "listen",
                          "screenshot", "windows now", "click Title 1", "click Title x 2", "click \"Open 1 2",
                          "key Title", "key Title \x01", "await"})
    EXPECT_NE(parseError(std::string("\n") + bad + "\n").find("script line 2"), std::string::npos) << bad;
}

// Click coordinates may be negative, and key text is kept raw, with <enter> still unexpanded after
// parsing.
TEST(RunScript, ParsesTheStepsOfAPersonsHands) {
  std::istringstream in(
      "screenshot out/screen.png\nwindows\nclick \"Debug commands\" 12 -3\nclick Commands 5 6\n"
      "key \"Custom commands\" go<enter>\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error)) << error;
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Screenshot);
  EXPECT_EQ(steps[0].target, "out/screen.png");
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Windows);
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Click);
  EXPECT_EQ(steps[2].target, "Debug commands");
  EXPECT_EQ(steps[2].x, 12);
  EXPECT_EQ(steps[2].y, -3);
  EXPECT_EQ(steps[3].target, "Commands");
  EXPECT_EQ(steps[4].kind, ScriptStep::Kind::Key);
  EXPECT_EQ(steps[4].target, "Custom commands");
  EXPECT_EQ(steps[4].value, "go<enter>");
}

TEST(RunScript, StepsDriveTheHostAndExpectationsReportMismatches) {
  HeadlessHost host;
  // The default aircraft's barometer starts at 29.92, so one barometer_up gives 29.93.
  std::istringstream in(
      "once sim/instruments/barometer_up\nexpect sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot 29.93\n"
      "expect sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot 29.94\n"
      "set sim/cockpit2/engine/actuators/mixture_ratio[1] 0.5\nexpect sim/cockpit2/engine/actuators/mixture_ratio[1] 0.5\n"
      "once sim/no/such\nexpect sim/no/such 1\nselect Nothing/Here\nwait 1 s\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error));
  std::vector<bool> ok;
  // Every step runs even after one fails; only each result's ok flag is collected.
  for (const auto& step : steps) ok.push_back(runStep(host, step).ok);
  // The failures are the 29.94 expectation, the unknown command, the expectation on the unknown
  // dataref and the missing menu path; the closing wait succeeds.
  EXPECT_EQ(ok, (std::vector<bool>{true, true, false, true, true, false, false, false, true}));
  // Running a step again reports the mismatch with both the expected and the found value.
  EXPECT_EQ(runStep(host, steps[2]).message,
            "expected sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot = 29.94, found 29.93");
  // Only the one-second wait advanced the clock: 60 frames at 60 per second.
  EXPECT_EQ(host.clock().frame, 60);
}

// The log line a step waits for: found at once when it is there, else looked for frame by
// frame until the wall-clock limit, frames running meanwhile.
TEST(RunScript, AwaitRunsFramesUntilTheLogSaysItsLine) {
  HeadlessHost host;
  // The line is in the log before the step runs, so the await finds it without running a frame.
  host.debugString("Plug-in: the grammar is ready.\n");
  std::istringstream in("await \"the grammar is ready.\"\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error)) << error;
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::AwaitLog);
  EXPECT_EQ(steps[0].target, "the grammar is ready.");
  EXPECT_TRUE(runStep(host, steps[0]).ok);
  EXPECT_EQ(host.clock().frame, 0);
  // A line never written makes awaitLog fail once its 0.05 limit passes, and frames have run while
  // it waited.
  EXPECT_FALSE(host.awaitLog("never said", 0.05));
  EXPECT_GT(host.clock().frame, 0);
}

// Parses exactly one script line and runs it; a line that does not yield a single step becomes a
// failed result carrying the parser's error.
StepResult runLine(HeadlessHost& host, const std::string& line) {
  std::istringstream in(line + "\n");
  std::vector<ScriptStep> steps;
  std::string error;
  if (!parseScript(in, steps, error) || steps.size() != 1) return {false, "unparsed: " + error};
  return runStep(host, steps[0]);
}

TEST(RunScript, IntegerDatarefsAreExpectedExactlyFloatsWithinATolerance) {
  HeadlessHost host;
  // Datarefs defined by the host itself, with no plug-in loaded.
  host.defineDataref("test/frequency", xplmType_Int);
  host.defineDataref("test/frequencies", xplmType_IntArray, 2);
  host.defineDataref("test/altitude", xplmType_Float);
  host.writeInt("test/frequency", 121505);
  // Offset 1 write into the two-element int array.
  host.writeInts("test/frequencies", 1, {12345678});
  host.writeFloat("test/altitude", 12000.5f);
  // 121505.5 fails against the int 121505; the float 12000.5 matches 12000 but not 11990, so the
  // float tolerance lies between 0.5 and 10.5.
  const struct {
    const char* line;
    bool ok;
  } cases[] = {
      {"expect test/frequency 121505", true},     {"expect test/frequency 121500", false},
      {"expect test/frequency 121505.5", false},  {"expect test/frequencies[1] 12345678", true},
      {"expect test/frequencies[1] 12345679", false}, {"expect test/altitude 12000", true},
      {"expect test/altitude 11990", false},
  };
  for (const auto& c : cases) EXPECT_EQ(runLine(host, c.line).ok, c.ok) << c.line;
  // The mismatch message shows both integer values without decimals.
  EXPECT_EQ(runLine(host, "expect test/frequency 121500").message, "expected test/frequency = 121500, found 121505");
}

TEST(RunScript, TheCallLogKeepsDatarefWritesAndCommandCallsInTheirOrder) {
  HeadlessHost host;
  host.defineDataref("test/mode", xplmType_Int);
  host.defineDataref("test/name", xplmType_Data, 8);
  host.defineDataref("test/gains", xplmType_FloatArray, 4);
  host.defineCommand("test/knob");
  // Each call goes through the public dataref and command functions, as a plug-in's calls would.
  XPLMSetDatai(XPLMFindDataRef("test/mode"), 2);
  XPLMCommandOnce(XPLMFindCommand("test/knob"));
  float gains[2] = {0.5f, 1.5f};
  // A float array write at offset 1 with two values; the log shows the offset as [1..] followed by
  // the values.
  XPLMSetDatavf(XPLMFindDataRef("test/gains"), gains, 1, 2);
  // Four bytes, the three letters and the terminating zero; the log shows the text quoted.
  XPLMSetDatab(XPLMFindDataRef("test/name"), const_cast<char*>("abc"), 0, 4);
  XPLMSetDataf(XPLMFindDataRef("test/mode"), 3.0f);  // the wrong type: refused, not logged
  std::vector<std::string> log;
  // Only the call descriptions are compared; writes and command calls share one log in call order.
  for (const auto& call : host.callLog()) log.push_back(call.what);
  EXPECT_EQ(log, (std::vector<std::string>{"write test/mode = 2", "once  test/knob",
                                           "write test/gains = [1..] 0.5 1.5", "write test/name = \"abc\""}));
}

// Filled by the window's callbacks through the refcon.
struct WindowInput {
  std::vector<std::pair<int, int>> clicks;
  std::string typed;
};

// Draws "Hello" 10 pixels right of and above the window's bottom-left corner; for the window
// below, left 100 and bottom 200, that is (110, 210).
void drawHello(XPLMWindowID window, void*) {
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  float white[3] = {1, 1, 1};
  XPLMDrawString(white, left + 10, bottom + 10, const_cast<char*>("Hello"), nullptr, xplmFont_Proportional);
}

// Records only mouse-down positions and returns 1 to take the click.
int recordClick(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* input) {
  if (status == xplm_MouseDown) static_cast<WindowInput*>(input)->clicks.emplace_back(x, y);
  return 1;
}

// Appends a character only on key-down and not when the call signals loss of focus.
void recordKey(XPLMWindowID, char key, XPLMKeyFlags flags, char, void* input, int losing_focus) {
  if (!losing_focus && (flags & xplm_DownFlag)) static_cast<WindowInput*>(input)->typed += key;
}


// Returns 0, leaving wheel events unhandled.
int passWheel(XPLMWindowID, int, int, int, int, void*) { return 0; }

TEST(RunScript, WindowStepsClickTypeListAndPhotographAWindow) {
  HeadlessHost host;
  // A current GL context is needed for the screenshot and the pixel reads below.
  ASSERT_TRUE(host.makeGlCurrent());
  WindowInput input;
  XPLMCreateWindow_t params{};
  params.structSize = sizeof(params);
  // The window spans x 100 to 300 and y 200 to 300: 200 wide, 100 tall.
  params.left = 100;
  params.top = 300;
  params.right = 300;
  params.bottom = 200;
  params.visible = 1;
  params.drawWindowFunc = drawHello;
  params.handleMouseClickFunc = recordClick;
  params.handleKeyFunc = recordKey;
  params.handleCursorFunc = testing::defaultCursor;
  params.handleMouseWheelFunc = passWheel;
  // The refcon reaches the click and key callbacks as their pointer argument.
  params.refcon = &input;
  params.decorateAsFloatingWindow = xplm_WindowDecorationRoundRectangle;
  XPLMWindowID window = XPLMCreateWindowEx(&params);
  XPLMSetWindowTitle(window, "Test window");

  // windows lists each window with its title, visibility and four edges.
  EXPECT_EQ(runLine(host, "windows").output, "\"Test window\" visible left 100 top 300 right 300 bottom 200\n");
  EXPECT_TRUE(runLine(host, "click \"Test window\" 10 20").ok);
  // Step coordinates count from the bottom-left corner: (10, 20) arrives as (100 + 10, 200 + 20).
  EXPECT_EQ(input.clicks, (std::vector<std::pair<int, int>>{{110, 220}})) << "window coordinates from its corner";
  // x 200 lands on the right edge at 300, which counts as outside.
  EXPECT_EQ(runLine(host, "click \"Test window\" 200 20").message, "(200, 20) is outside window \"Test window\"");
  EXPECT_EQ(runLine(host, "click Other 1 1").message, "no open window \"Other\"");

  // Keys go only to the window holding keyboard focus.
  EXPECT_EQ(runLine(host, "key \"Test window\" hi").message, "window \"Test window\" does not have keyboard focus");
  XPLMTakeKeyboardFocus(window);
  EXPECT_TRUE(runLine(host, "key \"Test window\" Hi 2<enter>").ok);
  // <enter> is delivered as a carriage return after the literal characters.
  EXPECT_EQ(input.typed, "Hi 2\r");

  testing::TemporaryFolder folder;
  const std::string png = (folder.path() / "screen.png").string();
  // Besides the PNG, the step writes a .txt beside it listing each drawn string with its position.
  ASSERT_TRUE(runLine(host, "screenshot " + png).ok);
  EXPECT_TRUE(std::filesystem::exists(png));
  std::ifstream text(png + ".txt");
  std::stringstream kept;
  kept << text.rdbuf();
  // The title is at (106, 306), 6 right of the left edge and 6 above the top, outside the window's
  // own area; Hello is at (110, 210) where drawHello put it.
  EXPECT_EQ(kept.str(), "106 306 Test window\n110 210 Hello\n") << "the title, then the window's own text";
  // The frame is around the window, its dark background inside, the glyphs of "Hello" lit.
  EXPECT_EQ(host.pixel(98, 250), host.pixel(302, 250)) << "the frame's border on both sides";
  EXPECT_NE(host.pixel(98, 250), host.pixel(50, 250)) << "the frame stands out from the empty screen";
  int lit_in_word = 0;
  // Counts pixels with red above 200 in a 35 by 10 box starting at the string's origin.
  for (int x = 110; x < 110 + 5 * 7; ++x)
    for (int y = 210; y < 220; ++y) lit_in_word += host.pixel(x, y)[0] > 200 ? 1 : 0;
  EXPECT_GT(lit_in_word, 20) << "the word's glyphs are drawn";
  // The upper bound is half the box, 175 pixels, so a filled rectangle fails.
  EXPECT_LT(lit_in_word, 5 * 7 * 10 / 2) << "glyphs, not solid blocks";
  XPLMDestroyWindow(window);
}

}  // namespace
}  // namespace aerolocution::host
