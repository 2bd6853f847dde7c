#include "aircraft/profile_folder.h"

#include <system_error>

#include "sim/quoted_path.h"

std::vector<std::unique_ptr<AircraftProfile>> loadAircraftProfiles(
    const std::filesystem::path& folder, std::ostream& log, std::string& errors) {
  std::vector<std::unique_ptr<AircraftProfile>> profiles;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return profiles;
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const auto& path = entries->path();
    std::error_code statusError;
    if (path.extension() != ".json" || !entries->is_regular_file(statusError)) continue;

    auto profile = std::make_unique<AircraftProfile>(log);
    std::string loadError;
    if (profile->load(path, loadError)) {
      log << "Loaded aircraft profile \"" << profile->name << "\"\n";
      profiles.push_back(std::move(profile));
    } else {
      errors += "Failed to load profile from file " + quotedPath(path) + ":\n" + loadError;
      log << "Failed to load aircraft profile from file " << quotedPath(path) << "\nContinuing...\n";
    }
  }
  if (error) log << "Couldn't list all aircraft profiles in " << quotedPath(folder) << ": " << error.message() << "\n";
  return profiles;
}
