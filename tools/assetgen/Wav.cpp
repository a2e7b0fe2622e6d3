/*
 * Turns a Wav into the bytes of a canonical little-endian RIFF/WAVE file and back. wavBytes lays
 * out the 12-byte RIFF header, a 16-byte "fmt " chunk and one "data" chunk, and writeWav writes
 * those bytes with a single fwrite. readWav loads a whole file into a string and hands it to
 * parseWav, which walks the chunks after the RIFF header, needs "fmt " before "data" and fills the
 * caller's Wav. Every failure goes through fail, which stores the reason only when err is not
 * null.
 */
#include "Wav.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

// Little-endian, low byte first: 0x1234 becomes the bytes 0x34, 0x12.
void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}
// Each char goes through uint8_t first so that a byte above 0x7F is not sign-extended before the
// shift.
std::uint32_t get16(const std::string& s, size_t at) {
  return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8;
}
std::uint32_t get32(const std::string& s, size_t at) { return get16(s, at) | get16(s, at + 2) << 16; }

bool fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

}  // namespace

std::string wavBytes(const Wav& wav) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
  const std::uint32_t frameBytes = static_cast<std::uint32_t>(wav.channels * 2);
  std::string s = "RIFF";
  // 36 is what lies between this field and the samples: "WAVE" (4), the fmt chunk header and body
  // (8 + 16) and the data header (8); six mono samples give dataBytes 12, a RIFF size of 48 and a
  // 56-byte file.
  put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);
  put16(s, static_cast<std::uint32_t>(wav.channels));
  put32(s, static_cast<std::uint32_t>(wav.rate));
  put32(s, static_cast<std::uint32_t>(wav.rate) * frameBytes);
  put16(s, frameBytes);
  put16(s, 16);
  s += "data";
  put32(s, dataBytes);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF and -32768 as 00 80.
  for (std::int16_t v : wav.samples) put16(s, static_cast<std::uint16_t>(v));
  return s;
}

bool writeWav(const std::string& path, const Wav& wav, std::string* err) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return fail(err, "cannot write " + path + ": " + std::strerror(errno));
  const std::string bytes = wavBytes(wav);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked as well, since buffered bytes may only reach the file when it closes.
  if (std::fclose(f) != 0 || !ok) return fail(err, "cannot write " + path + ": " + std::strerror(errno));
  return true;
}

bool parseWav(const std::string& s, Wav& wav, std::string* err) {
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
    return fail(err, "not a RIFF/WAVE file");
  // The RIFF size counts everything after its own 8-byte header, so a truncated or padded file
  // fails here.
  if (get32(s, 4) + 8 != s.size()) return fail(err, "the RIFF size does not match the file's size");
  bool haveFormat = false, haveData = false;
  size_t at = 12;
  while (at + 8 <= s.size()) {
    const std::string id = s.substr(at, 4);
    const std::uint32_t size = get32(s, at + 4);
    const size_t body = at + 8;
    if (size > s.size() - body) return fail(err, "chunk \"" + id + "\" runs past the end");
    if (id == "fmt ") {
      if (size < 16) return fail(err, "short \"fmt \" chunk");
      wav.format = static_cast<int>(get16(s, body));
      wav.channels = static_cast<int>(get16(s, body + 2));
      wav.rate = static_cast<int>(get32(s, body + 4));
      wav.bits = static_cast<int>(get16(s, body + 14));
      if (wav.format != 1 || wav.bits != 16 || wav.channels < 1)
        return fail(err, "not 16-bit integer PCM");
      // Must match what wavBytes writes: 22050 Hz mono gives a byte rate of 44100 and a block of
      // 2.
      if (get32(s, body + 8) != static_cast<std::uint32_t>(wav.rate * wav.channels * 2) ||
          get16(s, body + 12) != static_cast<std::uint32_t>(wav.channels * 2))
        return fail(err, "byte rate or block size does not match the format");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return fail(err, "\"data\" before \"fmt \"");
      // channels is at least 1 once "fmt " has passed, so the modulus is never by zero.
      if (size % (2 * wav.channels) != 0) return fail(err, "data ends inside a frame");
      wav.samples.resize(size / 2);
      for (size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = static_cast<std::int16_t>(get16(s, body + 2 * i));
      haveData = true;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) return fail(err, "no \"fmt \" or no \"data\" chunk");
  return true;
}

bool readWav(const std::string& path, Wav& wav, std::string* err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(err, "cannot open " + path);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parseWav(bytes, wav, err);
}

}  // namespace assetgen
