/*
 * Reads an X-Plane aircraft file's "P key value" lines, keeping only the few keys it needs, into a
 * flat map of views onto the kept lines. extractInfoFromProperties fills the name, author,
 * description and three equipment flags from that map, using fallbacks for missing keys.
 * extractObjsFromProperties then lists the attached object files, checking each against the
 * aircraft's folder and counting them against fixed limits. parse runs these steps in that order
 * and finally puts the cockpit object first in objectFiles. Problems are reported on the standard
 * error stream.
 */
#include "aircraft/aircraft_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "aircraft/line_reader.h"
#include "parser/utf8_text.h"

namespace {

// Skips leading white space and a '+' sign, which from_chars does not accept.
std::string_view numberStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  text.remove_prefix(i);
  // Only one '+' is dropped, so "++1" still fails in from_chars; "+-1" must be refused here
  // because, with the plus removed, from_chars would accept it as -1.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return {};  // "+-1" is no number
  }
  return text;
}

// A decimal integer read up to the first character that is not part of it ("1.000000" is 1).
std::optional<std::int32_t> readInt(std::string_view text) {
  text = numberStart(text);
  std::int32_t value = 0;
  // The end position is not checked, so trailing text is ignored ("12abc" gives 12); a value
  // outside the int32 range gives result_out_of_range and so nullopt.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return std::nullopt;
  return value;
}

std::optional<float> readFloat(std::string_view text) {
  text = numberStart(text);
  float value = 0;
  // As in readInt, text after the number is ignored: "0.5 x" gives 0.5.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return std::nullopt;
  return value;
}

// Returns a view of the value, or nullopt; a missing key is also reported on the error stream
// under the given label.
std::optional<std::string_view> lookUp(const AircraftFile::Properties& properties, std::string_view key,
                                       std::string_view label) {
  auto entry = properties.find(key);
  if (entry == properties.end()) {
    std::cerr << "Missing " << label << " key in ACF properties" << std::endl;
    return std::nullopt;
  }
  return entry->second;
}

// The path with every symbolic link, "." and ".." resolved, as far as it exists; empty
// when it cannot be resolved.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  // weakly_canonical resolves the existing leading part of the path and appends the rest
  // normalised, so an object file that does not exist yet still gets a comparable path.
  auto result = std::filesystem::weakly_canonical(path, error);
  // Callers treat an empty result as failure; extractObjsFromProperties refuses every object when
  // the aircraft folder resolves empty.
  return error ? std::filesystem::path() : result;
}

// The first `maxTextLength` bytes of a fact, not cutting a UTF-8 character in two.
std::string keptText(std::string_view value, std::string_view label) {
  if (value.size() <= AircraftFile::maxTextLength) return std::string(value);
  // A 1500-byte name keeps at most 1024 bytes, and fewer when byte 1024 falls inside a multi-byte
  // character.
  std::size_t const end = wholeCharacterBytes(value, AircraftFile::maxTextLength);
  std::cerr << "The aircraft's " << label << " is cut to its first " << end << " bytes" << std::endl;
  return std::string(value.substr(0, end));
}

// Keys whose values the reader uses; the property map holds only these, so a file of a million
// lines costs its reading and not a map of a million entries.
bool isWanted(std::string_view key) {
  static constexpr std::array<std::string_view, 9> facts{
      "acf/_name", "acf/_author", "acf/_descrip", "acf/_rev_thrust_EQ", "acf/_has_APU_switch",
      "acf/_spoi1_with_flit_sbrk", "acf/_spoi2_with_flit_sbrk", "acf/_spoi1_with_grnd_sbrk",
      "acf/_spoi2_with_grnd_sbrk"};
  constexpr std::string_view objectPrefix = "_obja/";
  constexpr std::string_view objectSuffix = "/_v10_att_file_stl";
  // Keys outside the object prefix are wanted only when they match one of the nine facts exactly.
  if (!key.starts_with(objectPrefix)) return std::find(facts.begin(), facts.end(), key) != facts.end();
  if (key == "_obja/count") return true;
  // The size check keeps the index length from wrapping below zero when prefix and suffix share
  // the slash: "_obja/_v10_att_file_stl" is 23 bytes against 24 needed, so it is refused.
  if (!key.ends_with(objectSuffix) || key.size() < objectPrefix.size() + objectSuffix.size()) return false;
  // The middle must be a bare decimal index: "_obja/12/_v10_att_file_stl" is kept, while an empty,
  // signed or "1x" index fails, because from_chars rejects it or stops short of the end.
  const auto digits = key.substr(objectPrefix.size(), key.size() - objectPrefix.size() - objectSuffix.size());
  std::size_t index = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Entries at or past maxObjectEntries never enter the map, matching the cap applied to the
  // count.
  return error == std::errc{} && end == digits.data() + digits.size() && index < AircraftFile::maxObjectEntries;
}

