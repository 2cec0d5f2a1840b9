/*
 * Validates and decodes a 16-bit mono PCM wave file. The whole file is read into memory and the
 * RIFF header is checked. The chunks are then walked until a data chunk found after a fmt chunk
 * fills out.
 */
#include "wav_check.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Builds a little-endian value starting from the top byte, so bytes 0x34 0x12 give 0x1234.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

std::string ReadPcmWav(const std::string& path, WavFile& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open";
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return "not RIFF/WAVE";
  // The size field leaves out the first 8 bytes, so any extra or missing tail fails here.
  if (Le(b, 4, 4) + 8 != b.size()) return "RIFF size does not match the file";
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return "chunk runs past the end";
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
      if (size < 16) return "short fmt chunk";
      if (Le(b, at + 8, 2) != 1) return "not PCM";
      if (Le(b, at + 10, 2) != 1) return "not mono";
      if (Le(b, at + 22, 2) != 16) return "not 16-bit";
      out.sampleRate = static_cast<int>(Le(b, at + 12, 4));
      if (Le(b, at + 16, 4) != static_cast<std::uint32_t>(out.sampleRate) * 2) return "wrong byte rate";
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (!haveFormat) return "data before fmt";
      if (size % 2) return "odd data size";
      out.samples.resize(size / 2);
      for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<std::int16_t>(Le(b, at + 8 + 2 * i, 2));
      return {};
    }
    // An odd-sized chunk is followed by one pad byte, so a 5-byte chunk moves at on by 14.
    at += 8 + size + (size & 1);
  }
  return "no data chunk";
}
