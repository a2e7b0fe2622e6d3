#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "MixBudget.h"
#include "Noise.h"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
}  // namespace

Track::Track(double seconds) : s_(static_cast<size_t>(std::max(0, framesOf(seconds))), 0.0) {}

int Track::framesOf(double seconds) { return static_cast<int>(std::lround(seconds * rate())); }

double Track::rate() { return sound::kSampleRate; }

void Track::mix(const Track& other, double atSeconds, double gain) {
  const int start = framesOf(atSeconds);
  for (int i = 0; i < other.size(); ++i) {
    const int j = start + i;
    if (j >= 0 && j < size()) s_[j] += gain * other[i];
  }
}

void Track::shape(const std::function<double(double)>& f) {
  for (int i = 0; i < size(); ++i) s_[i] *= f(i / rate());
}

void Track::scale(double gain) {
  for (double& v : s_) v *= gain;
}

double Track::peak() const {
  double p = 0;
  for (double v : s_) p = std::max(p, std::fabs(v));
  return p;
}

double Glide::at(double t) const {
  const double u = seconds > 0 ? std::min(1.0, std::max(0.0, t / seconds)) : 1.0;
  double hz = from * std::pow(to / from, u);
  if (vibratoDepth > 0) hz *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
  return hz;
}

Track oscillator(Wave wave, const Glide& pitch, double seconds) {
  Track out(seconds);
  const double nyquist = Track::rate() / 2;
  double phase = 0;  // in radians
  for (int i = 0; i < out.size(); ++i) {
    const double hz = pitch.at(i / Track::rate());
    double v = 0;
    if (wave == Wave::Sine) {
      v = std::sin(phase);
    } else {
      // Additive: the harmonics that fit below 90 % of Nyquist, summed with
      // a rotation instead of a sine call each.
      const int top = std::min(60, static_cast<int>(0.9 * nyquist / hz));
      const double s1 = std::sin(phase), c1 = std::cos(phase);
      double sk = s1, ck = c1;
      for (int k = 1; k <= top; ++k) {
        switch (wave) {
          case Wave::Saw: v += sk / k; break;
          case Wave::Square: if (k & 1) v += sk / k; break;
          case Wave::Triangle: if (k & 1) v += ((k / 2) & 1 ? -1.0 : 1.0) * sk / (double(k) * k); break;
          case Wave::Sine: break;
        }
        const double sn = sk * c1 + ck * s1;
        ck = ck * c1 - sk * s1;
        sk = sn;
      }
      if (wave == Wave::Saw) v *= 2 / kPi;
      if (wave == Wave::Square) v *= 4 / kPi;
      if (wave == Wave::Triangle) v *= 8 / (kPi * kPi);
    }
    out[i] = v;
    phase = std::fmod(phase + kTwoPi * hz / Track::rate(), kTwoPi);
  }
  return out;
}

Track bell(const Glide& pitch, double seconds, double ratio, double index, double indexSeconds) {
  Track out(seconds);
  double carrier = 0, modulator = 0;
  for (int i = 0; i < out.size(); ++i) {
    const double t = i / Track::rate();
    const double hz = pitch.at(t);
    // FM's sidebands that still count (down to about -60 dB) reach some
    // (index + 3) modulator steps above the carrier: keep them below
    // Nyquist, or they fold back as tones that move the wrong way.
    const double room = (0.45 * Track::rate() - hz) / (hz * ratio) - 3;
    const double depth = std::min(std::max(0.0, room), index * std::max(0.0, 1 - t / indexSeconds));
    out[i] = std::sin(carrier + depth * std::sin(modulator));
    carrier = std::fmod(carrier + kTwoPi * hz / Track::rate(), kTwoPi);
    modulator = std::fmod(modulator + kTwoPi * hz * ratio / Track::rate(), kTwoPi);
  }
  return out;
}

Track noise(double seconds, std::uint64_t seed) {
  Track out(seconds);
  Rng rng(seed);
  for (int i = 0; i < out.size(); ++i) out[i] = rng.range(-1.0f, 1.0f);
  return out;
}

void strike(Track& t, double attack, double tau) {
  // The last few milliseconds close to zero: a note cut short where its
  // track ends would click wherever it is mixed.
  const double end = t.seconds(), close = std::min(0.004, end / 4);
  t.shape([=](double s) {
    double g = s < attack ? s / attack : std::exp(-(s - attack) / tau);
    if (s > end - close) g *= 0.5 + 0.5 * std::cos(kPi * (s - (end - close)) / close);
    return g;
  });
}

void swell(Track& t, double attack, double release) {
  const double end = t.seconds();
  t.shape([=](double s) {
    double g = attack > 0 ? std::min(1.0, s / attack) : 1.0;
    if (release > 0 && s > end - release) g *= std::max(0.0, (end - s) / release);
    return g;
  });
}

void filter(Track& t, Filter kind, const std::function<double(double)>& cutoff, double q) {
  // A state-variable filter in its trapezoidal form: stable at every cut-off
  // below Nyquist, even while the cut-off moves.
  double ic1 = 0, ic2 = 0;
  const double k = 1 / q;
  const double limit = 0.45 * Track::rate();
  for (int i = 0; i < t.size(); ++i) {
    const double fc = std::min(limit, std::max(10.0, cutoff(i / Track::rate())));
    const double g = std::tan(kPi * fc / Track::rate());
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v0 = t[i];
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (kind) {
      case Filter::LowPass: t[i] = v2; break;
      case Filter::BandPass: t[i] = v1; break;
      case Filter::HighPass: t[i] = v0 - k * v1 - v2; break;
    }
  }
}

void filter(Track& t, Filter kind, double cutoff, double q) {
  filter(t, kind, [cutoff](double) { return cutoff; }, q);
}

std::vector<std::int16_t> finish(Track t, double level, double fadeInMs, double fadeOutMs) {
  // DC blocker (a 20 Hz high-pass): a low thump's offset would otherwise be
  // heard as a step where the sound ends.
  const double r = 1 - kTwoPi * 20 / Track::rate();
  double x1 = 0, y1 = 0;
  for (int i = 0; i < t.size(); ++i) {
    const double y = t[i] - x1 + r * y1;
    x1 = t[i];
    y1 = y;
    t[i] = y;
  }
  const int n = t.size();
  const int in = std::max(1, Track::framesOf(fadeInMs / 1000));
  const int out = std::max(2, Track::framesOf(fadeOutMs / 1000));
  for (int i = 0; i < n; ++i) {
    double g = 1;
    if (i < in) g *= 0.5 - 0.5 * std::cos(kPi * (i + 1) / (in + 1));
    const int left = n - 1 - i;  // samples after this one
    if (left < out) g *= 0.5 - 0.5 * std::cos(kPi * left / out);
    t[i] *= g;
  }
  const double peak = t.peak();
  std::vector<std::int16_t> samples(n);
  const double gain = peak > 0 ? level * sound::kPeakLimit / peak : 0;
  for (int i = 0; i < n; ++i) {
    const long v = std::lround(t[i] * gain);
    samples[i] = static_cast<std::int16_t>(std::clamp<long>(v, -sound::kPeakLimit, sound::kPeakLimit));
  }
  return samples;
}

}  // namespace assetgen
