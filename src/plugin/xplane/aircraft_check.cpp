// The aircraft check: reads the user's aircraft, chooses its profile and builds the
// aircraft controls from it; and loading the profile folder.
#include <cstring>

#include "aircraft/profile_folder.h"
#include "aircraft/report_excerpt.h"
#include "aircraft/xplane_aircraft_controls.h"
#include "sim/logging.h"
#include "plugin/plugin_options.h"
#include "sim/quoted_path.h"
#include "plugin/xplane/xplane_plugin.h"
#include "xplm/XPLMPlanes.h"

namespace {
// The address that the "Error creating new controls structure" message names.
constexpr char const* kSupportAddress = "support@vantobrix.com";
constexpr std::size_t kHostPathSize = 2048;
}  // namespace

float XPlanePlugin::aircraftChangeHandler() {
  AircraftModel const model = updateAircraftData();
  xplog << "New aircraft description: " << model.file.name << " by " << model.file.author << "\n";

  std::string errors;
  getControlsForAircraft(model, errors);
  if (!errors.empty()) {
    std::string const report =
        "Error found while loading aircraft " + model.file.name + " by " + model.file.author + "\n" + errors;
    xplog << report;
    // The whole report is in the log; the window shows its start only while "debug" is on.
    if (plugin_options && plugin_options->debug) showProfileErrorWindow(reportExcerpt(report));
  }
  refreshMenu();
  if (controls) {
    xplog << "New plane uses profile " << controls->getName() << "\n";
  } else {
    xplog << "Error creating new controls structure\n";
    showMessageWindow("Error creating new controls structure",
                      std::string("Error loading aircraft profile. Please send\nyour Log.txt to ") +
                          kSupportAddress + " for help\nfixing this.");
  }
  if (!updateCheckSent) {
    updater.send(model.file);
    updateCheckSent = true;
  }
  callbacks.clear();
  return 0.0f;
}

AircraftModel XPlanePlugin::updateAircraftData() {
  char fileName[kHostPathSize] = {};
  char path[kHostPathSize] = {};
  XPLMGetNthAircraftModel(0, fileName, path);
  std::filesystem::path const acfPath(std::string(path, strnlen(path, sizeof path)));

  AircraftModel model;
  xplog_debug << "Parsing aircraft model at: " << quotedPath(acfPath) << "\n";
  if (model.parse(acfPath)) {
    xplog_debug << "Model info for xpdr: G1K " << model.hasG1000N1 << " 2K: " << model.hasTransponder2Knob
                << " 4k: " << model.hasTransponder4Knob << "\n"
                << "aircraft model parsed successfully\n";
    aircraftModel = model;
  }
  aircraftInfo.changeAircraft(model);
  return model;
}

AircraftControls* XPlanePlugin::getControlsForAircraft(AircraftModel const& model,
                                                        std::string& errors) {
  AircraftProfile const* chosen = &defaultProfile;
  for (auto const& profile : profiles) {
    // A filter that is not a valid expression makes the profile not match; the reason is
    // added to the errors.
    if (profile->matches(model.file.name, model.file.author, errors)) chosen = profile.get();
  }
  try {
    controls = std::make_unique<XplaneAircraftControls>(*chosen, model, *this);
    currentProfile = chosen;
    return controls.get();
  } catch (std::exception const& error) {
    std::string const text = "Error creating profile " + chosen->name + "\n" + error.what() + "\n" +
                             "Since the custom profile failed, trying to create default profile...\n";
    xplog << text;
    errors += text;
  }
  try {
    controls = std::make_unique<XplaneAircraftControls>(defaultProfile, model, *this);
    currentProfile = &defaultProfile;
    errors += "Using default profile now.\n";
  } catch (std::exception const& error) {
    std::string const text =
        std::string("Error creating default profile.\n") + error.what() + "\n" + "Giving up.\n";
    xplog << text;
    errors += text;
    currentProfile = nullptr;
    controls.reset();
  }
  return controls.get();
}

void XPlanePlugin::loadAircraftProfiles(std::filesystem::path folder) {
  std::string report;
  for (auto& profile : ::loadAircraftProfiles(folder, xplog, report)) profiles.push_back(std::move(profile));
  // The log names every failed file; the window, opened whatever "debug" says, shows the start.
  if (!report.empty()) showProfileErrorWindow(reportExcerpt(report));
}
