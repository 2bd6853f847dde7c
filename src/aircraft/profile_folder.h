// Loading every aircraft profile of the data folder's "profiles" folder.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "aircraft/aircraft_profile.h"

// Loads every regular ".json" file directly in `folder`, in directory order, and keeps the
// profiles that load. Each file that fails is logged and its report appended to `errors`
// (the text of the profile error window); the others still load, whatever one file throws
// (running out of memory included). A folder that does not exist gives no profiles and says
// nothing.
std::vector<std::unique_ptr<AircraftProfile>> loadAircraftProfiles(
    const std::filesystem::path& folder, std::ostream& log, std::string& errors);
