#include "aircraft/profile_folder.h"

#include <sstream>
#include <system_error>

std::vector<std::unique_ptr<AircraftProfile>> loadAircraftProfiles(
    const std::filesystem::path& folder, std::ostream& log, std::string& errors) {
  std::vector<std::unique_ptr<AircraftProfile>> profiles;
  std::error_code listError;
  std::filesystem::directory_iterator entries(folder, listError);
  if (listError) {
    log << "Couldn't list aircraft profiles in " << folder << ": " << listError.message()
        << "\n";
    return profiles;
  }
  for (; !listError && entries != std::filesystem::directory_iterator();
       entries.increment(listError)) {
    const auto& path = entries->path();
    std::error_code statusError;
    if (path.extension() != ".json" || !entries->is_regular_file(statusError)) continue;

    auto profile = std::make_unique<AircraftProfile>(log);
    std::string error;
    if (profile->load(path, error)) {
      log << "Loaded aircraft profile \"" << profile->name << "\"\n";
      profiles.push_back(std::move(profile));
    } else {
      log << "Failed to load aircraft profile from file " << path << "\nContinuing...\n";
      std::ostringstream report;
      report << "Failed to load profile from file " << path << ":\n" << error;
      errors += report.str();
    }
  }
  if (listError) {
    log << "Couldn't list all aircraft profiles in " << folder << ": " << listError.message()
        << "\n";
  }
  return profiles;
}
