// Reads a 16-bit PCM mono wave file; a malformed file gives an error text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavFile {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Empty string on success, else what is wrong with the file.
std::string ReadPcmWav(const std::string& path, WavFile& out);
