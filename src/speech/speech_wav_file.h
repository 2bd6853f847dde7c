// Writes spoken samples as a 16 kHz mono 16-bit WAV file with the plain 44-byte header.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// True when the whole file was written and closed; an existing file is replaced.
bool writeSpeechWav(std::filesystem::path const& file, std::vector<std::int16_t> const& samples);
