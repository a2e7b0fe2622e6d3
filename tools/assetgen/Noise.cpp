/*
 * Deterministic random numbers and tileable noise for generated textures. Rng steps a 64-bit
 * counter and scrambles it, so the same seed always gives the same sequence. hash01 turns a seed
 * and integer coordinates into a value in [0, 1), and every noise kind is built from it. value
 * blends the hashes of the four surrounding lattice corners, fractal sums value layers with
 * derived seeds, and cellular looks for the nearest hashed feature points among the 3x3
 * neighbouring cells; period wrapping is applied only to the coordinates that get hashed.
 */
#include "Noise.h"

#include <cmath>

namespace assetgen {

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits and divides by 2^24, so the result fits a float exactly and stays below 1:
// all ones gives 16777215/16777216.
float Rng::uniform() { return static_cast<float>(next() >> 40) / 16777216.0f; }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

// A non-positive n yields 0 without touching the state.
int Rng::below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }

float hash01(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed * 0x27d4eb2du;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // Same 24-bit scaling as Rng::uniform, so the result lies in [0, 1).
  return static_cast<float>(h >> 8) / 16777216.0f;
}

namespace {
// The double modulo maps negative indices into range: i = -1, period 4 gives (-1 % 4) = -1, then
// +4 = 3, then % 4 = 3. A period of 0 or less leaves i unchanged.
int wrapCell(int i, int period) { return period > 0 ? ((i % period) + period) % period : i; }
// Quintic 6t^5 - 15t^4 + 10t^3: 0 at t=0, 1 at t=1, with zero slope at both ends, so the blend
// shows no kink at cell edges.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
}  // namespace

float Noise::value(float x, float y, int periodX, int periodY) const {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = fade(x - fx), ty = fade(y - fy);
  // The upper corner is wrapped as well, so cell p-1 blends toward the hashes of cell 0 and the
  // pattern meets itself at the seam.
  int x0 = wrapCell(ix, periodX), x1 = wrapCell(ix + 1, periodX);
  int y0 = wrapCell(iy, periodY), y1 = wrapCell(iy + 1, periodY);
  float a = hash01(seed_, x0, y0), b = hash01(seed_, x1, y0);
  float c = hash01(seed_, x0, y1), d = hash01(seed_, x1, y1);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// Period doubles with the frequency, so every octave still repeats over the same span of input.
// With octaves=3 and gain=0.5 the amplitudes are 1, 0.5, 0.25 and norm is 1.75; octaves of 0 or
// less return 0.
float Noise::fractal(float x, float y, int octaves, int periodX, int periodY, float gain) const {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own lattice so they do not line up.
    Noise layer(seed_ + 0x9E37u * static_cast<std::uint32_t>(o + 1));
    sum += amp * layer.value(x, y, periodX, periodY);
    norm += amp;
    amp *= gain;
    x *= 2, y *= 2;
    periodX *= 2, periodY *= 2;
  }
  return norm > 0 ? sum / norm : 0;
}

// Hashes use the wrapped cell, but positions use the unwrapped cx, cy, so distances stay
// continuous across the period seam. Each point is offset by at most jitter/2 from its cell
// centre, and the 1e9 starting values are replaced as soon as any point is seen.
Noise::Cell Noise::cellular(float x, float y, int periodX, int periodY, float jitter) const {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  Cell r{1e9f, 1e9f, 0};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int cx = ix + dx, cy = iy + dy;
      int hx = wrapCell(cx, periodX), hy = wrapCell(cy, periodY);
      float px = cx + 0.5f + jitter * (hash01(seed_, hx, hy) - 0.5f);
      float py = cy + 0.5f + jitter * (hash01(seed_ ^ 0x5bd1e995u, hx, hy) - 0.5f);
      float d = std::hypot(px - x, py - y);
      if (d < r.f1) {
        r.f2 = r.f1;
        r.f1 = d;
        r.id = hash01(seed_ ^ 0x68e31da4u, hx, hy);
      } else if (d < r.f2) {
        r.f2 = d;
      }
    }
  return r;
}

}  // namespace assetgen
