// Loading every aircraft profile of the data folder's "profiles" folder.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "aircraft/aircraft_profile.h"

// Profile files read from the folder at most: a pilot keeps a few dozen, and each costs a
// tenth of a millisecond of the start.
constexpr std::size_t kMaxProfileFiles = 1000;

// Loads every regular ".json" file directly in `folder`, in directory order, and keeps the
// profiles that load. Each file that fails is logged and its report appended to `errors`
// (the text of the profile error window); the others still load, whatever one file throws
// (running out of memory included). Files past the first kMaxProfileFiles are not read, which
// is logged and reported too. A folder that does not exist gives no profiles and says nothing.
std::vector<std::unique_ptr<AircraftProfile>> loadAircraftProfiles(
    const std::filesystem::path& folder, std::ostream& log, std::string& errors);
