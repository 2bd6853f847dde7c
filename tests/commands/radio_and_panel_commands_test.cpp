// Executing the radio, transponder, audio panel, view, cabin and custom commands.
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "command_execution_fixture.h"
#include "commands/audio_panel_commands.h"
#include "commands/cabin_commands.h"
#include "commands/custom_command.h"
#include "commands/radio_commands.h"
#include "commands/transponder_commands.h"
#include "commands/view_commands.h"

namespace {

using ::testing::InSequence;
using ::testing::Return;

using RadioCommandsTest = CommandExecutionTest;
using PanelCommandsTest = CommandExecutionTest;
using CustomCommandTest = CommandExecutionTest;

// x.x20 MHz cannot be tuned on a COM radio; nothing is read or set.
TEST_F(RadioCommandsTest, ComRefusesFrequenciesEndingIn20Kilohertz) {
  // 118020000 Hz is 118.020 MHz, shown as 118.02. The standby window at 121.12 MHz is refused in
  // the same way.
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM1, active_standby_default_t::Default, 118020000)),
            "118.02 MHz is not a valid frequency for COM1");
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM2, active_standby_default_t::Standby, 121120000)),
            "121.12 MHz is not a valid frequency for COM2");
}

TEST_F(RadioCommandsTest, OtherFrequenciesAreTuned) {
  // Default on this COM radio reads the active frequency. 121.5 MHz differs from the target, so
  // the target is set and shown to three decimals as 118.025.
  EXPECT_CALL(controls, getRadioFrequency(radio_t::COM1)).WillOnce(Return(121500000));
  EXPECT_CALL(controls, setRadioFrequency(radio_t::COM1, 118025000));
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM1, active_standby_default_t::Default, 118025000)),
            "COM1 set to 118.025 MHz");

  // NAV frequencies are not tested for the COM spacing.
  EXPECT_CALL(controls, getRadioFrequency(radio_t::NAV1)).WillOnce(Return(110000000));
  // 108020000 Hz ends in 20 kHz, yet it is set on NAV1.
  EXPECT_CALL(controls, setRadioFrequency(radio_t::NAV1, 108020000));
  EXPECT_EQ(run(TuneRadioCommand(radio_t::NAV1, active_standby_default_t::Active, 108020000)),
            "NAV1 set to 108.02 MHz");
}

TEST_F(RadioCommandsTest, WindowChoosesActiveOrStandby) {
  // The active frequency already matches, so nothing is set.
  EXPECT_CALL(controls, getRadioFrequency(radio_t::COM2)).WillOnce(Return(121500000));
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM2, active_standby_default_t::Default, 121500000)),
            "COM2 already set to 121.5 MHz");

  // The standby window reads 118.0 MHz first and sets it, then reads the new value and answers
  // "already".
  EXPECT_CALL(controls, getRadioStandbyFrequency(radio_t::COM2))
      .WillOnce(Return(118000000))
      .WillOnce(Return(121500000));
  EXPECT_CALL(controls, setRadioStandbyFrequency(radio_t::COM2, 121500000));
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM2, active_standby_default_t::Standby, 121500000)),
            "COM2 standby set to 121.5 MHz");
  EXPECT_EQ(run(TuneRadioCommand(radio_t::COM2, active_standby_default_t::Standby, 121500000)),
            "COM2 standby already set to 121.5 MHz");
}

TEST_F(RadioCommandsTest, AdfIsAnsweredInKilohertz) {
  // The ADF value is given in hertz: 350000 Hz is shown as 350 kHz.
  EXPECT_CALL(controls, getRadioFrequency(radio_t::ADF1)).WillOnce(Return(0));
  EXPECT_CALL(controls, setRadioFrequency(radio_t::ADF1, 350000));
  EXPECT_EQ(run(TuneRadioCommand(radio_t::ADF1, active_standby_default_t::Default, 350000)),
            "ADF1 set to 350 kHz");
}

// The swap is not compared: the answer reads back what the radio reports afterwards.
TEST_F(RadioCommandsTest, SwitchFlipsThenReadsTheActiveFrequency) {
  // InSequence makes the flip come before the read, so the answer names the frequency that was
  // standby before.
  InSequence order;
  EXPECT_CALL(controls, flipRadio(radio_t::NAV1));
  EXPECT_CALL(controls, getRadioFrequency(radio_t::NAV1)).WillOnce(Return(113900000));
  EXPECT_EQ(run(SwitchRadioCommand(radio_t::NAV1)), "NAV1 set to 113.9 MHz");
}

