// WAV files of 16-bit PCM samples: the sounds the editions play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Wav {
  int format = 1;  // 1: integer PCM
  int channels = 1;
  int rate = 0;
  int bits = 16;
  std::vector<std::int16_t> samples;  // interleaved when channels > 1
};

// The bytes of a canonical WAV file (RIFF, "fmt " and "data" chunks).
std::string wavBytes(const Wav& wav);
bool writeWav(const std::string& path, const Wav& wav, std::string* err);

// Reads a WAV file's format and 16-bit samples: false, with the reason, for
// anything that is not a well-formed RIFF/WAVE file of integer PCM. Chunks
// other than "fmt " and "data" are skipped.
bool parseWav(const std::string& bytes, Wav& wav, std::string* err);
bool readWav(const std::string& path, Wav& wav, std::string* err);

}  // namespace assetgen
