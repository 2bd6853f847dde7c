// The plug-in's own published datarefs in the real plug-in file under the headless host:
// names, types and values, the three writable ones, and the latest request and answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "loaded_plugin.h"
#include "xplm/XPLMDataAccess.h"

namespace {

constexpr char const* kPushToTalk = "aerolocution/listen_for_command";

class PublishedDatarefsTest : public LoadedPluginTest {
 protected:
  // What another plug-in reads: an int, a float or data, whichever the type says.
  std::variant<int, float, std::string> read(std::string const& name, int types) {
    if (types == xplmType_Int) return *host->readInt(name);
    if (types == xplmType_Float) return *host->readFloat(name);
    return *host->readBytes(name);
  }
};

struct Row {
  char const* name;
  int types;
  std::variant<int, float, std::string> value;  // right after start-up; "*" for any non-empty text
};

TEST_F(PublishedDatarefsTest, EveryDatarefHasItsTypeAndValueRightAfterStart) {
  load();
  std::string const voice = *host->readBytes("aerolocution/speech/voice_name");
  std::vector<Row> const rows = {
      {"aerolocution/audio/in/open", xplmType_Int, 1},
      {"aerolocution/audio/in/device", xplmType_Data, std::string("*")},
      {"aerolocution/audio/out/open", xplmType_Int, 1},
      {"aerolocution/audio/out/device", xplmType_Data, std::string("*")},
      {"aerolocution/speech/rate", xplmType_Float, 1.0f},
      {"aerolocution/speech/volume", xplmType_Float, 1.0f},
      {"aerolocution/speech/voice_name", xplmType_Data, std::string("*")},
      {"aerolocution/speech/paused", xplmType_Int, 0},
      {"aerolocution/speech/speaking", xplmType_Int, 0},
      {"aerolocution/settings/debug", xplmType_Int, 0},
      {"aerolocution/settings/feedback/headset", xplmType_Int, 1},
      {"aerolocution/settings/feedback/text", xplmType_Int, 1},
      {"aerolocution/settings/feedback/audio", xplmType_Int, 1},
      {"aerolocution/recognizer/results/tentative/words", xplmType_Data, std::string()},
      {"aerolocution/recognizer/results/tentative/confidence", xplmType_Float, 0.0f},
      {"aerolocution/recognizer/results/final/words", xplmType_Data, std::string()},
      {"aerolocution/recognizer/results/final/confidence", xplmType_Float, 0.0f},
      {"aerolocution/recognizer/results/final/command", xplmType_Data, std::string("None")},
      {"aerolocution/recognizer/results/final/duration", xplmType_Float, 0.0f},
      {"aerolocution/recognizer/state/has_voice", xplmType_Int, 0},
      {"aerolocution/recognizer/state/audio_level_dbfs", xplmType_Float, -1000.0f},
      {"aerolocution/recognizer/state/vad_muted", xplmType_Int, 0},
      {"aerolocution/ui/latest_request", xplmType_Data, std::string()},
      {"aerolocution/ui/latest_response", xplmType_Data, std::string()},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(host->datarefTypes(row.name), row.types);
    auto const value = read(row.name, row.types);
    if (row.value == decltype(row.value)(std::string("*"))) {
      EXPECT_FALSE(std::get<std::string>(value).empty());
    } else {
      EXPECT_EQ(value, row.value);
    }
    // Only the speech rate and volume and the debug setting take writes.
    bool const writable = row.name == std::string("aerolocution/speech/rate") ||
                          row.name == std::string("aerolocution/speech/volume") ||
                          row.name == std::string("aerolocution/settings/debug");
    EXPECT_EQ(XPLMCanWriteDataRef(XPLMFindDataRef(row.name)), writable ? 1 : 0);
    if (writable) continue;
    if (row.types == xplmType_Int) host->writeInt(row.name, 1 - std::get<int>(value));
    if (row.types == xplmType_Float) host->writeFloat(row.name, std::get<float>(value) + 5.0f);
    if (row.types == xplmType_Data) host->writeBytes(row.name, "changed");
    EXPECT_EQ(read(row.name, row.types), value);
  }
  EXPECT_EQ(host->menuItem("Aerolocution/Voice select/Default (" + voice + ")")->checked, true);
}

TEST_F(PublishedDatarefsTest, RateAndVolumeWritesReachTheSynthesizerAndMoveTheMenuMarksOnly) {
  load();
  struct Case {
    char const* dataref;
    float value;
    char const* menu;
    char const* marked;
  };
  for (Case const& c : {Case{"aerolocution/speech/rate", 1.125f, "Voice speed", "Normal"},
                        Case{"aerolocution/speech/rate", 1.2f, "Voice speed", "Fast"},
                        Case{"aerolocution/speech/rate", 1.1f, "Voice speed", "Normal"},
                        Case{"aerolocution/speech/volume", 0.5f, "Voice volume", "Volume level 40%"},
                        Case{"aerolocution/speech/volume", 0.2f, "Voice volume", "Volume level 20%"}}) {
    SCOPED_TRACE(std::string(c.dataref) + " " + std::to_string(c.value));
    std::filesystem::remove(settingsFile());
    ASSERT_TRUE(host->writeFloat(c.dataref, c.value));
    EXPECT_FLOAT_EQ(*host->readFloat(c.dataref), c.value);
    EXPECT_EQ(checkedNames(std::string("Aerolocution/") + c.menu), std::vector<std::string>{c.marked});
    // The write refreshed the menu, which wrote the file, but the stored choice stays.
    ASSERT_TRUE(std::filesystem::exists(settingsFile()));
    EXPECT_EQ(settings()["speech_speed"], 1.0);
    EXPECT_EQ(settings()["speech_volume"], 1.0);
  }
}

// Another plug-in writing the rate or the volume the synthesizer already has, every frame:
// nothing changes, so nothing is written. Leftovers of saves killed mid-write are gone
// after the start; files that are not the plug-in's stay.
TEST_F(PublishedDatarefsTest, WritesThatChangeNothingSaveNothing) {
  std::filesystem::path const leftover = prefs() / "aerolocution.json.tmp-99999999-4";
  std::filesystem::path const notOurs = prefs() / "aerolocution.json.tmp-mine";
  writeFile(leftover, "{");
  writeFile(notOurs, "{");
  load();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(notOurs));
  ASSERT_TRUE(std::filesystem::exists(settingsFile()));
  struct stat before {};
  ASSERT_EQ(::stat(settingsFile().c_str(), &before), 0);
  auto const wrote = [&] {
    std::size_t count = 0;
    std::string const log = host->log();
    for (auto at = log.find("Wrote properties file"); at != std::string::npos; at = log.find("Wrote properties file", at + 1))
      ++count;
    return count;
  };
  std::size_t const writes = wrote();
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(host->writeFloat("aerolocution/speech/rate", 1.0f));
    ASSERT_TRUE(host->writeFloat("aerolocution/speech/volume", 1.0f));
  }
  EXPECT_EQ(wrote(), writes);
  struct stat after {};
  ASSERT_EQ(::stat(settingsFile().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was not replaced";
  for (auto const& entry : std::filesystem::directory_iterator(prefs()))
    if (entry.path() != notOurs) EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
}

TEST_F(PublishedDatarefsTest, TheDebugSettingChangesAloneAndReachesTheFileAtTheNextRefresh) {
  load();
  std::filesystem::remove(settingsFile());
  ASSERT_TRUE(host->writeInt("aerolocution/settings/debug", 7));
  EXPECT_EQ(host->readInt("aerolocution/settings/debug"), 1);
  EXPECT_FALSE(std::filesystem::exists(settingsFile()));
  EXPECT_FALSE(host->menuItem("Aerolocution/Debug").has_value());

  host->selectMenuItem("Aerolocution/Voice speed/Normal");
  EXPECT_EQ(settings()["debug"], true);
}

TEST_F(PublishedDatarefsTest, ASpokenCommandPublishesItsWordsCommandAndAnswer) {
  // With "debug" on the answers are logged and "Play last recording" is in the menu.
  writeSettings({{"debug", true}});
  load();
  host->runFrames(10);
  auto const answer = host->speak(wav("turn_on_autopilot.wav"), kPushToTalk);
  ASSERT_TRUE(answer && answer->answered) << host->log();

  std::string const words = *host->readBytes("aerolocution/recognizer/results/final/words");
  EXPECT_EQ(words, "turn on autopilot") << host->log();
  // A running (tentative) result of the same utterance may be drained after the final one.
  std::string const request = *host->readBytes("aerolocution/ui/latest_request");
  EXPECT_TRUE(request == words || request == words + "..") << request;
  EXPECT_EQ(host->readBytes("aerolocution/recognizer/results/final/command"), "Autopilot(On)");
  std::string const response = *host->readBytes("aerolocution/ui/latest_response");
  EXPECT_FALSE(response.empty());
  EXPECT_NE(host->log().find("Answered: " + response + "\n"), std::string::npos) << host->log();

  // The utterance lasts about as long as what was spoken.
  float const duration = *host->readFloat("aerolocution/recognizer/results/final/duration");
  float const spoken = static_cast<float>(wav("turn_on_autopilot.wav").size()) / 16000.0f;
  EXPECT_GT(duration, 0.5f * spoken);
  EXPECT_LT(duration, spoken + 1.0f);
  // An audio result has arrived (the trailing silence may well read as minus infinity).
  EXPECT_NE(*host->readFloat("aerolocution/recognizer/state/audio_level_dbfs"), -1000.0f);

  // "Play last recording" plays that utterance back through the speaker.
  host->takeSpokenSamples();
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Play last recording"),
            aerolocution::host::MenuSelection::Selected);
  host->runSeconds(duration + 1.0);
  EXPECT_NEAR(static_cast<double>(host->takeSpokenSamples().size()), duration * 16000.0, 2048.0);
}

}  // namespace
