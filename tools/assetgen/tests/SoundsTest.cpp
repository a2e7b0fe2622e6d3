// The generated sounds of every edition, read back from their files: the
// format the player opens, lengths, levels within the mix budget, no DC
// offset, no silence at the start and no click at either end; each edition
// in its own voice with the same shape of sound for the same event, and
// bigger bursts sounding bigger.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MixBudget.h"
#include "Registry.h"
#include "SoundEvent.h"
#include "Sounds.h"
#include "Wav.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Every edition with a voice; the tests compare sounds across all of them.
const char* const kEditions[] = {"amber", "basalt", "cobalt", "dolomite", "emerald", "flint", "garnet"};

struct Measure {
  double seconds = 0;
  int peak = 0;
  double mean = 0;        // DC offset, in samples
  double energy = 0;      // sum of squares, in full scales
  int startPeak = 0;      // loudest in the first 10 ms
  int first = 0, last = 0;
  int endPeak = 0;        // loudest in the last millisecond
};

// Measures one sound; an empty one returns all zeros, so front() and back() are reached only when
// samples exist.
Measure measure(const std::vector<std::int16_t>& s) {
  Measure m;
  const int n = static_cast<int>(s.size());
  m.seconds = double(n) / sound::kSampleRate;
  if (n == 0) return m;
  // Integer division: the windows are whole samples, rounded down.
  const int tenMs = sound::kSampleRate / 100, oneMs = sound::kSampleRate / 1000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const int v = std::abs(int(s[i]));
    m.peak = std::max(m.peak, v);
    sum += s[i];
    // Each sample is divided by full scale before squaring, so a full-scale sample adds 1.
    m.energy += double(s[i]) * s[i] / (32767.0 * 32767.0);
    if (i < tenMs) m.startPeak = std::max(m.startPeak, v);
    if (i >= n - oneMs) m.endPeak = std::max(m.endPeak, v);
  }
  m.mean = sum / n;
  m.first = s.front();
  m.last = s.back();
  return m;
}

// Every edition's sounds, written once through the generator's output and
// read back from the files.
class Sounds : public ::testing::Test {
 protected:
  // Writes every edition's sounds through its Output and reads each file back, collecting every
  // error in errors_ rather than stopping, so the first test reports all of them at once.
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("assetgen-sounds-" + std::to_string(::getpid())));
    fs::remove_all(*dir_);
    wavs_ = new std::map<std::string, std::map<std::string, Wav>>;
    errors_ = new std::string;
    for (const char* edition : kEditions) {
      Output out((*dir_ / edition).string());
      writeSounds(out, edition);
      if (!out.ok()) *errors_ += std::string(edition) + ": " + out.error() + "\n";
      for (const std::string& name : sound::allSoundNames()) {
        std::string err;
        // operator[] creates the entry, so a sound that fails to read stays an empty Wav rather
        // than a missing key.
        Wav& wav = (*wavs_)[edition][name];
        if (!readWav((*dir_ / edition / sound::soundFile(name)).string(), wav, &err))
          *errors_ += std::string(edition) + " " + name + ": " + err + "\n";
      }
    }
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
    delete wavs_;
    delete errors_;
  }
  // Also inserts an empty Wav for a name never loaded, as std::map's operator[] does.
  static const Wav& wav(const std::string& edition, const std::string& name) { return (*wavs_)[edition][name]; }

  static fs::path* dir_;
  static std::map<std::string, std::map<std::string, Wav>>* wavs_;
  static std::string* errors_;
};

fs::path* Sounds::dir_ = nullptr;
std::map<std::string, std::map<std::string, Wav>>* Sounds::wavs_ = nullptr;
std::string* Sounds::errors_ = nullptr;

TEST_F(Sounds, EveryFileIsAWavOfTheFamilysFormatThatPlaysCleanly) {
  ASSERT_EQ(*errors_, "");
  std::ostringstream problems;
  for (const char* edition : kEditions) {
    for (const std::string& name : sound::allSoundNames()) {
      const Wav& w = wav(edition, name);
      const Measure m = measure(w.samples);
      const std::string what = std::string(edition) + " " + name + ": ";
      if (w.format != 1 || w.bits != 16 || w.channels != sound::kFileChannels || w.rate != sound::kSampleRate)
        problems << what << "format " << w.format << "/" << w.bits << " bits/" << w.channels << " channels/" << w.rate
                 << " Hz\n";
      // Jingles have their own longest length; every sound must also last more than 50 ms.
      const double longest = sound::isJingle(name) ? sound::kJingleMaxSeconds : sound::kEffectMaxSeconds;
      if (m.seconds <= 0.05 || m.seconds >= longest) problems << what << m.seconds << " s long\n";
      if (m.peak > sound::kPeakLimit) problems << what << "peak " << m.peak << " over the limit\n";
      // At least 40% of the peak limit, so no sound is left too quiet in the mix.
      if (m.peak < sound::kPeakLimit * 4 / 10) problems << what << "peak only " << m.peak << "\n";
      if (std::fabs(m.mean) > 0.002 * sound::kFullScale) problems << what << "DC offset " << m.mean << "\n";
      // Heard at once, without a step from silence.
      if (m.startPeak < m.peak / 8) problems << what << "only " << m.startPeak << " in its first 10 ms\n";
      // The first sample stays within 2% of full scale, so there is no step up from silence.
      if (std::abs(m.first) > 0.02 * sound::kFullScale) problems << what << "starts at " << m.first << "\n";
      // Ends on silence, arriving there smoothly.
      if (m.last != 0) problems << what << "ends at " << m.last << "\n";
      // The last millisecond stays below 1/25 of the peak, so the fade reaches zero gradually.
      if (m.endPeak > m.peak / 25) problems << what << m.endPeak << " in its last millisecond\n";
    }
  }
  EXPECT_EQ(problems.str(), "");
}

