// Each event's sound is built the same way in every edition, from the
// edition's voice: its pitch moves every frequency, its wave (or bell)
// colours every tone, its brightness opens the filters and its body weighs
// the low thumps. So a burst is a burst in all seven, each in its own voice.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "MixBudget.h"
#include "Noise.h"
#include "Registry.h"
#include "SoundEvent.h"
#include "Synth.h"
#include "Wav.h"

namespace assetgen {

namespace {

struct Voice {
  const char* edition;
  int semitones;     // moves every frequency of the edition's sounds
  Wave wave;         // the timbre of its tones
  double bellRatio;  // above 0: tones are struck FM bells of this ratio instead
  double bright;     // 0..1: filters, crackle and sparkle
  double body;       // weight of the low thumps
  std::uint64_t seed;
};

// A family: warm amber, deep and square basalt, glassy cobalt, woody
// dolomite, bright emerald, metallic flint, soft garnet.
const Voice kVoices[] = {
    {"amber", 0, Wave::Triangle, 0, 0.55, 1.0, 101},
    {"basalt", -5, Wave::Square, 0, 0.35, 1.3, 202},
    {"cobalt", 2, Wave::Sine, 3.5, 0.75, 0.8, 303},
    {"dolomite", -2, Wave::Triangle, 0, 0.40, 1.1, 404},
    {"emerald", 4, Wave::Saw, 0, 0.80, 0.9, 505},
    {"flint", 1, Wave::Square, 1.41, 0.90, 0.8, 606},
    {"garnet", -3, Wave::Sine, 0, 0.45, 1.0, 707},
};

const Voice* findVoice(const std::string& edition) {
  for (const Voice& v : kVoices)
    if (edition == v.edition) return &v;
  return nullptr;
}

// Builds one sound; `seed` varies the noise from sound to sound.
class Maker {
 public:
  Maker(const Voice& v, std::uint64_t seed) : v_(v), seed_(v.seed * 1000 + seed) {}

  double hz(double base) const { return base * std::pow(2.0, v_.semitones / 12.0); }

  // A note in the edition's voice: struck, falling with time constant tau.
  Track tone(const Glide& pitch, double seconds, double attack, double tau) const {
    Track t = v_.bellRatio > 0 ? bell(pitch, seconds, v_.bellRatio, 1.5 + 2.5 * v_.bright, 2 * tau)
                               : oscillator(v_.wave, pitch, seconds);
    if (v_.bellRatio <= 0 && v_.wave != Wave::Sine) {
      const double open = 1.5 + 10 * v_.bright;
      filter(t, Filter::LowPass, [&](double s) { return pitch.at(s) * open; });
    }
    strike(t, attack, tau);
    return t;
  }
  Track tone(double frequency, double seconds, double attack, double tau) const {
    return tone(Glide::steady(frequency), seconds, attack, tau);
  }

  // A low thump sliding down in pitch.
  Track thump(double from, double to, double seconds, double tau) const {
    Track t = oscillator(Wave::Sine, {from, to, seconds * 0.5}, seconds);
    strike(t, 0.002, tau);
    return t;
  }

  // A short crack of noise above `above` Hz.
  Track crack(double seconds, double above, double tau) {
    Track t = noise(seconds, ++seed_);
    filter(t, Filter::HighPass, above);
    strike(t, 0.0003, tau);
    return t;
  }

  // One bubble popping: a sine that chirps upwards as it dies, a crack of
  // its skin and a touch of the voice.
  Track pop(double frequency) {
    Track t(0.2);
    Track body = oscillator(Wave::Sine, {frequency * 0.55, frequency * 1.5, 0.03}, 0.2);
    strike(body, 0.001, 0.035);
    t.mix(body, 0);
    t.mix(crack(0.03, 3000, 0.004), 0, 0.15 + 0.35 * v_.bright);
    t.mix(tone(frequency, 0.12, 0.001, 0.025), 0, 0.3);
    return t;
  }

  // High, quick pings scattered over [from, to) seconds: glitter after a
  // burst or a win.
  void sparkle(Track& t, double from, double to, int count, double gain) {
    Rng rng(++seed_);
    for (int i = 0; i < count; ++i) {
      const double at = from + (to - from) * rng.uniform();
      Track ping = oscillator(Wave::Sine, Glide::steady(hz(2200 + 2200 * rng.uniform())), 0.08);
      strike(ping, 0.001, 0.015);
      t.mix(ping, at, gain * (0.5 + 0.5 * rng.uniform()));
    }
  }

  Track noiseBand(double seconds, const std::function<double(double)>& centre, double q) {
    Track t = noise(seconds, ++seed_);
    filter(t, Filter::BandPass, centre, q);
    return t;
  }

  const Voice& voice() const { return v_; }

