/*
 * Tests PluginOptions, which reads the plug-in's settings from a JSON file in a preferences folder
 * when it is built, logs what it did to a given stream, and writes the settings back through
 * saveOptions. The file also tests the free functions removeInterruptedSaves,
 * updatePrefsFileLocation and json_get. Most tests start from a fresh temporary folder, often
 * write a settings file first, and then check the public fields, the exact log text and the files
 * left on disk. Three rules recur: a file that is missing, unreadable or unusable gives the
 * defaults; a file that cannot be used whole is copied aside or left untouched before anything
 * replaces it; a save that changes nothing writes nothing. Content, inode numbers and directory
 * entry counts show whether a save really wrote.
 */
#include "plugin/plugin_options.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim/json_get.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;

namespace {
// The exact text saveOptions writes for the defaults: keys in alphabetical order on one line, with
// ", " and ": " as separators, and whole floats written as 1 rather than 1.0.
constexpr char const* default_file_text =
    "{\"debug\": false, \"debug_command_window_open\": false, \"feedback_headset_enabled\": true, "
    "\"feedback_text_enabled\": true, \"listen_for_keyword\": false, \"readback_enabled\": true, "
    "\"speech_speed\": 1, \"speech_voice\": \"default\", \"speech_volume\": 1}";

// Fixture giving each test its own preferences folder and a log stream whose text the tests
// compare word for word.
class PluginOptionsTest : public ::testing::Test {
 protected:
  // The settings file inside the folder, named as PluginOptions names it; MissingFolderFailsToSave
  // shows the name is aerolocution.json.
  fs::path settingsPath() const { return PluginOptions::getPrefsPath(prefs.path()); }
  void writeSettings(std::string const& text) const { writeFile(settingsPath(), text); }

  TemporaryFolder prefs;
  std::ostringstream log;
};

// Checks every public field against the defaults that default_file_text also records; the
// malformed and unreadable cases use it to show that nothing partial was applied.
void expectDefaults(PluginOptions const& options) {
  EXPECT_TRUE(options.feedback_headset_enabled);
  EXPECT_TRUE(options.feedback_text_enabled);
  EXPECT_TRUE(options.readback_enabled);
  EXPECT_FALSE(options.debug);
  EXPECT_FALSE(options.debug_command_window_open);
  EXPECT_FALSE(options.listen_for_keyword);
  EXPECT_EQ(options.speech_volume, 1.0f);
  EXPECT_EQ(options.speech_speed, 1.0f);
  EXPECT_EQ(options.speech_voice, "default");
}

TEST_F(PluginOptionsTest, MissingFileGivesDefaultsAndSavingWritesEveryKey) {
  PluginOptions options(log, prefs.path());
  expectDefaults(options);
  // Building over a folder with no settings file must log exactly one open failure and nothing
  // else.
  EXPECT_EQ(log.str(), "Failed to open properties file: " + settingsPath().string() + "\n");

  // Clears the log so the next check sees only what the save wrote.
  log.str("");
  ASSERT_TRUE(options.saveOptions());
  EXPECT_EQ(readFile(settingsPath()), default_file_text);
  EXPECT_EQ(log.str(), "Wrote properties file: " + settingsPath().string() + "\n");
}

// One bad file: name labels the case, content is written as the settings file, and log_start is
// the prefix the log must begin with.
struct MalformedCase {
  char const* name;
  char const* content;
  char const* log_start;
};
// Without this, gtest would print the raw content of each case, including the binary one; it
// prints only the case name.
void PrintTo(MalformedCase const& c, std::ostream* out) { *out << c.name; }

class MalformedSettingsTest : public PluginOptionsTest,
                              public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedSettingsTest, GivesDefaultsWithoutThrowing) {
  writeSettings(GetParam().content);
  PluginOptions options(log, prefs.path());
  expectDefaults(options);
  // rfind with position 0 matches only at the start, so this is a starts-with test on the log.
  EXPECT_EQ(log.str().rfind(GetParam().log_start, 0), 0u) << log.str();
}

// The last argument names each instance after the case's name field, and gtest accepts only
// letters, digits and underscores in such names. The cases split into text that fails to parse and
// text that parses but is not an object of the right types; CapitalTrue shows that only the
// lowercase strings are taken as switches.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSettingsTest,
    ::testing::Values(
        MalformedCase{"Array", "[true, 1, \"debug\"]", "Not all of properties file "},
        MalformedCase{"Null", "null", "Failed to parse plugin options: \n"},
        MalformedCase{"Empty", "", "Failed to parse plugin options: "},
        MalformedCase{"Truncated", "{\"debug\": tru", "Failed to parse plugin options: "},
        MalformedCase{"Binary", "\x89PNG\r\n\x1a\n\xff\xfe", "Failed to parse plugin options: "},
        MalformedCase{"TrailingText", "{\"debug\": true} trailing", "Failed to parse plugin options: "},
        MalformedCase{"WrongTypes", "{\"debug\": 1, \"readback_enabled\": \"yes\", \"speech_volume\": \"0.5\", "
                      "\"speech_speed\": [2], \"speech_voice\": 7, \"listen_for_keyword\": null, "
                      "\"feedback_text_enabled\": {}}",
                      "Not all of properties file "},
        MalformedCase{"CapitalTrue", "{\"debug\": \"TRUE\", \"feedback_headset_enabled\": \"False\"}",
                      "Not all of properties file "}),
    [](auto const& info) { return std::string(info.param.name); });