TEST_F(RadioCommandsTest, TransponderOffGoesToStandbyBeforeTheCodeIsSet) {
  {
    InSequence order;
    // When canSetTransponder reports false, the transponder is put on standby before the code is
    // read or set.
    EXPECT_CALL(controls, canSetTransponder()).WillOnce(Return(false));
    EXPECT_CALL(controls, setTransponderMode(transponder_mode_type::Standby));
    EXPECT_CALL(controls, getTransponderCode()).WillOnce(Return(1200));
    EXPECT_CALL(controls, setTransponderCode(7000));
  }
  EXPECT_EQ(run(SetTransponderCommand(7000)), "Transponder set to 7000.");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Standby comes first even when the code turns out to be set already.
  {
    InSequence order;
    EXPECT_CALL(controls, canSetTransponder()).WillOnce(Return(false));
    EXPECT_CALL(controls, setTransponderMode(transponder_mode_type::Standby));
    EXPECT_CALL(controls, getTransponderCode()).WillOnce(Return(7000));
  }
  EXPECT_EQ(run(SetTransponderCommand(7000)), "Transponder already set to 7000.");
}

TEST_F(RadioCommandsTest, TransponderOnTakesTheCodeWithoutAModeChange) {
  // canSetTransponder returns true, so no setTransponderMode call is expected.
  EXPECT_CALL(controls, canSetTransponder()).WillOnce(Return(true));
  EXPECT_CALL(controls, getTransponderCode()).WillOnce(Return(1200));
  EXPECT_CALL(controls, setTransponderCode(7700));
  // The spoken answer reads the code digit by digit.
  EXPECT_EQ(speak(SetTransponderCommand(7700)), "Transponder set to seven-seven-zero-zero.");
}

TEST_F(RadioCommandsTest, TransponderModes) {
  struct Case {
    transponder_mode_type mode;
    std::string done;
    std::string already;
  };
  const Case cases[] = {
      {transponder_mode_type::Off, "Transponder is off", "Transponder is already off"},
      {transponder_mode_type::Standby, "Transponder is on standby",
       "Transponder is already on standby"},
      {transponder_mode_type::On, "Transponder is on", "Transponder is already on"},
      {transponder_mode_type::Alt, "Transponder altitude on",
       "Transponder is already in altitude mode"},
      {transponder_mode_type::Test, "Testing transponder", "Transponder is already in test mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The first read must differ from the wanted mode so that the first command sets it: On is the
    // starting mode for every case except On itself, which starts from Alt.
    const auto other = c.mode == transponder_mode_type::On ? transponder_mode_type::Alt
                                                           : transponder_mode_type::On;
    // The second read returns the wanted mode, so the repeated command answers "already" and makes
    // no second set call.
    EXPECT_CALL(controls, getTransponderMode()).WillOnce(Return(other)).WillOnce(Return(c.mode));
    EXPECT_CALL(controls, setTransponderMode(c.mode));
    EXPECT_EQ(run(TransponderModeCommand(c.mode)), c.done);
    EXPECT_EQ(run(TransponderModeCommand(c.mode)), c.already);
    ::testing::Mock::VerifyAndClearExpectations(&controls);
  }
}

TEST_F(PanelCommandsTest, AudioMonitorAndMute) {
  // The Marker answers below use the lowercase word "markers", while the other sources are named
  // as "DME", "COM2" and "NAV1".
  EXPECT_CALL(controls, getAudioMonitor(audio_t::Marker)).WillOnce(Return(on_off_t::Off));
  EXPECT_EQ(run(AudioMonitorCommand(audio_t::Marker, on_off_t::Off)), "markers already muted");

  EXPECT_CALL(controls, getAudioMonitor(audio_t::DME)).WillOnce(Return(on_off_t::Off));
  EXPECT_CALL(controls, setAudioMonitor(audio_t::DME, on_off_t::On));
  EXPECT_EQ(run(AudioMonitorCommand(audio_t::DME, on_off_t::On)), "Monitoring DME");

  EXPECT_CALL(controls, getAudioMonitor(audio_t::COM2)).WillOnce(Return(on_off_t::On));
  EXPECT_EQ(run(AudioMonitorCommand(audio_t::COM2, on_off_t::On)), "COM2 already being monitored");

  EXPECT_CALL(controls, getAudioMonitor(audio_t::NAV1)).WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setAudioMonitor(audio_t::NAV1, on_off_t::Off));
  EXPECT_EQ(run(AudioMonitorCommand(audio_t::NAV1, on_off_t::Off)), "NAV1 muted");
}