 private:
  const Voice& v_;
  std::uint64_t seed_;
};

struct Made {
  Track track;
  double level;  // loudest sample, as a fraction of the peak limit
};

Made shot(Maker& m) {
  Track t(0.34);
  // The whoosh: noise through a band that sweeps up as the shot leaves.
  const double lo = m.hz(700);
  Track whoosh = m.noiseBand(0.34, [lo](double s) { return lo * std::pow(5.0, std::min(1.0, s / 0.25)); }, 1.6);
  strike(whoosh, 0.02, 0.09);
  t.mix(whoosh, 0, 3.0);
  t.mix(m.thump(m.hz(200), m.hz(70), 0.2, 0.05), 0, 0.8 * m.voice().body);
  t.mix(m.tone({m.hz(300), m.hz(600), 0.08}, 0.12, 0.002, 0.03), 0, 0.25);
  return {t, 0.85};
}

Made rebound(Maker& m) {
  Track t(0.16);
  t.mix(m.tone({m.hz(1300), m.hz(1100), 0.05}, 0.16, 0.001, 0.03), 0, 0.8);
  t.mix(m.crack(0.01, 2000, 0.003), 0, 0.6);
  return {t, 0.7};
}

Made stick(Maker& m) {
  Track t(0.22);
  t.mix(m.thump(m.hz(180), m.hz(80), 0.22, 0.05), 0, 1.0 * m.voice().body);
  Track soft = noise(0.1, 7);
  filter(soft, Filter::LowPass, m.hz(900));
  strike(soft, 0.001, 0.015);
  t.mix(soft, 0, 1.2);
  t.mix(m.tone(m.hz(360), 0.1, 0.001, 0.02), 0, 0.2);
  return {t, 0.8};
}

// Bigger groups: more pops in a rising series, a low whump under them and
// more glitter after, so the sound is longer and fuller.
Made burst(Maker& m, int pops, double seconds, double level) {
  static const double kSteps[] = {520, 655, 780, 1040, 1310};
  Track t(seconds);
  for (int i = 0; i < pops; ++i) t.mix(m.pop(m.hz(kSteps[i])), 0.055 * i, 1.0 - 0.05 * i);
  if (pops == 1) t.mix(m.pop(m.hz(780)), 0.07, 0.3);
  if (pops >= 3) {
    Track glitter = noise(seconds, 11 + pops);
    filter(glitter, Filter::HighPass, 3500 + 3000 * m.voice().bright);
    strike(glitter, 0.01, 0.02 + 0.03 * pops);  // dies away well before the end
    t.mix(glitter, 0.1, 0.25);
    m.sparkle(t, 0.12, 0.12 + 0.08 * pops, 2 * pops, 0.12);
  }
  if (pops >= 5) t.mix(m.thump(m.hz(140), m.hz(60), 0.45, 0.12), 0.02, 0.45 * m.voice().body);
  return {t, level};
}

Made fall(Maker& m) {
  Track t(0.75);
  Glide down{m.hz(1100), m.hz(240), 0.65, 6, 0.02};
  Track whistle = oscillator(Wave::Sine, down, 0.75);
  swell(whistle, 0.006, 0.25);
  t.mix(whistle, 0, 0.6);
  Track colour = m.tone(down, 0.75, 0.006, 0.3);
  t.mix(colour, 0, 0.25);
  t.mix(m.thump(m.hz(150), m.hz(70), 0.14, 0.04), 0.6, 0.6 * m.voice().body);
  return {t, 0.85};
}

Made ceiling(Maker& m) {
  Track t(0.8);
  Track rumble = noise(0.8, 13);
  filter(rumble, Filter::LowPass, m.hz(250));
  swell(rumble, 0.004, 0.35);
  t.mix(rumble, 0, 2.0);
  for (double at : {0.0, 0.32}) {
    Track clunk = oscillator(Wave::Square, Glide::steady(m.hz(75)), 0.3);
    filter(clunk, Filter::LowPass, 600);
    strike(clunk, 0.002, 0.06);
    t.mix(clunk, at, 0.9 * m.voice().body);
    Track hit = noise(0.05, 17);
    filter(hit, Filter::LowPass, 2000);
    strike(hit, 0.001, 0.01);
    t.mix(hit, at, 0.7);
  }
  return {t, 1.0};
}

double semitone(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

Made win(Maker& m) {
  Track t(1.9);
  const double root = m.hz(523.25);
  const int up[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) t.mix(m.tone(semitone(root, up[i]), 0.6, 0.004, 0.18), 0.11 * i, 0.55);
  for (int step : {12, 16, 19, 24}) t.mix(m.tone(semitone(root, step), 1.4, 0.01, 0.45), 0.46, 0.3);
  m.sparkle(t, 0.5, 1.3, 10, 0.1);
  return {t, 0.95};
}

Made lose(Maker& m) {
  Track t(2.1);
  const double root = m.hz(392);
  const int down[] = {0, -4, -7};
  for (int i = 0; i < 3; ++i) t.mix(m.tone(semitone(root, down[i]), 0.45, 0.006, 0.16), 0.22 * i, 0.55);
  // The last note sags by a semitone and darkens as it dies.
  const double last = semitone(root, -12);
  Track sag = m.tone({last, semitone(last, -1), 1.2}, 1.44, 0.01, 0.5);
  filter(sag, Filter::LowPass, [last](double s) { return last * (6 - 3 * std::min(1.0, s)); });
  t.mix(sag, 0.66, 0.75);
  return {t, 0.9};
}

Made twoNotes(Maker& m, double first, double second, double level) {
  Track t(0.3);
  t.mix(m.tone(m.hz(first), 0.14, 0.003, 0.035), 0, 1.0);
  t.mix(m.tone(m.hz(second), 0.18, 0.003, 0.04), 0.1, 1.0);
  return {t, level};
}

Made menuMove(Maker& m) {
  Track t(0.07);
  t.mix(m.tone(m.hz(1760), 0.07, 0.001, 0.012), 0, 1.0);
  t.mix(m.crack(0.01, 3000, 0.002), 0, 0.3);
  return {t, 0.5};
}

Made menuChoose(Maker& m) {
  Track t(0.22);
  t.mix(m.tone(m.hz(1320), 0.1, 0.002, 0.03), 0, 1.0);
  t.mix(m.tone(m.hz(1980), 0.17, 0.002, 0.05), 0.05, 1.0);
  return {t, 0.65};
}

Made place(Maker& m) {
  Track t(0.16);
  Track plop = oscillator(Wave::Sine, {m.hz(280), m.hz(560), 0.04}, 0.16);
  strike(plop, 0.001, 0.035);
  t.mix(plop, 0, 1.0);
  t.mix(m.tone(m.hz(560), 0.1, 0.002, 0.025), 0, 0.3);
  return {t, 0.65};
}

Made erase(Maker& m) {
  Track t(0.2);
  const double hi = m.hz(3500);
  Track swish = m.noiseBand(0.2, [hi](double s) { return hi * std::pow(1 / 7.0, std::min(1.0, s / 0.15)); }, 1.2);
  swell(swish, 0.004, 0.12);
  t.mix(swish, 0, 2.0);
  t.mix(m.thump(m.hz(700), m.hz(250), 0.2, 0.05), 0, 0.4);
  return {t, 0.6};
}

Made saveOk(Maker& m) {
  Track t(0.6);
  t.mix(m.tone(m.hz(987.77), 0.3, 0.003, 0.15), 0, 0.8);
  t.mix(m.tone(m.hz(1479.98), 0.48, 0.003, 0.25), 0.12, 0.8);
  return {t, 0.75};
}

// A refused save buzzes twice: two rough square waves a little apart.
Made saveRefused(Maker& m) {
  Track t(0.48);
  for (double at : {0.0, 0.22}) {
    Track buzz = oscillator(Wave::Square, Glide::steady(m.hz(110)), 0.17);
    buzz.mix(oscillator(Wave::Square, Glide::steady(m.hz(116)), 0.17), 0, 0.8);
    filter(buzz, Filter::LowPass, 1600);
    swell(buzz, 0.004, 0.03);
    t.mix(buzz, at, 1.0);
  }
  return {t, 0.75};
}

using Recipe = std::function<Made(Maker&)>;

const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> all = {
      {"shot", shot},
      {"rebound", rebound},
      {"stick", stick},
      {"burst-small", [](Maker& m) { return burst(m, 1, 0.3, 0.8); }},
      {"burst-medium", [](Maker& m) { return burst(m, 3, 0.55, 0.9); }},
      {"burst-large", [](Maker& m) { return burst(m, 5, 0.85, 1.0); }},
      {"fall", fall},
      {"ceiling", ceiling},
      {"win", win},
      {"lose", lose},
      {"pause", [](Maker& m) { return twoNotes(m, 880, 660, 0.6); }},
      {"resume", [](Maker& m) { return twoNotes(m, 660, 880, 0.6); }},
      {"menu-move", menuMove},
      {"menu-choose", menuChoose},
      {"place", place},
      {"erase", erase},
      {"save-ok", saveOk},
      {"save-refused", saveRefused},
  };
  return all;
}

}  // namespace

bool hasVoice(const std::string& edition) { return findVoice(edition) != nullptr; }

std::vector<std::int16_t> makeSound(const std::string& edition, const std::string& name) {
  const Voice* voice = findVoice(edition);
  const auto recipe = recipes().find(name);
  if (!voice || recipe == recipes().end()) return {};
  const auto& names = sound::allSoundNames();
  Maker maker(*voice, static_cast<std::uint64_t>(std::find(names.begin(), names.end(), name) - names.begin()));
  Made made = recipe->second(maker);
  return finish(std::move(made.track), made.level);
}

void writeSounds(Output& out, const std::string& edition) {
  for (const std::string& name : sound::allSoundNames()) {
    if (!out.ok()) return;
    Wav wav;
    wav.rate = sound::kSampleRate;
    wav.channels = sound::kFileChannels;
    wav.samples = makeSound(edition, name);
    if (wav.samples.empty()) {
      out.fail("no sound \"" + name + "\" for " + edition);
      return;
    }
    const std::string path = out.prepare(sound::soundFile(name));
    std::string err;
    if (out.ok() && !writeWav(path, wav, &err)) out.fail(err);
  }
}

}  // namespace assetgen