// The strings "true" and "false" are read as switches, and an unknown key such as "other" does not
// make the file partly unusable: the log holds only the read line.
TEST_F(PluginOptionsTest, DebugAcceptsTheStringTrue) {
  writeSettings(R"({"debug": "true", "readback_enabled": "false", "other": 5})");
  PluginOptions options(log, prefs.path());
  EXPECT_TRUE(options.debug);
  EXPECT_FALSE(options.readback_enabled);
  EXPECT_EQ(log.str(), "Read properties file: " + settingsPath().string() + "\n");
}

// The voice holds a quote, a backslash and a two-byte UTF-8 letter, so escaping on write and
// unescaping on read are both exercised; every field is set away from its default.
TEST_F(PluginOptionsTest, EveryKeyRoundTrips) {
  PluginOptions written(log, prefs.path());
  written.feedback_headset_enabled = false;
  written.feedback_text_enabled = false;
  written.readback_enabled = false;
  written.debug = true;
  written.debug_command_window_open = true;
  written.listen_for_keyword = true;
  written.speech_volume = 0.8f;
  written.speech_speed = 1.75f;
  written.speech_voice = "com.example.voice \"Ann\" \\ \xc3\xa9";
  ASSERT_TRUE(written.saveOptions());

  PluginOptions read(log, prefs.path());
  EXPECT_FALSE(read.feedback_headset_enabled);
  EXPECT_FALSE(read.feedback_text_enabled);
  EXPECT_FALSE(read.readback_enabled);
  EXPECT_TRUE(read.debug);
  EXPECT_TRUE(read.debug_command_window_open);
  EXPECT_TRUE(read.listen_for_keyword);
  EXPECT_EQ(read.speech_volume, 0.8f);
  EXPECT_EQ(read.speech_speed, 1.75f);
  EXPECT_EQ(read.speech_voice, written.speech_voice);
}

// The float 0.8f widened to double is 0.80000001192092896, which needs 17 significant digits to
// come back as the same float, while 0.5 is exact and is written short. speech_volume sorts last,
// so it ends with "}", and speech_speed is followed by ", ".
TEST_F(PluginOptionsTest, FloatsAreWrittenWithSeventeenDigits) {
  writeSettings(R"({"speech_volume": 0.5, "speech_speed": 0.8})");
  PluginOptions options(log, prefs.path());
  options.debug = true;  // a file that holds the settings already is not written again
  ASSERT_TRUE(options.saveOptions());
  auto const text = readFile(settingsPath());
  EXPECT_NE(text.find("\"speech_volume\": 0.5}"), std::string::npos) << text;
  EXPECT_NE(text.find("\"speech_speed\": 0.80000001192092896, "), std::string::npos) << text;
}

// Each invalid byte (0xff, 0xfe) comes back as U+FFFD, encoded as EF BF BD, so the written file
// stays valid UTF-8 and can be read again.
TEST_F(PluginOptionsTest, InvalidUtf8IsReplacedWhenWriting) {
  PluginOptions options(log, prefs.path());
  options.speech_voice = "bad \xff\xfe voice";
  ASSERT_TRUE(options.saveOptions());
  PluginOptions read(log, prefs.path());
  EXPECT_EQ(read.speech_voice, "bad \xef\xbf\xbd\xef\xbf\xbd voice");
}

