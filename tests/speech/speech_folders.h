// Where the speech tests find the build's data folder and the recorded phrases.
#pragma once
#include <filesystem>

inline std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";
inline std::filesystem::path const kSpeech = AEROLOCUTION_FIXTURES "/speech";
