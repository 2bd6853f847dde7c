// The small scripts that "aerolocution-host run" follows: press and release commands, wait,
// select menu items, send messages, set and expect dataref values.
#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "headless_host.h"

namespace aerolocution::host {

struct ScriptStep {
  enum class Kind { Press, Release, Once, WaitFrames, WaitSeconds, Select, Message, Set, Expect };
  Kind kind;
  std::string target;  // command, dataref or menu path
  int index = -1;      // array element for Set and Expect; -1 for scalars
  std::string value;   // Set and Expect
  double number = 0;   // frames, seconds or message number
  intptr_t param = 0;  // message parameter
  int line = 0;
};

// One step per line:
//   press <command> | release <command> | once <command>
//   wait <n> frames | wait <seconds> s
//   select <menu path, e.g. Aerolocution/Voice speed/Fast>
//   message <number> [<parameter>]
//   set <dataref>[<index>] <value> | expect <dataref>[<index>] <value>
// Blank lines and lines starting with '#' are skipped.
bool parseScript(std::istream& in, std::vector<ScriptStep>& steps, std::string& error);

struct StepResult {
  bool ok = true;
  std::string message;  // what failed
};
StepResult runStep(HeadlessHost& host, const ScriptStep& step);

// Every dataref's current value as text, by name; the text of element `index` when >= 0.
std::string datarefText(HeadlessHost& host, const std::string& name, int index = -1);
std::map<std::string, std::string> snapshotDatarefs(HeadlessHost& host);

}  // namespace aerolocution::host