// A failed save must leave the old file in place and remove its temporary file.
TEST_F(PluginOptionsTest, FailedWriteKeepsThePreviousFile) {
  writeSettings(default_file_text);
  PluginOptions options(log, prefs.path());
  options.speech_voice = std::string(4096, 'v');
  log.str("");
  {
    // The limit's scope ends before the log, content and folder checks, so those reads and any
    // later writes are not subject to it.
    FileSizeLimit limit(1024);
    EXPECT_FALSE(options.saveOptions());
  }
  EXPECT_EQ(log.str(), "Failed to open properties file: " + settingsPath().string() + "\n");
  EXPECT_EQ(readFile(settingsPath()), default_file_text);
  // Only the settings file may remain; a temporary file left by the failed save would make the
  // count 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(prefs.path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

// The folder is never created, so the save has nowhere to write and reports the full file path.
TEST_F(PluginOptionsTest, MissingFolderFailsToSave) {
  PluginOptions options(log, prefs.path() / "missing");
  log.str("");
  EXPECT_FALSE(options.saveOptions());
  EXPECT_EQ(log.str(), "Failed to open properties file: " +
                           (prefs.path() / "missing" / "aerolocution.json").string() + "\n");
}

// A settings file that exists but cannot be used is the user's: kept in place (and copied
// aside when it could be read) until the user changes a setting.
TEST_F(PluginOptionsTest, MalformedFileIsCopiedAsideAndKeptUntilASettingChanges) {
  // The trailing comma makes this invalid JSON, so nothing in it applies, not even "debug": true.
  std::string const handEdited = R"({"debug": true, "speech_volume": 0.4,})";
  writeSettings(handEdited);
  PluginOptions options(log, prefs.path());
  expectDefaults(options);
  std::string const copy = settingsPath().string() + ".unreadable";
  EXPECT_NE(log.str().find("Failed to parse plugin options: "), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("The settings file \"" + settingsPath().string() +
                           "\" is kept as it is until a setting is changed; a copy is in \"" + copy + "\"\n"),
            std::string::npos)
      << log.str();
  EXPECT_EQ(readFile(copy), handEdited);

  // With no change since loading, the save succeeds without replacing the user's file.
  EXPECT_TRUE(options.saveOptions()) << "a menu refresh without a change";
  EXPECT_EQ(readFile(settingsPath()), handEdited);

  // The first real change replaces the file. Setting the value back to its default then writes the
  // full default text, because the saved file is now the plug-in's own.
  options.readback_enabled = false;
  ASSERT_TRUE(options.saveOptions());
  EXPECT_FALSE(PluginOptions(log, prefs.path()).readback_enabled) << "the user's change is saved";
  options.readback_enabled = true;
  ASSERT_TRUE(options.saveOptions());
  EXPECT_EQ(readFile(settingsPath()), default_file_text) << "and from then on every save writes";
  EXPECT_EQ(readFile(copy), handEdited);
}

// Neither a named pipe nor a folder is waited on or replaced; an oversized file is not
// read into memory. None of them is copied.
TEST_F(PluginOptionsTest, PathThatIsNoPlainFileOrTooLargeIsRefusedAtOnce) {
  // Each case makes something at the settings path that must be refused before it is read, and
  // gives the reason the log must show.
  struct Case {
    char const* name;
    void (*make)(fs::path const&);
    char const* problem;
  };
  // 2 << 20 is 2 MiB of spaces, so with its braces the "huge" file is valid JSON but larger than
  // the 1 MiB limit.
  Case const cases[] = {
      {"pipe", [](fs::path const& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"folder", [](fs::path const& p) { fs::create_directory(p); }, "not a regular file"},
      {"huge", [](fs::path const& p) { writeFile(p, "{" + std::string(2 << 20, ' ') + "}"); }, "larger than 1 MiB"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all, not remove, because the previous case may have left a folder at this path.
    fs::remove_all(settingsPath());
    fs::remove_all(settingsPath().string() + ".unreadable");
    c.make(settingsPath());
    // symlink_status records the type without following links, so the check after the save
    // compares the path itself.
    auto const type = fs::symlink_status(settingsPath()).type();
    log.str("");
    PluginOptions options(log, prefs.path());
    expectDefaults(options);
    EXPECT_EQ(log.str().rfind("Failed to open properties file: " + settingsPath().string() + " (" + c.problem + ")\n", 0),
              0u)
        << log.str();
    // Nothing was changed, so the save succeeds and must leave the pipe, folder or oversized file
    // as it was.
    EXPECT_TRUE(options.saveOptions());
    EXPECT_EQ(fs::symlink_status(settingsPath()).type(), type) << "left as it was";
    EXPECT_FALSE(fs::exists(settingsPath().string() + ".unreadable"));
  }
}

// While it lives, the calling thread is refused files as their permissions say, even in a
// test run as root: root's power to read and search any file is lowered for this thread
// alone (capabilities belong to threads) and raised again at the end.
class FilePermissionsApply {
 public:
  // Reads the calling thread's capabilities; header pid 0 names the calling thread. If that fails,
  // changed stays false and the destructor restores nothing.
  FilePermissionsApply() {
    if (::syscall(SYS_capget, &header, saved) != 0) return;
    // Version 3 spreads the capability sets over two 32-bit data structs. Both DAC capabilities
    // are below 32, so only the first struct is changed.
    __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
    // Only the effective set is cleared; the permitted set keeps both bits, which is what lets the
    // destructor raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed = ::syscall(SYS_capset, &header, lowered) == 0;
  }
  ~FilePermissionsApply() {
    if (changed) ::syscall(SYS_capset, &header, saved);
  }
  // Copying is deleted so the saved set is restored once, by the one object that lowered it.
  FilePermissionsApply(FilePermissionsApply const&) = delete;
  FilePermissionsApply& operator=(FilePermissionsApply const&) = delete;

 private:
  // saved starts zeroed and is filled by capget; changed records whether capset succeeded, so a
  // failed lowering is never undone.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
  bool changed = false;
};

// Counts matches of part in text. The search resumes one character past each match, so overlapping
// matches count too; an empty part counts text.size() + 1.
std::size_t occurrences(std::string const& text, std::string const& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A settings file the plug-in may not read may hold the user's values: the plug-in runs on
// its defaults and never writes over it, whatever the user changes, so the next start that
// can read it finds the values as they were.
TEST_F(PluginOptionsTest, FileThatCannotBeReadIsNeverWrittenOver) {
  std::string const users = R"({"debug": true, "speech_volume": 0.4})";
  struct Case {
    char const* name;
    std::function<void(fs::path const&)> make;
  };
  // 4 << 20 adds 4 MiB of spaces, so the "too large" file is valid JSON over the size limit. Each
  // case stands for a file whose values cannot be read.
  std::vector<Case> const cases{
      {"no permission to read",
       [&](fs::path const& p) {
         writeFile(p, users);
         fs::permissions(p, fs::perms::none);
       }},
      {"too large to read", [&](fs::path const& p) { writeFile(p, users + std::string(4 << 20, ' ')); }},
      {"named pipe", [](fs::path const& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(settingsPath());
    c.make(settingsPath());
    auto const before = fs::symlink_status(settingsPath());
    // Only a regular file is read for its content; reading a named pipe could block the test.
    bool const plain = before.type() == fs::file_type::regular;
    std::string const content = plain ? readFile(settingsPath()) : "";
    log.str("");
    {
      FilePermissionsApply asAnyUser;
      // If the file system or the lowered capabilities still let the file be opened, the
      // unreadable case would test nothing, so the test stops here.
      if (before.permissions() == fs::perms::none) {
        int const fd = ::open(settingsPath().c_str(), O_RDONLY);
        if (fd >= 0) ::close(fd);
        ASSERT_LT(fd, 0) << "the test cannot make a file unreadable here";
      }
      // Built while the capabilities are lowered, so the unreadable file is refused as an ordinary
      // user's would be.
      PluginOptions options(log, prefs.path());
      expectDefaults(options);
      EXPECT_NE(log.str().find("The settings file \"" + settingsPath().string() +
                               "\" could not be read: it is left as it is, the defaults apply and changed "
                               "settings are not saved\n"),
                std::string::npos)
          << log.str();
      // Unchanged settings save as success. After a change, every save fails, but the log says so
      // only once across both failing saves.
      EXPECT_TRUE(options.saveOptions()) << "nothing changed, nothing to save";
      options.readback_enabled = false;
      EXPECT_FALSE(options.saveOptions()) << "a change that cannot be saved is no success";
      EXPECT_FALSE(options.saveOptions());
      EXPECT_EQ(occurrences(log.str(), "Settings not saved: the settings file \"" + settingsPath().string() +
                                           "\" could not be read\n"),
                1u)
          << "said once, not at every menu refresh";
    }
    auto const after = fs::symlink_status(settingsPath());
    EXPECT_EQ(after.type(), before.type());
    EXPECT_EQ(after.permissions(), before.permissions());
    if (plain) {
      EXPECT_EQ(readFile(settingsPath()), content) << "the user's values are still there";
    }
    // One entry: the settings file alone, with no .unreadable copy and no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefs.path()), fs::directory_iterator()), 1)
        << "no copy and no temporary file beside it";
  }
}

// A settings file the plug-in cannot use whole is the pilot's: copied aside before anything
// writes over it, and left in place until a setting is changed. The settings it gives that
// are of their types apply.
TEST_F(PluginOptionsTest, FileOfAnotherShapeIsCopiedAsideBeforeItIsReplaced) {
  struct Case {
    char const* name;
    std::string text;
    char const* problem;
  };
  // Each case parses but cannot be used whole. The problem text names each key that is out of
  // type, joined by "; ", or the JSON kind when the top level is not an object. 1e39 is beyond the
  // float maximum of about 3.4e38, so it counts as not a number in range.
  std::vector<Case> const cases{
      {"array", R"(["debug", true])", "it is a JSON array, not an object of settings"},
      {"text", R"("debug")", "it is a JSON string, not an object of settings"},
      {"number", "7", "it is a JSON number, not an object of settings"},
      {"number as text", R"({"debug": true, "speech_volume": "0.4"})", "\"speech_volume\" is not a number in range"},
      {"number beyond float", R"({"debug": true, "speech_speed": 1e39})", "\"speech_speed\" is not a number in range"},
      {"switch as number", R"({"debug": true, "readback_enabled": 0})", "\"readback_enabled\" is not true or false"},
      {"switch as null", R"({"debug": true, "listen_for_keyword": null})", "\"listen_for_keyword\" is not true or false"},
      {"voice as list", R"({"debug": true, "speech_voice": ["en"]})", "\"speech_voice\" is not a text"},
      {"two wrong", R"({"debug": true, "feedback_text_enabled": "no", "speech_voice": 1})",
       "\"feedback_text_enabled\" is not true or false; \"speech_voice\" is not a text"},
  };
  std::string const copy = settingsPath().string() + ".unreadable";
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    // The copy from the previous case is removed so each case's copy is checked afresh.
    fs::remove(copy);
    writeSettings(c.text);
    log.str("");
    PluginOptions options(log, prefs.path());
    EXPECT_EQ(log.str(), "Not all of properties file " + settingsPath().string() + " could be used (" + c.problem +
                             "): those settings keep their defaults\nThe settings file \"" + settingsPath().string() +
                             "\" is kept as it is until a setting is changed; a copy is in \"" + copy + "\"\n");
    EXPECT_EQ(readFile(copy), c.text);
    // Keys that are of their type still apply. In "array" the text holds "debug", true but not
    // "debug": true, so debug stays false there; in the object cases it becomes true.
    EXPECT_EQ(options.debug, c.text.find("\"debug\": true") != std::string::npos) << "what can be used applies";

    EXPECT_TRUE(options.saveOptions()) << "a menu refresh without a change";
    EXPECT_EQ(readFile(settingsPath()), c.text);
    // A changed setting replaces the file, but the copy keeps the original text.
    options.speech_voice = "changed";
    ASSERT_TRUE(options.saveOptions());
    EXPECT_EQ(PluginOptions(log, prefs.path()).speech_voice, "changed");
    EXPECT_EQ(readFile(copy), c.text) << "the pilot's file is still in its copy";
  }
}

// When no copy can be made (every copy name taken, or the disk too full for one), a file
// the plug-in cannot use whole is never written over: this run's changes are not saved.
TEST_F(PluginOptionsTest, FileThatCannotBeUsedOrCopiedIsNeverWrittenOver) {
  struct Content {
    char const* name;
    std::string text;
  };
  std::vector<Content> const contents{
      {"unparseable", R"({"debug": true, "speech_volume": 0.4,})"},
      {"array", R"([{"debug": true, "speech_volume": 0.4}])"},
      {"wrong type", R"({"debug": true, "speech_volume": "0.4"})"},
  };
  // Writes .unreadable and .unreadable-2 through .unreadable-20, taking all 20 copy names the test
  // assumes the plug-in tries.
  auto const takeEveryCopyName = [&] {
    writeFile(settingsPath().string() + ".unreadable", "another file");
    for (int number = 2; number <= 20; ++number)
      writeFile(settingsPath().string() + ".unreadable-" + std::to_string(number), "another file");
  };
  for (bool const diskFull : {false, true}) {
    for (auto const& content : contents) {
      SCOPED_TRACE(std::string(content.name) + (diskFull ? ", disk full" : ", copy names taken"));
      // Empties the folder, because the previous case's copy names and settings file would
      // otherwise still be there.
      for (auto const& entry : fs::directory_iterator(prefs.path())) fs::remove(entry.path());
      writeSettings(content.text);
      if (!diskFull) takeEveryCopyName();
      auto const filesBefore = std::distance(fs::directory_iterator(prefs.path()), fs::directory_iterator());
      log.str("");
      std::unique_ptr<PluginOptions> options;
      {
        // The size limit of 8 covers only construction, so the copy fails but the test's own later
        // reads and writes do not.
        std::optional<FileSizeLimit> limit;
        if (diskFull) limit.emplace(8);
        options = std::make_unique<PluginOptions>(log, prefs.path());
      }
      EXPECT_NE(log.str().find("The settings file \"" + settingsPath().string() + "\" could not be copied aside ("),
                std::string::npos)
          << log.str();
      EXPECT_NE(log.str().find("): it is left as it is, "), std::string::npos) << log.str();
      EXPECT_NE(log.str().find(" and changed settings are not saved\n"), std::string::npos) << log.str();

      // Unchanged settings save as success; after a change, each save fails and the log says so
      // once.
      EXPECT_TRUE(options->saveOptions()) << "nothing changed, nothing to save";
      options->readback_enabled = false;
      EXPECT_FALSE(options->saveOptions()) << "a change that cannot be saved is no success";
      EXPECT_FALSE(options->saveOptions());
      EXPECT_EQ(occurrences(log.str(), "Settings not saved: the settings file \"" + settingsPath().string() +
                                           "\" could not be copied aside\n"),
                1u);
      // Destroys the options first, so anything done on destruction has happened before the file
      // and the folder are checked.
      options.reset();
      EXPECT_EQ(readFile(settingsPath()), content.text) << "the pilot's values are still there";
      // The folder holds exactly the files it held before the options were built, so no partial
      // copy or temporary file was left.
      EXPECT_EQ(std::distance(fs::directory_iterator(prefs.path()), fs::directory_iterator()), filesBefore);
    }
  }
}

// A file that already holds the settings is not written again at the next start's saves,
// however it is laid out; a change still is.
TEST_F(PluginOptionsTest, AFileAlreadyHoldingTheSettingsIsNotWrittenAgain) {
  // Returns the settings file's inode, or 0 if it does not exist. A save that replaces the file
  // gives a new inode, so an unchanged inode means nothing was written.
  auto const inode = [&] {
    struct stat info {};
    return ::stat(settingsPath().c_str(), &info) == 0 ? info.st_ino : 0;
  };
  std::string writtenByThePlugin;
  {
    PluginOptions written(log, prefs.path());
    written.speech_volume = 0.8f;
    written.speech_speed = 0.6f;
    written.speech_voice = "voice \xc3\xa9";
    written.debug = true;
    ASSERT_TRUE(written.saveOptions());
    writtenByThePlugin = readFile(settingsPath());
  }
  std::vector<std::string> const texts{
      writtenByThePlugin,
      "{\n  \"speech_voice\": \"voice \\u00e9\",\n  \"debug\": true,\n  \"speech_volume\": 0.8,\n"
      "  \"speech_speed\": 0.6\n}\n",
      R"({"debug": "true", "speech_volume": 0.8, "speech_speed": 0.6, "speech_voice": "voice é", "other": 1})",
  };
  std::string const wrote = "Wrote properties file: " + settingsPath().string() + "\n";
  for (auto const& text : texts) {
    SCOPED_TRACE(text);
    writeSettings(text);
    auto const before = inode();
    log.str("");
    PluginOptions options(log, prefs.path());
    EXPECT_EQ(log.str(), "Read properties file: " + settingsPath().string() + "\n");
    // Three saves with no change write nothing and keep the file and its exact layout.
    for (int save = 0; save < 3; ++save) ASSERT_TRUE(options.saveOptions());
    EXPECT_EQ(occurrences(log.str(), wrote), 0u);
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(readFile(settingsPath()), text);

    options.readback_enabled = false;
    ASSERT_TRUE(options.saveOptions());
    EXPECT_EQ(occurrences(log.str(), wrote), 1u) << "a change is written";
  }
}

// Members a newer version wrote are the pilot's settings too: a save of this version writes
// them back as they were.
TEST_F(PluginOptionsTest, SettingsOfANewerVersionAreWrittenBack) {
  // Unknown members of several JSON kinds, including an object, a null and one that sorts before
  // every known key, must survive a save.
  writeSettings(R"({"debug": true, "push_to_talk_key": {"code": 112, "mods": ["ctrl"]}, "zoom": 1.5,
                    "aircraft_notes": null, "a_first": "x"})");
  PluginOptions options(log, prefs.path());
  EXPECT_EQ(log.str(), "Read properties file: " + settingsPath().string() + "\n");
  EXPECT_TRUE(options.debug);
  options.readback_enabled = false;
  ASSERT_TRUE(options.saveOptions());

  auto const saved = nlohmann::json::parse(readFile(settingsPath()));
  EXPECT_EQ(saved["push_to_talk_key"], nlohmann::json::parse(R"({"code": 112, "mods": ["ctrl"]})"));
  EXPECT_EQ(saved["zoom"], 1.5);
  EXPECT_TRUE(saved.contains("aircraft_notes") && saved["aircraft_notes"].is_null());
  EXPECT_EQ(saved["a_first"], "x");
  EXPECT_EQ(saved["readback_enabled"], false);
  EXPECT_EQ(saved["debug"], true);
  // Unknown keys alone do not make the file unusable, so no copy is made.
  EXPECT_FALSE(fs::exists(settingsPath().string() + ".unreadable")) << "the file was used whole";
}

// A newer version's member is carried to the next save only when it nests no deeper than the
// plug-in copies and writes safely; a deeper one (a generated file of 1 MiB of brackets) is
// kept in the copy of the file instead, and nothing runs out of stack.
TEST_F(PluginOptionsTest, MembersNestedTooDeeplyAreKeptInTheCopyNotCarried) {
  // Builds depth opening brackets followed by as many closing ones: 100 levels for "within", and
  // 400000 for "deep", about 800000 characters.
  auto const nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  std::string const deepest = R"({"debug": true, "within": )" + nested(100) + R"(, "deep": )" + nested(400000) + "}";
  writeSettings(deepest);
  PluginOptions options(log, prefs.path());
  // The log must name "deep" as too deep while the rest still applies: debug becomes true and
  // "within" is kept.
  EXPECT_EQ(log.str().rfind("Not all of properties file " + settingsPath().string() +
                                " could be used (\"deep\" nests deeper than 100 levels)",
                            0),
            0u)
      << log.str().substr(0, 300);
  EXPECT_TRUE(options.debug);
  // The copy holds the whole original text, deep member included.
  EXPECT_EQ(readFile(settingsPath().string() + ".unreadable"), deepest);

  options.readback_enabled = false;
  ASSERT_TRUE(options.saveOptions());
  auto const saved = nlohmann::json::parse(readFile(settingsPath()));
  // The deep member is dropped from the saved file, while the 100-level one is written back
  // unchanged.
  EXPECT_FALSE(saved.contains("deep"));
  EXPECT_EQ(saved["within"], nlohmann::json::parse(nested(100)));
}

// A save of the settings the file already holds writes nothing (no new file, no sync); a
// file changed or removed by someone else since is written again.
TEST_F(PluginOptionsTest, SavingUnchangedSettingsWritesNothing) {
  auto const inode = [&] {
    struct stat info {};
    return ::stat(settingsPath().c_str(), &info) == 0 ? info.st_ino : 0;
  };
  std::string const wrote = "Wrote properties file: " + settingsPath().string() + "\n";
  PluginOptions options(log, prefs.path());
  ASSERT_TRUE(options.saveOptions());
  auto const first = inode();
  log.str("");
  // 500 unchanged saves write nothing: the inode stays the same and the log gains no "Wrote" line.
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(options.saveOptions());
  EXPECT_EQ(inode(), first) << "each write makes a new file";
  EXPECT_EQ(occurrences(log.str(), wrote), 0u);

  // One change gives exactly one write.
  options.debug = true;
  ASSERT_TRUE(options.saveOptions());
  EXPECT_EQ(log.str(), wrote) << "a change is written";

  struct Case {
    char const* what;
    std::function<void()> change;
  };
  // Whether the file was edited to other settings or removed, the next save writes again even
  // though nothing changed in memory.
  std::vector<Case> const cases{
      {"edited in place", [&] { writeSettings(R"({"debug": false})"); }},
      {"removed", [&] { fs::remove(settingsPath()); }},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    log.str("");
    ASSERT_TRUE(options.saveOptions());
    EXPECT_EQ(log.str(), wrote);
    // A fresh load reads debug as true, so the rewrite restored this run's settings.
    EXPECT_TRUE(PluginOptions(log, prefs.path()).debug) << "this run's settings are in the file again";
  }
}

// Only files named exactly as the plug-in names the temporaries of its settings and
// custom-commands saves, whose process has ended, are taken for leftovers.
TEST_F(PluginOptionsTest, LeftoversOfInterruptedSavesAreRemovedAndNothingElse) {
  std::string const ended = "99999999";  // above any process id the system hands out
  std::string const running = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  };
  // Names removed take the form base.tmp-pid-n, with an ended pid and n a run of digits without a
  // leading zero ("-0" is allowed, "-01" is not). Both the settings and custom-commands bases
  // qualify. A running pid, a missing or non-numeric part, a suffix, another base or a prefix
  // keeps the file.
  std::vector<Case> const cases{
      {"aerolocution.json.tmp-" + ended + "-0", true},
      {"aerolocution.json.tmp-" + ended + "-17", true},
      {"aerolocution_custom_commands.json.tmp-" + ended + "-3", true},
      {"aerolocution.json.tmp-" + running + "-0", false},
      {"aerolocution.json.tmp-" + ended + "-", false},
      {"aerolocution.json.tmp-" + ended + "-01", false},
      {"aerolocution.json.tmp-" + ended + "-1.bak", false},
      {"aerolocution.json.tmp-x-1", false},
      {"aerolocution.json.tmp-" + ended, false},
      {"aerolocution.json.tmp", false},
      {"other.json.tmp-" + ended + "-0", false},
      {"my aerolocution.json.tmp-" + ended + "-0", false},
      {"aerolocution.json", false},
      {"aerolocution.json.unreadable", false},
  };
  // Each case is written as a regular file with the content "{".
  for (auto const& c : cases) writeFile(prefs.path() / c.name, "{");
  // A folder and a symlink whose names fit the pattern test that only regular files are removed;
  // the link points at the settings file, which must also stay.
  fs::path const folder = prefs.path() / ("aerolocution.json.tmp-" + ended + "-5");
  fs::path const link = prefs.path() / ("aerolocution.json.tmp-" + ended + "-6");
  fs::create_directory(folder);
  fs::create_symlink(prefs.path() / "aerolocution.json", link);

  removeInterruptedSaves(prefs.path(), log);
  std::size_t removed = 0;
  for (auto const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(prefs.path() / c.name), !c.removed);
    if (!c.removed) continue;
    ++removed;
    EXPECT_NE(log.str().find("Removed \"" + (prefs.path() / c.name).string() +
                             "\", left by a save that was interrupted\n"),
              std::string::npos)
        << log.str();
  }
  // The count of "Removed " lines equals the matching cases (three), so nothing else was removed
  // or logged as removed.
  EXPECT_EQ(occurrences(log.str(), "Removed "), removed);
  EXPECT_TRUE(fs::is_directory(folder)) << "a folder is nobody's temporary file";
  EXPECT_TRUE(fs::is_symlink(link)) << "nor is a link";
}

TEST_F(PluginOptionsTest, NonFiniteNumbersGiveThatKeysDefault) {
  // 1e39 is above the float maximum and -3.5e38 is below its negative (about -3.4e38), so neither
  // fits a float and both keep 1.0.
  writeSettings(R"({"speech_volume": 1e39, "speech_speed": -3.5e38, "debug": true})");
  PluginOptions options(log, prefs.path());
  EXPECT_EQ(log.str().rfind("Not all of properties file " + settingsPath().string() +
                                " could be used (\"speech_volume\" is not a number in range; \"speech_speed\" is "
                                "not a number in range): those settings keep their defaults\n",
                            0),
            0u)
      << log.str();
  EXPECT_EQ(options.speech_volume, 1.0f);
  EXPECT_EQ(options.speech_speed, 1.0f);
  EXPECT_TRUE(options.debug) << "the other keys are still read";
}

class PrefsFileMoveTest : public ::testing::Test {
 protected:
  TemporaryFolder root;
  // The folder name holds a quote and an ampersand, so the test can check how paths are quoted in
  // the log.
  fs::path simulator = root.path() / "X-Plane \"12\" & more";
  fs::path prefs = simulator / "Output" / "preferences";
  fs::path oldPath = simulator / "aerolocution.settings";
  fs::path newPath = prefs / "aerolocution.json";
  std::ostringstream log;
  void SetUp() override { fs::create_directories(prefs); }
};

TEST_F(PrefsFileMoveTest, OldFileIsMovedOnceWithQuotedPathsInTheLog) {
  writeFile(oldPath, R"({"debug": true})");
  updatePrefsFileLocation(simulator, prefs, log);
  EXPECT_FALSE(fs::exists(oldPath));
  EXPECT_EQ(readFile(newPath), R"({"debug": true})");
  // Each path is wrapped in quotes, with each quote and each ampersand escaped by an ampersand, as
  // std::quoted writes with '&' as its escape.
  std::string const quotedOld = "\"" + root.path().string() + "/X-Plane &\"12&\" && more/aerolocution.settings\"";
  std::string const quotedNew =
      "\"" + root.path().string() + "/X-Plane &\"12&\" && more/Output/preferences/aerolocution.json\"";
  EXPECT_EQ(log.str(), "Moved existing preferences file from " + quotedOld + " to " + quotedNew + "\n");

  // An old file that turns up again is left alone: the settings in place win.
  writeFile(oldPath, R"({"debug": false})");
  log.str("");
  updatePrefsFileLocation(simulator, prefs, log);
  EXPECT_TRUE(fs::exists(oldPath));
  EXPECT_EQ(readFile(newPath), R"({"debug": true})");
  EXPECT_EQ(log.str(), "");
  // The moved file is the one read: debug is true, not the false of the old file that turned up
  // again.
  EXPECT_TRUE(PluginOptions(log, prefs).debug);
}

TEST_F(PrefsFileMoveTest, NothingToMoveLogsNothing) {
  updatePrefsFileLocation(simulator, prefs, log);
  EXPECT_FALSE(fs::exists(newPath));
  EXPECT_EQ(log.str(), "");
}

TEST_F(PrefsFileMoveTest, FailedMoveIsLoggedAndDefaultsApply) {
  writeFile(oldPath, R"({"debug": true})");
  fs::path const missingPrefs = prefs / "missing";
  // The target folder does not exist, so the move fails, the old file stays, and options read from
  // that folder get the defaults.
  updatePrefsFileLocation(simulator, missingPrefs, log);
  EXPECT_TRUE(fs::exists(oldPath));
  EXPECT_EQ(log.str().rfind("Error moving preferences file from \"", 0), 0u) << log.str();
  EXPECT_NE(log.str().find("/missing/aerolocution.json\". Error: "), std::string::npos) << log.str();
  EXPECT_FALSE(PluginOptions(log, missingPrefs).debug);
}

TEST(JsonGetTest, ReadsEachTypeOrGivesTheDefault) {
  auto const json = nlohmann::json::parse(R"({
    "half": 2.5, "three_half": 3.5, "negative": -1.5, "big": 4294967297, "whole": 7,
    "text": "words", "true_text": "true", "number_text": "1", "nothing": null, "flag": false})");
  // Fractions round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -1.5 gives -2.
  EXPECT_EQ(json_get(json, "half", -9), 2);
  EXPECT_EQ(json_get(json, "three_half", -9), 4);
  EXPECT_EQ(json_get(json, "negative", -9), -2);
  // 4294967297 is 2^32 + 1, and read as a 32-bit unsigned it wraps to 1.
  EXPECT_EQ(json_get(json, "big", 0u), 1u);
  EXPECT_EQ(json_get(json, "whole", 0.0f), 7.0f);
  // Numbers are not parsed from text, but the string "true" is read as a switch. A null, a missing
  // key, an array or a non-object value gives the default.
  EXPECT_EQ(json_get(json, "number_text", -9), -9);
  EXPECT_EQ(json_get(json, "number_text", 0.5f), 0.5f);
  EXPECT_EQ(json_get<std::string>(json, "text", "d"), "words");
  EXPECT_EQ(json_get<std::string>(json, "whole", "d"), "d");
  EXPECT_EQ(json_get(json, "true_text", false), true);
  EXPECT_EQ(json_get(json, "flag", true), false);
  EXPECT_EQ(json_get(json, "nothing", true), true);
  EXPECT_EQ(json_get(json, "absent", 3), 3);
  EXPECT_EQ(json_get(nlohmann::json::array({1, 2}), "half", 3), 3);
  EXPECT_EQ(json_get(nlohmann::json(5), "half", 3), 3);
}
}  // namespace
