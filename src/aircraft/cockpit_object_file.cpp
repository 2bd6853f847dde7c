/*
 * Scans an OBJ8 cockpit file and collects the datarefs and commands named by its manipulator
 * attributes. parse streams the file through LineReader with capped file and line sizes, passes
 * each line whose first token starts with "ATTR_mani" to parseAttrManip, and fails only on a
 * reader error. parseAttrManip finds the token's field layout in kForms and reads the options word
 * by word, appending names only once the whole layout has been read.
 */
#include "aircraft/cockpit_object_file.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "aircraft/istringviewstream.h"
#include "aircraft/line_reader.h"

namespace {

// The fields of one manipulator form, in the order they stand on the line; the fields
// after them (the tooltip) are never read.
struct ManipulatorForm {
  std::string_view token;
  std::string_view fields;  // one letter per field: c cursor, n number, d dataref, m command
};

// Forms with an empty field string name nothing and parse successfully; a 'c' field is read as a
// word and dropped.
constexpr std::array<ManipulatorForm, 25> kForms{{
    {"ATTR_manip_none", ""},
    {"ATTR_manip_noop", ""},
    {"ATTR_manip_wheel", ""},
    {"ATTR_manip_keyframe", ""},
    {"ATTR_manip_push", "cnnd"},
    {"ATTR_manip_radio", "cnd"},
    {"ATTR_manip_toggle", "cnnd"},
    {"ATTR_manip_delta", "cnnnnd"},
    {"ATTR_manip_wrap", "cnnnnd"},
    {"ATTR_manip_axis_knob", "cnnnnd"},
    {"ATTR_manip_axis_switch_up_down", "cnnnnd"},
    {"ATTR_manip_axis_switch_left_right", "cnnnnd"},
    {"ATTR_manip_drag_axis", "cnnnnnd"},
    {"ATTR_manip_drag_xy", "cnnnnnndd"},
    {"ATTR_manip_drag_rotate", "cnnnnnnnnnnnnndd"},
    {"ATTR_manip_command", "cm"},
    {"ATTR_manip_command_knob2", "cm"},
    {"ATTR_manip_command_switch_up_down", "cm"},
    {"ATTR_manip_command_switch_up_down2", "cm"},
    {"ATTR_manip_command_switch_left_right", "cm"},
    {"ATTR_manip_command_switch_left_right2", "cm"},
    {"ATTR_manip_command_knob", "cmm"},
    {"ATTR_manip_switch_up_down", "cmm"},
    {"ATTR_manip_switch_left_right", "cmm"},
    {"ATTR_manip_command_axis", "cnnnmm"},
}};

}  // namespace

bool Object8File::parse(const std::filesystem::path& path, std::uint64_t maxBytes) {
  // The caller's limit can only lower the cap, never raise it above maxFileSize.
  LineReader reader(path, std::min(maxBytes, maxFileSize), maxLineLength);
  std::string text;
  while (reader.getline(text)) {
    std::string_view line = trimLine(text);
    auto separator = line.find_first_of(" \t");
    std::string_view token = line.substr(0, separator);
    std::string_view options = separator == std::string_view::npos ? token : line.substr(separator + 1);
    // Every other line is skipped, so only manipulator attributes are parsed.
    if (!token.starts_with("ATTR_mani")) continue;
    if (!parseAttrManip(token, options)) {
      std::cerr << "Failed to parse manipulator command: \"" << token << "\" with options \"" << options << "\""
                << std::endl;
    }
  }
  // The loop ends both at end of file and on a failure, so the reader's status tells them apart.
  if (reader.status() != LineReader::Status::ok) {
    LineReader::reportFailure(std::cerr, path, reader.status());
    return false;
  }
  return true;
}

bool Object8File::parseAttrManip(std::string_view token, std::string_view options) {
  // A linear search of the 25 forms, matching the whole token exactly.
  auto form = std::find_if(kForms.begin(), kForms.end(), [&](const ManipulatorForm& f) { return f.token == token; });
  if (form == kForms.end()) {
    std::cerr << "Unrecognized command " << token << std::endl;
    return false;
  }

  istringviewstream fields(options);
  std::vector<std::string> datarefs;
  std::vector<std::string> commands;
  // For example, "ATTR_manip_command_knob" with "cmm" reads a cursor word and then two command
  // names.
  for (char field : form->fields) {
    if (field == 'n') {
      float discarded;
      fields >> discarded;
    } else {
      std::string name;
      fields >> name;
      if (field == 'd') datarefs.push_back(std::move(name));
      if (field == 'm') commands.push_back(std::move(name));
    }
    if (!fields) return false;
  }
  // Names are staged first, so a line that runs short adds nothing to either list.
  for (auto& name : datarefs) datarefNames.push_back(std::move(name));
  for (auto& name : commands) commandNames.push_back(std::move(name));
  return true;
}
