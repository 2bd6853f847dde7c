// Reading and writing the 16 kHz mono 16-bit WAV files that the host speaks into the
// virtual microphone and records the virtual speaker into.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace aerolocution::host {

// False with `error` set when the file cannot be read, is not 16 kHz mono 16-bit PCM or
// is longer than a minute.
bool readWavSamples(const std::filesystem::path& path, std::vector<std::int16_t>& samples, std::string& error);
bool writeWavSamples(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

}  // namespace aerolocution::host