TEST_F(PanelCommandsTest, EveryViewIsSetAndNamed) {
  const std::string answers[] = {
      "Chase view",       "Circle view",   "Default view",     "HUD view",
      "Free view",        "Ride along view", "Runway view",    "Still spot view",
      "Linear spot view", "Tower view",    "Looking up",       "Look down",
      "Look forward",     "Look back",     "Look far left",    "Look left",
      "Look slight left", "Look slight right", "Look right",   "Look far right"};
  // Views 0 to 19 line up with the answers array by index, and each one is handed to setView.
  for (int view = 0; view < 20; ++view) {
    SCOPED_TRACE(view);
    EXPECT_CALL(controls, setView(view_type{view}));
    EXPECT_EQ(run(ViewCommand(view_type{view})), answers[view]);
  }
  // A view the list does not know is still handed on, and answered as looking back.
  EXPECT_CALL(controls, setView(view_type{20}));
  // Both 20, one past the list, and -1 are answered as "Look back".
  EXPECT_EQ(run(ViewCommand(view_type{20})), "Look back");
  EXPECT_CALL(controls, setView(view_type{-1}));
  EXPECT_EQ(run(ViewCommand(view_type{-1})), "Look back");
}

TEST_F(PanelCommandsTest, CabinAltitude) {
  // The first read, 0, differs from 8000, so the altitude is set; the second read matches and is
  // answered "already".
  EXPECT_CALL(controls, getCabinAltitude()).WillOnce(Return(0)).WillOnce(Return(8000));
  EXPECT_CALL(controls, setCabinAltitude(8000));
  EXPECT_EQ(run(SetCabinAltitudeCommand(8000)), "Cabin pressure 8000");
  EXPECT_EQ(run(SetCabinAltitudeCommand(8000)), "Cabin pressure already 8000");
}

// The controls are never touched (the strict mock expects nothing of them).
TEST_F(CustomCommandTest, FiresTheRecordsSimulatorCommand) {
  auto record = std::make_shared<CustomCommandRecord>(
      CustomCommandRecord{"BEACON ON", "sim/lights/beacon_lights_on"});
  // Only a command named in simulator_commands is fired by the fake context; any other name makes
  // it return 1.
  context.simulator_commands = {"sim/lights/beacon_lights_on"};
  const CustomCommand command(record);
  const std::string answer = run(command);
  // The acknowledgement is one of three wordings, so any of them is accepted.
  EXPECT_TRUE(answer == "Roger" || answer == "wilco" || answer == "okay") << answer;
  EXPECT_EQ(context.fired, std::vector<std::string>{"sim/lights/beacon_lights_on"});
}

TEST_F(CustomCommandTest, SimulatorWithoutSuchCommand) {
  auto record = std::make_shared<CustomCommandRecord>(CustomCommandRecord{"FOO", "sim/no/such"});
  // The simulator command set is empty here, so the context returns 1 and nothing is fired.
  EXPECT_EQ(run(CustomCommand(record)), "Incorrect command ref");
  EXPECT_TRUE(context.fired.empty());
}

TEST_F(CustomCommandTest, RefersToTheRecordWithoutKeepingItAlive) {
  auto record = std::make_shared<CustomCommandRecord>(
      CustomCommandRecord{"BEACON ON", "sim/lights/beacon_lights_on"});
  context.simulator_commands = {"sim/lights/beacon_lights_on"};
  const CustomCommand command(record);
  // A use count of 1 shows that the command does not share ownership of the record.
  EXPECT_EQ(record.use_count(), 1);
  std::weak_ptr<CustomCommandRecord> watch = record;

  // The custom commands are replaced: the record goes, the command stays usable.
  record.reset();
  EXPECT_TRUE(watch.expired());
  // Once the record has expired, the command's string form and its answer both report it as
  // missing, and a second run answers the same way.
  EXPECT_EQ(command.to_string(), "CustomCommand(None)");
  EXPECT_EQ(run(command), "Command is missing");
  EXPECT_EQ(run(command), "Command is missing");
  EXPECT_TRUE(context.fired.empty());
}

}  // namespace
