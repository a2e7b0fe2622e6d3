// Deterministic random numbers and tileable noise for generated textures.
//
// Noise coordinates are in lattice cells; with a period p the pattern
// repeats every p cells, so sampling x = px / width * p over a picture gives
// a texture that tiles. Fractal sums keep the period at every octave.
#pragma once

#include <cstdint>

namespace assetgen {

// splitmix64: the same seed gives the same sequence on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  float uniform();                  // [0, 1)
  float range(float lo, float hi);  // [lo, hi)
  int below(int n);                 // 0 .. n-1

 private:
  std::uint64_t state_;
};

// Hash of integer coordinates to [0, 1).
float hash01(std::uint32_t seed, int x, int y);

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : seed_(seed) {}

  // Smooth value noise in [0, 1], repeating every (periodX, periodY) cells;
  // a period of 0 means no repetition on that axis.
  float value(float x, float y, int periodX = 0, int periodY = 0) const;
  // Sum of octaves, each at twice the frequency and `gain` times the
  // amplitude of the previous one, normalised to [0, 1].
  float fractal(float x, float y, int octaves, int periodX = 0, int periodY = 0, float gain = 0.5f) const;

  // Cellular noise: one jittered feature point per cell. Gives the distance
  // to the nearest (f1) and second nearest (f2) point, in cells, and a
  // random id in [0, 1) of the nearest point's cell.
  struct Cell {
    float f1, f2, id;
  };
  Cell cellular(float x, float y, int periodX = 0, int periodY = 0, float jitter = 0.9f) const;

 private:
  std::uint32_t seed_;
};

}  // namespace assetgen
