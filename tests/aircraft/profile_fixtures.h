// The folder of profile files that the profile tests load.
#pragma once
#include <filesystem>

inline const std::filesystem::path kProfiles = std::filesystem::path(AEROLOCUTION_FIXTURES) / "profiles";