TEST_F(Sounds, EachEditionHasItsOwnVoiceForTheSameShapeOfSound) {
  for (const std::string& name : sound::allSoundNames()) {
    // amber sets the expected length for each sound name.
    const double seconds = measure(wav("amber", name).samples).seconds;
    for (size_t a = 0; a < std::size(kEditions); ++a) {
      // The same event lasts as long in every edition: one family.
      EXPECT_NEAR(measure(wav(kEditions[a], name).samples).seconds, seconds, 1e-9) << kEditions[a] << " " << name;
      // Each pair of editions once: 7 editions make 21 comparisons per sound.
      for (size_t b = a + 1; b < std::size(kEditions); ++b)
        EXPECT_NE(wav(kEditions[a], name).samples, wav(kEditions[b], name).samples)
            << kEditions[a] << " and " << kEditions[b] << " sound alike for " << name;
    }
  }
}

TEST_F(Sounds, BiggerBurstsAreLongerAndFuller) {
  for (const char* edition : kEditions) {
    const Measure small = measure(wav(edition, "burst-small").samples);
    const Measure medium = measure(wav(edition, "burst-medium").samples);
    const Measure large = measure(wav(edition, "burst-large").samples);
    EXPECT_LT(small.seconds, medium.seconds) << edition;
    EXPECT_LT(medium.seconds, large.seconds) << edition;
    // Energy grows by more than half at each step, not merely the length.
    EXPECT_LT(small.energy * 1.5, medium.energy) << edition;
    EXPECT_LT(medium.energy * 1.5, large.energy) << edition;
  }
}

TEST(SoundsGeneration, AnEditionsAssetsIncludeItsSoundsAndOnlyEditionsHaveVoices) {
  for (const char* edition : kEditions) EXPECT_TRUE(hasVoice(edition)) << edition;
  EXPECT_FALSE(hasVoice("icons"));
  // An unknown sound or a name without a voice yields no samples.
  EXPECT_TRUE(makeSound("amber", "no-such-sound").empty());
  EXPECT_TRUE(makeSound("icons", "shot").empty());
  // The same sound every time (builds are reproducible).
  EXPECT_EQ(makeSound("flint", "burst-large"), makeSound("flint", "burst-large"));

  const fs::path dir = fs::temp_directory_path() / ("assetgen-sounds-run-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string err;
  // The whole edition is generated here, so its sounds must appear at their file names in the
  // output folder.
  ASSERT_TRUE(generateEdition("dolomite", dir.string(), err)) << err;  // the quickest to generate
  for (const std::string& name : sound::allSoundNames())
    EXPECT_TRUE(fs::is_regular_file(dir / sound::soundFile(name))) << name;
  fs::remove_all(dir);
}

// Round-trips six mono samples, including both ends of the 16-bit range, then checks that each
// malformed input fails with its exact reason.
TEST(Wav, ReadsBackWhatItWritesAndRefusesWhatIsNotPcm) {
  Wav w;
  w.rate = 22050;
  w.samples = {0, 1, -1, 32767, -32768, 1234};
  const std::string bytes = wavBytes(w);
  Wav back;
  std::string err;
  ASSERT_TRUE(parseWav(bytes, back, &err)) << err;
  EXPECT_EQ(back.samples, w.samples);
  EXPECT_EQ(back.rate, 22050);
  struct Case {
    std::string bytes;
    const char* why;
  } const cases[] = {
      {"", "not a RIFF/WAVE file"},
      {"RIFX" + bytes.substr(4), "not a RIFF/WAVE file"},
      {bytes.substr(0, bytes.size() - 1), "the RIFF size does not match the file's size"},
      {bytes.substr(0, 20) + std::string(1, '\3') + bytes.substr(21), "not 16-bit integer PCM"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(parseWav(c.bytes, back, &err));
    EXPECT_EQ(err, c.why);
  }
}

}  // namespace
}  // namespace assetgen
