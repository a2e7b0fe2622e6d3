// Building blocks for the generated sound effects: band-limited oscillators
// with pitch glides, noise, envelopes, filters with moving cut-offs, and the
// finish that turns a track into 16-bit samples that start at once, end
// without a click, carry no DC offset and peak where the mix budget allows.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// Samples in -1..1 at the family's sample rate.
class Track {
 public:
  explicit Track(double seconds);
  static int framesOf(double seconds);
  static double rate();

  int size() const { return static_cast<int>(s_.size()); }
  double seconds() const { return size() / rate(); }
  double& operator[](int i) { return s_[i]; }
  double operator[](int i) const { return s_[i]; }

  // Adds `other` times `gain` from `atSeconds` on (what would pass the end is
  // left out).
  void mix(const Track& other, double atSeconds, double gain = 1.0);
  // Multiplies every sample by f(t), t in seconds from the start.
  void shape(const std::function<double(double)>& f);
  void scale(double gain);
  double peak() const;

 private:
  std::vector<double> s_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// A pitch over time: an exponential glide from `from` to `to` Hz over
// `seconds` (then held), with an optional vibrato (depth as a fraction).
struct Glide {
  double from, to, seconds;
  double vibratoHz = 0, vibratoDepth = 0;
  double at(double t) const;
  static Glide steady(double hz) { return {hz, hz, 1}; }
};

// A band-limited wave (its harmonics stop below the Nyquist frequency at
// every moment of the glide, so sweeps do not alias).
Track oscillator(Wave wave, const Glide& pitch, double seconds);
// Two-operator FM: a sine carrier modulated by a sine at `ratio` times its
// frequency with an index that falls from `index` to 0 over `indexSeconds`
// (a struck, bell-like tone).
Track bell(const Glide& pitch, double seconds, double ratio, double index, double indexSeconds);
// White noise, the same for the same seed.
Track noise(double seconds, std::uint64_t seed);

// Envelopes, multiplied in place: a linear rise over `attack` seconds, then
// an exponential fall with time constant `tau`, closed to zero in the
// track's last milliseconds.
void strike(Track& t, double attack, double tau);
// Rises over `attack`, holds, falls over `release` to the end.
void swell(Track& t, double attack, double release);

enum class Filter { LowPass, BandPass, HighPass };
// A resonant two-pole filter whose cut-off (Hz) may move with time t.
void filter(Track& t, Filter kind, const std::function<double(double)>& cutoff, double q = 0.707);
void filter(Track& t, Filter kind, double cutoff, double q = 0.707);

// The finished sound: DC removed, a fade-in of `fadeInMs` (short enough that
// the sound starts at once) and a fade-out of `fadeOutMs` to exactly zero,
// scaled so its loudest sample is `level` (0..1) of the family's peak limit.
std::vector<std::int16_t> finish(Track t, double level, double fadeInMs = 1.5, double fadeOutMs = 12);

}  // namespace assetgen