// Compares path components, not text: true only when folder is a full component prefix of path and
// path has at least one more component, so the folder itself is not inside. ".." is compared
// literally, so both paths should already be resolved.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end() && inPath != path.end();
}

}  // namespace

bool AircraftFile::parse(const std::filesystem::path& path) {
  // Set first because cockpitObjectPath and the folder checks are derived from it.
  acfPath = path;

  // The reader applies the file-size and line-length limits; a file it refuses is reported, and
  // parsing fails before any line is read.
  LineReader reader(path, maxFileSize, maxLineLength);
  if (reader.status() != LineReader::Status::ok) {
    LineReader::reportFailure(std::cerr, path, reader.status());
    return false;
  }

  std::vector<std::pair<std::string, std::string>> lines;
  std::string text;
  while (reader.getline(text)) {
    std::string_view line = trimLine(text);
    if (line.empty()) continue;
    auto tokenEnd = line.find(' ');
    // Only lines whose first space-separated token is exactly "P" are properties; a bare "P" gives
    // an empty rest and fails just below.
    if (line.substr(0, tokenEnd) != "P") continue;
    std::string_view rest = tokenEnd == std::string_view::npos ? std::string_view{} : line.substr(tokenEnd + 1);
    auto keyEnd = rest.find(' ');
    // A property line with no space after its key, such as "P acf/_name", fails the whole parse.
    if (keyEnd == std::string_view::npos) {
      std::cerr << "P Line doesn't have space between key and value: " << std::endl;
      std::cerr << rest << std::endl;
      return false;
    }
    // Key and value are copied into owned strings; only wanted keys are kept, which bounds the
    // map's size.
    if (isWanted(rest.substr(0, keyEnd))) lines.emplace_back(rest.substr(0, keyEnd), rest.substr(keyEnd + 1));
  }
  // A failure that ends the loop early shows only in the status, so the partial result is
  // discarded here.
  if (reader.status() != LineReader::Status::ok) {
    LineReader::reportFailure(std::cerr, path, reader.status());
    return false;
  }

  // The map views the kept lines, which stay unchanged while it exists.
  std::vector<Properties::value_type> views;
  views.reserve(lines.size());
  // The views point into the strings of lines, which is not changed after this point, so they stay
  // valid for the map's lifetime within this call.
  for (const auto& [key, value] : lines) views.emplace_back(key, value);
  Properties properties(std::move(views));

  // The result is not checked because info extraction always returns true; missing keys only
  // produce messages and fallbacks.
  extractInfoFromProperties(properties, path);
  if (!extractObjsFromProperties(properties)) {
    std::cerr << "ACF file has invalid format in properties tree" << std::endl;
    return false;
  }
  // The cockpit object is put first even when it does not exist; the attached list cannot repeat
  // it, because its path seeded the seen set.
  objectFiles.insert(objectFiles.begin(), cockpitObjectPath());
  return true;
}

bool AircraftFile::extractInfoFromProperties(const Properties& properties, const std::filesystem::path& path) {
  auto nameValue = lookUp(properties, "acf/_name", "name");
  // Without a name key, the file's stem is used instead: "plane.acf" gives "plane". Author and
  // description fall back to "unknown".
  name = nameValue ? keptText(*nameValue, "name") : keptText(path.stem().string(), "name");
  auto authorValue = lookUp(properties, "acf/_author", "author");
  author = authorValue ? keptText(*authorValue, "author") : "unknown";
  auto descriptionValue = lookUp(properties, "acf/_descrip", "description");
  description = descriptionValue ? keptText(*descriptionValue, "description") : "unknown";

  // A flag is true only when the key exists and its value starts with a nonzero integer:
  // "1.000000" is true, while "0.9", a missing key or an unreadable value count as false.
  auto flag = [&](std::string_view key, std::string_view label) {
    auto value = lookUp(properties, key, label);
    auto number = value ? readInt(*value) : std::nullopt;
    return number.value_or(0) != 0;
  };
  hasThrustReverser = flag("acf/_rev_thrust_EQ", "thrust reverser");
  hasAPUSwitch = flag("acf/_has_APU_switch", "apu switch");

  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> spoilers{{
      {"acf/_spoi1_with_flit_sbrk", "spoiler 1 flight"},
      {"acf/_spoi2_with_flit_sbrk", "spoiler 2 flight"},
      {"acf/_spoi1_with_grnd_sbrk", "spoiler 1 ground"},
      {"acf/_spoi2_with_grnd_sbrk", "spoiler 2 ground"},
  }};
  // Speed brakes are present when any of the four spoiler values is above zero: "0.5" on one key
  // is enough, while missing, zero or negative values leave the flag false.
  hasSpeedBrakes = false;
  for (const auto& [key, label] : spoilers) {
    auto value = lookUp(properties, key, label);
    auto number = value ? readFloat(*value) : std::nullopt;
    if (number.value_or(0.0f) > 0.0f) hasSpeedBrakes = true;
  }
  return true;
}

