// The script language of "aerolocution-host run".
#include <gtest/gtest.h>

#include <sstream>

#include "host/run_script.h"

namespace aerolocution::host {
namespace {

std::string parseError(const std::string& script) {
  std::istringstream in(script);
  std::vector<ScriptStep> steps;
  std::string error;
  return parseScript(in, steps, error) ? "" : error;
}

TEST(RunScript, ParsesEveryKindOfStep) {
  std::istringstream in(
      "# comment\n\npress sim/electrical/APU_on\nwait 3 s\nwait 2 frames\nrelease sim/electrical/APU_on\n"
      "select Aerolocution/Voice speed/Fast\nmessage 102 3\nset sim/x[2] 1.5\nexpect sim/y \"a b\"\n"
      "speak said.wav\nlisten \"heard by the wake word.wav\"\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error)) << error;
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::WaitSeconds);
  EXPECT_EQ(steps[1].number, 3);
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::WaitFrames);
  EXPECT_EQ(steps[4].target, "Aerolocution/Voice speed/Fast");
  EXPECT_EQ(steps[5].param, 3);
  EXPECT_EQ(steps[6].target, "sim/x");
  EXPECT_EQ(steps[6].index, 2);
  EXPECT_EQ(steps[6].value, "1.5");
  EXPECT_EQ(steps[7].value, "a b");
  EXPECT_EQ(steps[7].line, 10);
  EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Speak);
  EXPECT_EQ(steps[9].kind, ScriptStep::Kind::Listen);
  EXPECT_EQ(steps[9].target, "heard by the wake word.wav");
}

TEST(RunScript, RejectsMalformedStepsNamingTheLine) {
  for (const char* bad : {"jump sim/x", "press", "wait 3", "wait x s", "wait 1.5 frames", "wait -1 s",
                          "expect sim/x", "set sim/x[-1] 2", "set sim/x[a] 2", "message abc", "select", "listen"})
    EXPECT_NE(parseError(std::string("\n") + bad + "\n").find("script line 2"), std::string::npos) << bad;
}

TEST(RunScript, StepsDriveTheHostAndExpectationsReportMismatches) {
  HeadlessHost host;
  std::istringstream in(
      "once sim/instruments/barometer_up\nexpect sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot 29.93\n"
      "expect sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot 29.94\n"
      "set sim/cockpit2/engine/actuators/mixture_ratio[1] 0.5\nexpect sim/cockpit2/engine/actuators/mixture_ratio[1] 0.5\n"
      "once sim/no/such\nexpect sim/no/such 1\nselect Nothing/Here\nwait 1 s\n");
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(parseScript(in, steps, error));
  std::vector<bool> ok;
  for (const auto& step : steps) ok.push_back(runStep(host, step).ok);
  EXPECT_EQ(ok, (std::vector<bool>{true, true, false, true, true, false, false, false, true}));
  EXPECT_EQ(runStep(host, steps[2]).message,
            "expected sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot = 29.94, found 29.93");
  EXPECT_EQ(host.clock().frame, 60);
}

}  // namespace
}  // namespace aerolocution::host
