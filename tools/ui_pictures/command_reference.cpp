/*
 * Holds the command reference that the picture tool draws, together with sample values for each
 * angle-bracket slot. Each category has a title, a second name that some leave empty, pattern
 * lines and example phrases. phrasesOf expands a pattern into every phrase it stands for. piecesOf
 * first splits the pattern into words, slots replaced by their slotValues entries, and bracketed
 * optional groups. phrasesOf then takes the product of those pieces, with each optional group also
 * allowed to be absent. The tables are function-local statics, built on first use and returned by
 * reference for the life of the program.
 */
#include "command_reference.h"

#include <sstream>

namespace aerolocution::tools {

const std::vector<ReferenceCategory>& commandReference() {
  static const std::vector<ReferenceCategory> categories = {
      {"Heading, course and altitude", "",
       {"[set] heading <heading>", "course <heading> [on <course radio>]", "[set] altitude <altitude> [feet]",
        "flight level <level>", "minimums <height>"},
       {"heading bug two seven zero", "set course on NAV1 zero niner zero", "altitude two five thousand"}},
      {"Speed and vertical speed", "",
       {"[set] speed <speed> [knots]", "speed mach <mach>", "vertical speed <rate> <climb or descend>",
        "sync <target>"},
       {"speed bug two zero zero", "vertical speed five hundred down", "sync altitude"}},
      {"Autopilot", "command_autopilot",
       {"autopilot <on or off>", "flight director <on or off>", "autothrottle <on or off>", "<mode> [mode] [<on or off>]"},
       {"turn on the autopilot", "altitude hold", "hit approach", "flight level change"}},
      {"Switches", "",
       {"<switch> <on or off>", "turn <on or off> the <switch>", "set apu generator <on or off>"},
       {"taxi lights off", "fasten seatbelt sign on", "fuel pumps on", "pitot heat on", "yaw damper off"}},
      {"Electrical", "command_electrical",
       {"<power switch> <on or off>", "connect the <power switch>"},
       {"battery one on", "avionics master off", "disconnect battery two"}},
      {"Altimeter", "",
       {"altimeter <pressure>", "altimeter standard"},
       {"altimeter one zero one three", "altimeter three zero point one two"}},
      {"Engines", "command_engine",
       {"start <engine>", "shut down <engine>", "set magnetos <magnetos> [<engine>]", "throttle <amount>",
        "mixture <mixture>", "start the apu"},
       {"throttle idle", "mixture full rich", "set left magneto off engine one", "stop the apu"}},
      {"Fuel", "command_fuel",
       {"fuel tank <tank>", "set the <tank> fuel tank"},
       {"select left tank", "set fuel tank both"}},
      {"Flaps, gear, spoilers and brakes", "command_mechanical",
       {"flaps <degrees> degrees", "flaps <up or down> one notch", "flaps <flap amount>", "gear <up or down>",
        "spoilers <spoiler position>", "thrust reversers <on or off>", "parking brake set", "brakes <on or off>"},
       {"flaps full", "flaps half", "landing gear up", "spoilers arm", "release parking brake"}},
      {"Radios and transponder", "command_radio",
       {"tune <com radio> [standby] to <frequency>", "flip <radio>", "squawk <code>", "transponder <transponder mode>"},
       {"tune COM2 standby to one one eight point seven", "ADF1 to three five zero", "squawk VFR",
        "transponder mode C"}},
      {"Audio panel", "command_audio",
       {"monitor <channel>", "mute <channel>"},
       {"unmute marker", "select ADF1"}},
      {"Simulator and views", "command_sim",
       {"pause [the simulator]", "unpause [the simulator]", "look <direction>", "view <camera>"},
       {"resume", "look forward", "view tower"}},
      {"Cabin", "command_systems",
       {"set cabin altitude <altitude>"},
       {"set cabin pressure eight thousand"}},
  };
  return categories;
}

// Every slot used in a pattern needs an entry here with at least one value. Otherwise piecesOf
// fails and phrasesOf yields no phrases for that pattern.
const std::map<std::string, std::vector<std::string>>& slotValues() {
  static const std::map<std::string, std::vector<std::string>> values = {
      {"<heading>", {"two seven zero", "zero niner zero"}},
      {"<radio>", {"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2"}},
      {"<com radio>", {"COM1", "COM2"}},
      {"<course radio>", {"NAV1", "NAV2", "HSI"}},
      {"<altitude>", {"five thousand five hundred", "one two thousand"}},
      {"<level>", {"three five zero"}},
      {"<height>", {"two hundred"}},
      {"<speed>", {"two five zero"}},
      {"<mach>", {"point seven eight"}},
      {"<rate>", {"one thousand five hundred"}},
      {"<climb or descend>", {"climb", "descend", "up", "down"}},
      {"<target>", {"heading", "altitude", "speed", "vertical speed", "pitch"}},
      {"<on or off>", {"on", "off"}},
      {"<mode>", {"heading", "altitude hold", "vertical speed", "flight level change", "speed hold", "pitch",
                  "localizer", "approach", "LNAV", "VNAV"}},
      {"<switch>", {"landing lights", "taxi lights", "strobe lights", "navigation lights", "beacon",
                    "seatbelt sign", "no smoking sign", "fuel pumps", "pitot heat", "carburetor heat", "prop heat",
                    "prop sync", "yaw damper"}},
      {"<power switch>", {"battery one", "battery two", "batteries", "generators", "avionics master", "master"}},
      {"<pressure>", {"two niner niner two", "one zero one three"}},
      {"<engine>", {"engine one", "engine two", "the left engine", "the right engine"}},
      {"<magnetos>", {"both", "left", "right", "off"}},
      {"<amount>", {"fifty percent", "full", "idle", "three quarters"}},
      {"<mixture>", {"fifty percent", "full rich", "full lean", "lean", "rich"}},
      {"<flap amount>", {"fifty percent", "half", "three quarters"}},
      {"<tank>", {"left", "right", "center", "both", "off"}},
      {"<degrees>", {"ten", "twenty five"}},
      {"<up or down>", {"up", "down"}},
      {"<spoiler position>", {"up", "down", "arm"}},
      {"<frequency>", {"one two one point five"}},
      {"<code>", {"seven seven zero zero", "VFR"}},
      {"<transponder mode>", {"on", "off", "standby", "test", "altitude"}},
      {"<channel>", {"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2", "DME", "marker"}},
      {"<direction>", {"left", "right", "forward", "back", "up", "down"}},
      {"<camera>", {"chase", "circle", "tower", "runway", "spot", "free camera", "HUD", "default"}},
  };
  return values;
}

const std::vector<std::string>& listedSlots() {
  // Every name listed here is also a key of slotValues.
  static const std::vector<std::string> slots = {"<switch>", "<power switch>", "<mode>", "<engine>",
                                                 "<channel>", "<camera>"};
  return slots;
}

namespace {

// A pattern as a list of pieces: a word, a slot's values, or an optional group.
struct Piece {
  // Holds one word, or a slot's values, or, for an optional group, every phrase that the group can
  // form.
  std::vector<std::string> choices;
  // When true, phrasesOf also keeps each phrase without this piece.
  bool optional;
};

// Returns false for nested or unmatched brackets, a "<" with no ">", or a slot that is unknown or
// has no values. pieces may then be partly filled, and phrasesOf discards them.
bool piecesOf(const std::string& pattern, std::vector<Piece>& pieces) {
  bool in_option = false;
  std::vector<std::string> option;  // the group's phrases so far
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (c == '[') {
      if (in_option) return false;
      in_option = true;
      // The group starts as one empty phrase so that its first word has something to extend.
      option = {""};
      ++i;
      continue;
    }
    if (c == ']') {
      if (!in_option) return false;
      pieces.push_back({option, true});
      in_option = false;
      ++i;
      continue;
    }
    std::string token;
    if (c == '<') {
      const auto close = pattern.find('>', i);
      if (close == std::string::npos) return false;
      token = pattern.substr(i, close - i + 1);
      i = close + 1;
    } else {
      // A word ends at a blank, a bracket or the start of a slot. It always holds at least one
      // character, since c is none of those, so token.front() below is valid.
      const auto end = pattern.find_first_of(" []<", i);
      token = pattern.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? pattern.size() : end;
    }
    std::vector<std::string> choices{token};
    if (token.front() == '<') {
      const auto values = slotValues().find(token);
      if (values == slotValues().end() || values->second.empty()) return false;
      choices = values->second;
    }
    // Inside a group, pieces are multiplied out at once. "[on <course radio>]" becomes {"on NAV1",
    // "on NAV2", "on HSI"}, and "[set]" becomes {"set"}.
    if (in_option) {
      std::vector<std::string> longer;
      for (const auto& start : option)
        for (const auto& choice : choices) longer.push_back(start + (start.empty() ? "" : " ") + choice);
      option = std::move(longer);
    } else {
      pieces.push_back({choices, false});
    }
  }
  // A pattern that ends inside an open group is refused.
  return !in_option;
}

}  // namespace

// "[set] altitude <altitude> [feet]" gives the pieces {set} optional, {altitude}, the two altitude
// values, and {feet} optional. That makes 2 × 1 × 2 × 2 = 8 phrases, the first being "set altitude
// five thousand five hundred feet".
std::vector<std::string> phrasesOf(const std::string& pattern) {
  std::vector<Piece> pieces;
  if (!piecesOf(pattern, pieces)) return {};
  // Starting from one empty phrase lets the first piece extend it, and an empty pattern yields
  // just {""}.
  std::vector<std::string> phrases{""};
  for (const Piece& piece : pieces) {
    std::vector<std::string> next;
    for (const std::string& phrase : phrases) {
      // A blank is added only after an earlier word, so no phrase starts with a blank even when
      // optional pieces before it were left out.
      for (const std::string& choice : piece.choices) next.push_back(phrase + (phrase.empty() ? "" : " ") + choice);
      // Each phrase without the optional piece follows the phrases that include it, which sets the
      // output order.
      if (piece.optional) next.push_back(phrase);
    }
    phrases = std::move(next);
  }
  return phrases;
}

}  // namespace aerolocution::tools