bool AircraftFile::extractObjsFromProperties(const Properties& properties) {
  auto countEntry = properties.find("_obja/count");
  // A missing or unreadable count is a format error that fails the whole parse.
  if (countEntry == properties.end()) return false;
  auto count = readInt(countEntry->second);
  if (!count) return false;

  // A negative count loops zero times and lists nothing; a count above the cap is lowered, so
  // 20000 is looked at as 10000.
  std::int32_t considered = *count;
  if (considered > 0 && static_cast<std::size_t>(considered) > maxObjectEntries) {
    std::cerr << "The aircraft lists " << considered << " attached objects; only the first " << maxObjectEntries
              << " are looked at" << std::endl;
    considered = static_cast<std::int32_t>(maxObjectEntries);
  }

  const auto objectsFolder = acfPath.parent_path() / "objects";
  // Symbolic links are followed before the check, so neither a link nor ".." can lead out.
  const auto aircraftFolder = resolved(acfPath.parent_path());
  // Seeding seen with the resolved cockpit object stops an entry that names it from listing it a
  // second time.
  std::set<std::filesystem::path> seen{resolved(cockpitObjectPath())};
  std::unordered_set<std::string_view> written;
  for (std::int32_t index = 0; index < considered; ++index) {
    auto entry = properties.find("_obja/" + std::to_string(index) + "/_v10_att_file_stl");
    // Every index below the count must have an entry: a gap fails the whole parse, even after some
    // files have been listed.
    if (entry == properties.end()) return false;
    if (!written.insert(entry->second).second) continue;  // decided when first written so

    const std::filesystem::path relative(entry->second);
    auto objectPath = objectsFolder / relative;
    const auto real = resolved(objectPath);
    // An empty or rooted entry, an aircraft folder that cannot be resolved, or a target that
    // resolves outside the aircraft folder (for example "../../x.obj", or a link pointing
    // elsewhere) is refused and skipped; the check is against the aircraft folder, not "objects".
    if (relative.empty() || relative.has_root_path() || aircraftFolder.empty() ||
        !isInside(real, aircraftFolder)) {
      std::cerr << "Refused attached object " << quotedPath(relative)
                << ": its path leaves the aircraft folder" << std::endl;
      continue;
    }
    // A missing file stays listed (reading it then fails); a folder, pipe or device is refused.
    std::error_code error;
    // The error is not consulted: a failed query gives a status for which exists is false, so the
    // entry stays listed as if missing.
    auto status = std::filesystem::status(real, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
      std::cerr << "Refused attached object " << quotedPath(relative) << ": not a regular file" << std::endl;
      continue;
    }
    if (!seen.insert(real).second) continue;  // each file is read once however often it is listed
    // Checked only after an entry passes all other checks, so objectFiles holds at most
    // maxObjectFiles attached objects; the cockpit object is added on top of these later.
    if (objectFiles.size() >= maxObjectFiles) {
      std::cerr << "The aircraft lists more than " << maxObjectFiles
                << " attached objects; the rest are not read" << std::endl;
      break;
    }
    objectFiles.push_back(std::move(objectPath));
  }
  return true;
}

std::filesystem::path AircraftFile::cockpitObjectPath() const {
  // For example, "/a/plane.acf" gives "/a/plane_cockpit.obj".
  return acfPath.parent_path() / (acfPath.stem().string() + "_cockpit.obj");
}
