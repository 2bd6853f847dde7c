/*
 * Turns a script's text into ScriptSteps and carries each one out against a HeadlessHost. Parse
 * errors are reported with the script line number, and each step's failure comes back as a
 * StepResult message. parseScript reads one step per line, skipping blanks and '#' comments, and
 * hands verbs it does not know to parseWindowStep. runStep dispatches on the kind to the host's
 * commands, frame clock, menus, messages, audio and dataref reads and writes. Dataref values
 * become text through datarefText, which expect compares against and snapshotDatarefs collects for
 * every dataref.
 */
#include "run_script.h"

#include "wav_samples.h"
#include "window_steps.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace aerolocution::host {
namespace {

std::string trim(const std::string& s) {
  // Only spaces, tabs and carriage returns count, so a CRLF script parses like an LF one; an
  // all-blank line gives an empty string.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool parseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod must use up the whole text, so "5 frames" or "1.5x" fail; infinities and NaN are
  // refused by the finite check.
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// "name[3]" -> ("name", 3); "name" -> ("name", -1).
bool splitIndex(const std::string& text, std::string& name, int& index) {
  const auto open = text.find('[');
  if (open == std::string::npos) {
    name = text;
    index = -1;
    return !name.empty();
  }
  // A '[' needs a final ']', so "a[3]x" fails; the text between them must be a whole number from 0
  // to 1000000, so "a[2.5]" and "a[-1]" fail too, as does "[3]" with no name.
  if (text.back() != ']') return false;
  name = text.substr(0, open);
  double n = 0;
  if (!parseNumber(text.substr(open + 1, text.size() - open - 2), n) || n < 0 || n != std::floor(n) || n > 1e6)
    return false;
  index = static_cast<int>(n);
  return !name.empty();
}

std::string unquote(const std::string& s) {
  // Only a pair of quotes enclosing the whole text is removed; a lone quote stays.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

std::string formatFloat(double v) {
  std::ostringstream out;
  // Seven significant digits in the stream's default format: 29.92 prints as 29.92, and 0.1f
  // widened to double still prints as 0.1.
  out.precision(7);
  out << v;
  return out.str();
}

// Whole numbers stay whole: 12345678 must not print as 1.234568e+07.
std::string formatValue(int v) { return std::to_string(v); }
std::string formatValue(float v) { return formatFloat(v); }

template <class T>
std::string formatList(const std::vector<T>& values) {
  std::string text = "[";
  // Elements are joined with ", ", giving text such as [1, 0, 3]; an empty vector gives [].
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + formatValue(values[i]);
  return text + "]";
}

// Integer datarefs and elements compare exactly; only float values get a tolerance.
bool isIntegerValue(int types, int index) {
  // An element counts as integer only when the dataref has an int array and no float array; a
  // scalar counts whenever the int bit is set, matching datarefText, which reads ints before
  // floats.
  if (index >= 0) return (types & xplmType_IntArray) != 0 && (types & xplmType_FloatArray) == 0;
  return (types & xplmType_Int) != 0;
}

}  // namespace

bool parseScript(std::istream& in, std::vector<ScriptStep>& steps, std::string& error) {
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counts every line, blank and comment lines too, so error numbers match the file.
    ++number;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // The verb ends at the first space only; a tab after it stays part of the verb.
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
    // Fills error and returns false, so the first bad line ends parsing; steps pushed before it
    // stay in the vector.
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return false;
    };
    ScriptStep step{};
    // Every step keeps its whole rest text as target unless a branch below replaces it.
    step.target = rest;
    step.line = number;
    if (verb == "press" || verb == "release" || verb == "once") {
      if (rest.empty()) return fail("missing command name");
      step.kind = verb == "press" ? ScriptStep::Kind::Press
                  : verb == "release" ? ScriptStep::Kind::Release : ScriptStep::Kind::Once;
    } else if (verb == "wait") {
      std::istringstream words(rest);
      std::string amount, unit, extra;
      words >> amount >> unit;
      // A third word, as in "wait 2 s now", is refused; a missing unit leaves unit empty and falls
      // through to the last error.
      if (words >> extra) return fail("unexpected \"" + extra + "\"");
      if (!parseNumber(amount, step.number) || step.number < 0) return fail("bad wait amount");
      if (unit == "frames" || unit == "frame") {
        // "wait 2.5 frames" is refused, while "wait 2.5 s" is accepted.
        if (step.number != std::floor(step.number)) return fail("frames must be whole");
        step.kind = ScriptStep::Kind::WaitFrames;
      } else if (unit == "s" || unit == "seconds" || unit == "second") {
        step.kind = ScriptStep::Kind::WaitSeconds;
      } else {
        return fail("wait needs \"frames\" or \"s\"");
      }
    } else if (verb == "await") {
      if (rest.empty()) return fail("await needs the text of a log line");
      step.target = unquote(rest);
      step.kind = ScriptStep::Kind::AwaitLog;
    } else if (verb == "select") {
      if (rest.empty()) return fail("missing menu path");
      step.kind = ScriptStep::Kind::Select;
    } else if (verb == "message") {
      std::istringstream words(rest);
      std::string message, param = "0", extra;
      // A missing parameter keeps the default "0": "message 3" gives number 3 and parameter 0.
      words >> message >> param;
      double m = 0, p = 0;
      if ((words >> extra) || !parseNumber(message, m) || !parseNumber(param, p)) return fail("bad message");
      step.kind = ScriptStep::Kind::Message;
      step.number = m;
      // The parameter is truncated toward zero: 2.9 becomes 2.
      step.param = static_cast<intptr_t>(p);
    } else if (verb == "speak" || verb == "listen") {
      if (rest.empty()) return fail(verb + " needs a WAV file");
      step.target = unquote(rest);
      step.kind = verb == "speak" ? ScriptStep::Kind::Speak : ScriptStep::Kind::Listen;
    } else if (verb == "set" || verb == "expect") {
      const auto gap = rest.find(' ');
      if (gap == std::string::npos) return fail("needs a dataref and a value");
      if (!splitIndex(rest.substr(0, gap), step.target, step.index)) return fail("bad dataref name");
      // Everything after the first space is the value, trimmed and unquoted, so a value may hold
      // spaces: set x "a b" stores a b.
      step.value = unquote(trim(rest.substr(gap + 1)));
      step.kind = verb == "set" ? ScriptStep::Kind::Set : ScriptStep::Kind::Expect;
    } else {
      bool window_step = false;
      std::string why;
      if (!parseWindowStep(verb, rest, step, why, window_step))
        return fail(window_step ? why : "unknown step \"" + verb + "\"");
    }
    steps.push_back(step);
  }
  return true;
}

