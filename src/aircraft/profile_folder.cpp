/*
 * Reads every regular ".json" file in one folder as an aircraft profile, keeping those that load
 * and reporting each that fails. loadAircraftProfiles walks the folder using error codes, so a
 * listing failure ends the walk without throwing. It counts files against kMaxProfileFiles and
 * passes each one to loadOneProfile, which catches anything a load throws so the remaining files
 * still load.
 */
#include "aircraft/profile_folder.h"

#include <system_error>

#include "sim/quoted_path.h"

namespace {

// One file on its own: whatever goes wrong with it, the other files still load.
void loadOneProfile(const std::filesystem::path& path, std::ostream& log, std::string& errors,
                    std::vector<std::unique_ptr<AircraftProfile>>& profiles) {
  // Gathers the reason load() gives and, if it throws, the exception text, so the report can hold
  // both.
  std::string loadError;
  try {
    auto profile = std::make_unique<AircraftProfile>(log);
    if (profile->load(path, loadError)) {
      log << "Loaded aircraft profile \"" << profile->name << "\"\n";
      profiles.push_back(std::move(profile));
      return;
    }
  } catch (const std::exception& e) {
    loadError += std::string(e.what()) + "\n";
  }
  errors += "Failed to load profile from file " + quotedPath(path) + ":\n" + loadError;
  log << "Failed to load aircraft profile from file " << quotedPath(path) << "\nContinuing...\n";
}

}  // namespace

std::vector<std::unique_ptr<AircraftProfile>> loadAircraftProfiles(
    const std::filesystem::path& folder, std::ostream& log, std::string& errors) {
  std::vector<std::unique_ptr<AircraftProfile>> profiles;
  std::error_code error;
  // A missing or unreadable folder returns false here, with the error kept in the code rather than
  // thrown.
  if (!std::filesystem::is_directory(folder, error)) return profiles;
  std::filesystem::directory_iterator entries(folder, error);
  std::size_t files = 0;
  // increment(error) replaces ++ so a failed step stops the loop through !error; the check below
  // then logs it.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const auto& path = entries->path();
    // Its value is never read: a file whose status cannot be read counts as not regular and is
    // skipped silently.
    std::error_code statusError;
    if (path.extension() != ".json" || !entries->is_regular_file(statusError)) continue;
    // This check comes before the count, so exactly kMaxProfileFiles files load and the refusal
    // appears only when a further ".json" file exists.
    if (files == kMaxProfileFiles) {
      const std::string refusal = "The folder " + quotedPath(folder) + " holds more than " +
                                  std::to_string(kMaxProfileFiles) + " profiles; the rest are not read\n";
      log << refusal;
      errors += refusal;
      break;
    }
    ++files;
    loadOneProfile(path, log, errors, profiles);
  }
  if (error) log << "Couldn't list all aircraft profiles in " << quotedPath(folder) << ": " << error.message() << "\n";
  return profiles;
}
