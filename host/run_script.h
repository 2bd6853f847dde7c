// The small scripts that "aerolocution-host run" follows: press and release commands, wait,
// select menu items, send messages, set and expect dataref values.
#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headless_host.h"

namespace aerolocution::host {

struct ScriptStep {
  enum class Kind {
    Press, Release, Once, WaitFrames, WaitSeconds, AwaitLog, Select, Message, Set, Expect, Speak, Listen,
    Screenshot, Windows, Click, Key,
  };
  Kind kind;
  std::string target;  // command, dataref, menu path or WAV file
  int index = -1;      // array element for Set and Expect; -1 for scalars
  std::string value;   // Set and Expect
  double number = 0;   // frames, seconds or message number
  intptr_t param = 0;  // message parameter
  int x = 0, y = 0;    // Click, in the window's own coordinates (from its bottom-left corner)
  int line = 0;
};

// One step per line:
//   press <command> | release <command> | once <command>
//   wait <n> frames | wait <seconds> s
//   select <menu path, e.g. Aerolocution/Voice speed/Fast>
//   message <number> [<parameter>]
//   set <dataref>[<index>] <value> | expect <dataref>[<index>] <value>
//   speak <file.wav>   (16 kHz mono; holds push-to-talk while it plays into the microphone,
//                       then runs frames until the answer has been spoken)
//   listen <file.wav>  (16 kHz mono; plays into the microphone without push-to-talk, so
//                       only a wake word in it starts a capture; then waits for the answer)
//   screenshot <file.png>   (draws the screen; the text drawn goes to <file.png>.txt)
//   windows                 (prints every window: title, visibility, frame)
//   click <title> <x> <y>   (a click in the window's own coordinates, after a drawing)
//   key <title> <text>      (types into the window, which must have keyboard focus;
//                            <enter>, <tab>, <backspace>, <escape> name those keys)
// A title with spaces is written in double quotes.
// Blank lines and lines starting with '#' are skipped.
bool parseScript(std::istream& in, std::vector<ScriptStep>& steps, std::string& error);

struct StepResult {
  StepResult() = default;
  StepResult(bool ok_, std::string message_, std::string output_ = "")
      : ok(ok_), message(std::move(message_)), output(std::move(output_)) {}
  bool ok = true;
  std::string message;  // what failed
  std::string output;   // what the step prints (windows)
};
StepResult runStep(HeadlessHost& host, const ScriptStep& step);

// The command that "speak" holds while it feeds the microphone.
inline constexpr const char* kPushToTalkCommand = "aerolocution/listen_for_command";
// How long, in wall-clock time, an `await` step runs frames for its log line.
inline constexpr double kAwaitLogSeconds = 60.0;

// Every dataref's current value as text, by name; the text of element `index` when >= 0.
std::string datarefText(HeadlessHost& host, const std::string& name, int index = -1);
std::map<std::string, std::string> snapshotDatarefs(HeadlessHost& host);

}  // namespace aerolocution::host