std::string datarefText(HeadlessHost& host, const std::string& name, int index) {
  const int types = host.datarefTypes(name);
  auto element = [&](const auto& values) -> std::string {
    if (index < 0) return formatList(values);
    // An index past the end gives text that parseNumber rejects, so an expect on it never matches.
    if (index >= static_cast<int>(values.size())) return "(no element " + std::to_string(index) + ")";
    return formatValue(values[static_cast<size_t>(index)]);
  };
  // Scalars are tried as int, then float, then double, so a dataref with both int and float types
  // shows as an int; an index on a dataref with no array type falls through to (no value).
  if (types == 0) return "(unknown)";
  if (index < 0 && (types & xplmType_Int)) return std::to_string(*host.readInt(name));
  if (index < 0 && (types & xplmType_Float)) return formatFloat(*host.readFloat(name));
  if (index < 0 && (types & xplmType_Double)) return formatFloat(*host.readDouble(name));
  if (types & xplmType_IntArray) return element(*host.readInts(name));
  if (types & xplmType_FloatArray) return element(*host.readFloats(name));
  // Byte datarefs are shown in double quotes, which expect adds around its value before comparing.
  if (types & xplmType_Data) return "\"" + *host.readBytes(name) + "\"";
  return "(no value)";
}

std::map<std::string, std::string> snapshotDatarefs(HeadlessHost& host) {
  std::map<std::string, std::string> values;
  auto& table = host.datarefs();
  // Ids run from 1 to size(); an entry is kept only when looking its name up yields this same id,
  // so each name appears once, with the value of the entry find returns.
  for (int id = 1; id <= table.size(); ++id) {
    const std::string& name = table.at(id).name;
    if (table.find(name) == id) values[name] = datarefText(host, name);
  }
  return values;
}

StepResult runStep(HeadlessHost& host, const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  // Built once, so press, release and once share the same failure text.
  auto unknownCommand = StepResult{false, "unknown command \"" + step.target + "\""};
  switch (step.kind) {
    case Kind::Speak: {
      std::vector<std::int16_t> samples;
      std::string error;
      if (!readWavSamples(step.target, samples, error)) return {false, error};
      // speak gives no answer when the push-to-talk command is unknown, and an answer with
      // answered false when nothing was said back.
      const auto answer = host.speak(samples, kPushToTalkCommand);
      if (!answer) return {false, std::string("unknown command \"") + kPushToTalkCommand + "\""};
      if (!answer->answered) return {false, "nothing was said back to \"" + step.target + "\""};
      return {};
    }
    case Kind::Listen: {
      std::vector<std::int16_t> samples;
      std::string error;
      if (!readWavSamples(step.target, samples, error)) return {false, error};
      if (!host.listen(samples).answered) return {false, "nothing was said back to \"" + step.target + "\""};
      return {};
    }
    case Kind::Screenshot:
    case Kind::Windows:
    case Kind::Click:
    case Kind::Key:
      return runWindowStep(host, step);
    case Kind::Press:
      return host.pressCommand(step.target) ? StepResult{} : unknownCommand;
    case Kind::Release:
      return host.releaseCommand(step.target) ? StepResult{} : unknownCommand;
    case Kind::Once:
      return host.commandOnce(step.target) ? StepResult{} : unknownCommand;
    case Kind::WaitFrames:
      host.runFrames(static_cast<int>(step.number));
      return {};
    case Kind::WaitSeconds:
      host.runSeconds(step.number);
      return {};
    case Kind::AwaitLog:
      return host.awaitLog(step.target, kAwaitLogSeconds)
                 ? StepResult{}
                 : StepResult{false, "the log never said \"" + step.target + "\""};
    case Kind::Select: {
      switch (host.selectMenuItem(step.target)) {
        case MenuSelection::Selected: return {};
        case MenuSelection::NotFound: return {false, "no menu item \"" + step.target + "\""};
        case MenuSelection::Disabled: return {false, "menu item \"" + step.target + "\" is disabled"};
        case MenuSelection::IsSubmenu: return {false, "menu item \"" + step.target + "\" opens a submenu"};
      }
      // Reached only for a MenuSelection outside the four cases, which counts as success.
      return {};
    }
    case Kind::Message:
      host.sendMessage(static_cast<int>(step.number), step.param);
      return {};
    case Kind::Set: {
      const int types = host.datarefTypes(step.target);
      if (types == 0) return {false, "unknown dataref \"" + step.target + "\""};
      double v = 0;
      // Byte datarefs take the value text as it stands, without parsing a number.
      if (types & xplmType_Data) return host.writeBytes(step.target, step.value), StepResult{};
      if (!parseNumber(step.value, v)) return {false, "bad value \"" + step.value + "\""};
      // The number is truncated toward zero for int targets, so "set x 2.9" writes 2. The index is
      // used only on array datarefs; a scalar dataref given an index is written as a whole.
      if (step.index >= 0 && (types & xplmType_IntArray)) host.writeInts(step.target, step.index, {static_cast<int>(v)});
      else if (step.index >= 0 && (types & xplmType_FloatArray)) host.writeFloats(step.target, step.index, {static_cast<float>(v)});
      else if (types & xplmType_Int) host.writeInt(step.target, static_cast<int>(v));
      else if (types & xplmType_Float) host.writeFloat(step.target, static_cast<float>(v));
      else if (types & xplmType_Double) host.writeDouble(step.target, v);
      else return {false, "cannot set \"" + step.target + "\""};
      return {};
    }
    case Kind::Expect: {
      const int types = host.datarefTypes(step.target);
      if (types == 0) return {false, "unknown dataref \"" + step.target + "\""};
      const std::string actual = datarefText(host, step.target, step.index);
      bool same = false;
      double want = 0, got = 0;
      if (types & xplmType_Data)
        same = actual == "\"" + step.value + "\"";
      else if (!parseNumber(step.value, want) || !parseNumber(actual, got))
        same = false;
      else if (isIntegerValue(types, step.index))
        same = want == got;  // a frequency of 121505 is not 121500
      else
        same = std::fabs(want - got) <= 1e-4 * std::max(1.0, std::fabs(want));
      if (same) return {};
      // The message names the element, as in: expected gear[1] = 1, found 0.5.
      std::string where = step.target + (step.index >= 0 ? "[" + std::to_string(step.index) + "]" : "");
      return {false, "expected " + where + " = " + step.value + ", found " + actual};
    }
  }
  return {};
}

}  // namespace aerolocution::host
