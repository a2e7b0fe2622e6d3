// The SDL_mixer player without a sound card: SDL's dummy driver plays into
// nothing (at the pace of a real device), its disk driver writes the mix to
// a file. Each test sets the driver itself.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "MixBudget.h"
#include "Player.h"
#include "Settings.h"

namespace fs = std::filesystem;

namespace sound {
namespace {

void put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, static_cast<int>(v & 0xFFFF));
  put16(s, static_cast<int>(v >> 16));
}

// A mono 16-bit WAV file of the family's format.
std::string wavFile(const std::vector<std::int16_t>& samples) {
  std::string s = "RIFF";
  put32(s, static_cast<std::uint32_t>(36 + samples.size() * 2));
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);  // PCM
  put16(s, kFileChannels);
  put32(s, kSampleRate);
  put32(s, kSampleRate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, static_cast<std::uint32_t>(samples.size() * 2));
  for (std::int16_t v : samples) put16(s, v);
  return s;
}

// A tone with short fades, `seconds` long, peaking at `peak`.
std::vector<std::int16_t> tone(double seconds, int peak, double hz = 440) {
  const int n = static_cast<int>(seconds * kSampleRate);
  std::vector<std::int16_t> v(n);
  for (int i = 0; i < n; ++i) {
    const double fade = std::fmin(1.0, std::fmin(i, n - 1 - i) / 100.0);
    v[i] = static_cast<std::int16_t>(std::lround(peak * fade * std::sin(2 * M_PI * hz * i / kSampleRate)));
  }
  return v;
}

bool waitFor(const std::function<bool()>& condition, int ms = 3000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condition();
}

std::vector<int> samplesOf(const std::string& raw) {
  std::vector<int> v;
  for (size_t i = 0; i + 1 < raw.size(); i += 2)
    v.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[i]) |
                                          static_cast<std::uint8_t>(raw[i + 1]) << 8));
  return v;
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("glintara-sound-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sounds");
    for (const std::string& name : allSoundNames()) writeSound(name, wavFile(tone(0.4, 20000)));
    diag_ = std::tmpfile();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    SDL_Quit();
    std::fclose(diag_);
    fs::remove_all(dir_);
  }
  void writeSound(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "sounds" / (name + ".wav"), std::ios::binary) << bytes;
  }
  PlayerOptions options(settings::Settings* s = nullptr) {
    PlayerOptions o;
    o.edition = "probe";
    o.settings = s;
    o.folder = (dir_ / "sounds").string();
    o.diag = diag_;
    return o;
  }
  std::string said() {
    std::fflush(diag_);
    std::rewind(diag_);
    std::string out;
    for (int c; (c = std::fgetc(diag_)) != EOF;) out += static_cast<char>(c);
    return out;
  }
  static int lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  std::FILE* diag_ = nullptr;
};

TEST_F(PlayerTest, OpensWithoutAWindowAndStartsIdenticalSoundsOnce) {
  Player p(options());
  ASSERT_TRUE(p.open());
  EXPECT_EQ(said(), "");
  for (const std::string& name : allSoundNames()) EXPECT_TRUE(p.has(name)) << name;
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 1);
  // A group of twelve burst in one frame, the game asking once per bubble.
  for (int i = 0; i < 12; ++i) p.play(Event::Burst, 12);
  EXPECT_EQ(p.playing(), 2);
  p.play(Event::Burst, 2);  // another size is another sound
  EXPECT_EQ(p.playing(), 3);
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 3);
  // The sounds end by themselves.
  EXPECT_TRUE(waitFor([&] { return p.playing() == 0; }));
}

TEST_F(PlayerTest, WhenEveryChannelIsBusyTheOldestSoundMakesRoom) {
  Player p(options());
  ASSERT_TRUE(p.open());
  const Event events[] = {Event::Shot, Event::Rebound, Event::Stick, Event::Fall,
                          Event::Ceiling, Event::MenuMove, Event::Place, Event::SaveOk};
  for (Event e : events) p.play(e);
  // The cue channel is never taken: pause and resume are always heard.
  EXPECT_EQ(p.playing(), kChannels - 1);
  p.pause();
  EXPECT_EQ(p.playing(), kChannels);
}

TEST_F(PlayerTest, PausingFadesWhatPlaysAndLetsOnlyTheCuesThrough) {
  Player p(options());
  ASSERT_TRUE(p.open());
  p.play(Event::Shot);
  p.play(Event::Fall);
  ASSERT_EQ(p.playing(), 2);
  p.pause();
  EXPECT_TRUE(p.paused());
  // The two fade out within a few buffers; the pause cue plays on.
  EXPECT_TRUE(waitFor([&] { return p.playing() == 1; }, 1000)) << p.playing();
  p.play(Event::Stick);
  p.play(Event::Win);
  EXPECT_EQ(p.playing(), 1);
  p.resume();
  EXPECT_FALSE(p.paused());
  EXPECT_EQ(p.playing(), 1);  // the resume cue took the pause cue's place
  p.play(Event::Stick);
  EXPECT_EQ(p.playing(), 2);
  // A quiet pause (an options screen) fades everything, cue included.
  p.pause(false);
  EXPECT_TRUE(waitFor([&] { return p.playing() == 0; }, 1000)) << p.playing();
  p.resume();
  p.play(Event::Pause);  // the event table's way of pausing
  EXPECT_TRUE(p.paused());
  EXPECT_EQ(p.playing(), 1);
}

TEST_F(PlayerTest, SoundOffFadesWhatPlaysAndStartsNothing) {
  Player p(options());
  ASSERT_TRUE(p.open());
  p.play(Event::Win);
  ASSERT_EQ(p.playing(), 1);
  EXPECT_FALSE(p.toggle());
  EXPECT_TRUE(waitFor([&] { return p.playing() == 0; }, 1000));
  p.play(Event::Shot);
  p.pause();
  p.resume();
  EXPECT_EQ(p.playing(), 0);
  EXPECT_TRUE(p.toggle());
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 1);
}

TEST_F(PlayerTest, TheChoiceIsSavedSharedAndMuteLeavesItAlone) {
  const fs::path file = dir_ / "config" / "glintara" / "settings";
  {
    settings::Settings s = settings::Settings::load(file.string(), diag_);
    Player p(options(&s));
    EXPECT_TRUE(p.on());  // sound is on when nothing was chosen
    EXPECT_FALSE(p.toggle());
    EXPECT_EQ(read(file), "sound=off\n");
  }
  {
    // The next start (of any edition) reads it back.
    settings::Settings s = settings::Settings::load(file.string(), diag_);
    Player p(options(&s));
    EXPECT_FALSE(p.on());
    p.setOn(true);
    EXPECT_EQ(read(file), "sound=on\n");
  }
  {
    // --mute: silent for this run; the file keeps "on".
    std::ofstream(file, std::ios::app) << "marks=on\n";
    settings::Settings s = settings::Settings::load(file.string(), diag_);
    PlayerOptions o = options(&s);
    o.mute = true;
    Player p(o);
    EXPECT_TRUE(p.open());
    EXPECT_FALSE(p.on());
    EXPECT_FALSE(p.isOpen()) << "a silent start leaves the device alone";
    p.play(Event::Shot);
    EXPECT_EQ(p.playing(), 0);
    EXPECT_EQ(read(file), "sound=on\nmarks=on\n");
    // F2 in a muted run is a choice like any other, and opens the device.
    EXPECT_TRUE(p.toggle());
    EXPECT_TRUE(p.isOpen());
    p.play(Event::Shot);
    EXPECT_EQ(p.playing(), 1);
    EXPECT_FALSE(p.toggle());
    EXPECT_EQ(read(file), "sound=off\nmarks=on\n");
  }
  EXPECT_EQ(said(), "");
}

TEST_F(PlayerTest, ASettingsFileThatCannotBeWrittenIsSaidOnceAndTheSwitchStillWorks) {
  std::ofstream(dir_ / "plain-file") << "x";
  settings::Settings s = settings::Settings::load((dir_ / "plain-file" / "settings").string(), diag_);
  Player p(options(&s));
  ASSERT_TRUE(p.open());
  EXPECT_FALSE(p.toggle());
  EXPECT_TRUE(p.toggle());
  EXPECT_FALSE(p.toggle());
  EXPECT_FALSE(p.on());
  EXPECT_EQ(lines(said()), 1) << said();
}

TEST_F(PlayerTest, MissingFilesAreNamedInOneLineAndTheOthersPlay) {
  fs::remove(dir_ / "sounds" / "shot.wav");
  fs::remove(dir_ / "sounds" / "burst-large.wav");
  Player p(options());
  ASSERT_TRUE(p.open());
  const std::string text = said();
  EXPECT_EQ(lines(text), 1) << text;
  EXPECT_NE(text.find("probe: sound files missing"), std::string::npos) << text;
  EXPECT_NE(text.find("burst-large.wav"), std::string::npos) << text;
  EXPECT_NE(text.find("shot.wav"), std::string::npos) << text;
  EXPECT_FALSE(p.has("shot"));
  p.play(Event::Shot);
  p.play(Event::Burst, 30);
  EXPECT_EQ(p.playing(), 0);
  p.play(Event::Burst, 3);
  EXPECT_EQ(p.playing(), 1);
  EXPECT_EQ(lines(said()), 1) << "said again on playing";
}

TEST_F(PlayerTest, FilesThatAreNotWavAreNamedWithTheirCauseInOneLine) {
  writeSound("fall", "just some text, not a sound\n");
  writeSound("stick", wavFile(tone(0.1, 1000)).substr(0, 30));  // cut inside its header
  writeSound("erase", "");  // listed last, as "and 1 more"
  fs::remove(dir_ / "sounds" / "place.wav");
  fs::create_directory(dir_ / "sounds" / "place.wav");
  Player p(options());
  ASSERT_TRUE(p.open());
  const std::string text = said();
  EXPECT_EQ(lines(text), 1) << text;
  EXPECT_NE(text.find("fall.wav (not a WAV file)"), std::string::npos) << text;
  EXPECT_NE(text.find("stick.wav ("), std::string::npos) << text;
  EXPECT_NE(text.find("place.wav (Is a directory)"), std::string::npos) << text;
  EXPECT_NE(text.find("and 1 more"), std::string::npos) << text;
  for (const char* name : {"fall", "stick", "erase", "place"}) EXPECT_FALSE(p.has(name)) << name;
  p.play(Event::Fall);
  p.play(Event::Stick);
  EXPECT_EQ(p.playing(), 0);
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 1);
}

TEST_F(PlayerTest, AMissingFolderIsOneLine) {
  PlayerOptions o = options();
  o.folder = (dir_ / "no-such-folder").string();
  Player p(o);
  p.open();
  EXPECT_EQ(lines(said()), 1);
  EXPECT_NE(said().find("no-such-folder/ is missing"), std::string::npos) << said();
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 0);
}

TEST_F(PlayerTest, AFailingDriverLeavesTheGameSilentAtOnce) {
  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  Player p(options());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(p.open());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(p.isOpen());
  const std::string text = said();
  EXPECT_EQ(lines(text), 1) << text;
  EXPECT_EQ(text.rfind("probe: no sound: cannot open the audio device with SDL_AUDIODRIVER=nosuchdriver (", 0), 0u)
      << text;
  for (Event e : allEvents()) p.play(e, 9);
  p.pause();
  p.resume();
  p.toggle();
  p.toggle();
  EXPECT_EQ(p.playing(), 0);
  EXPECT_FALSE(p.open());
  EXPECT_EQ(lines(said()), 1) << "said twice";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left initialised";
}

TEST_F(PlayerTest, ClosingAfterSdlQuitIsSafe) {
  Player p(options());
  ASSERT_TRUE(p.open());
  p.play(Event::Win);
  SDL_Quit();
  p.close();
  p.play(Event::Shot);
  EXPECT_EQ(p.playing(), 0);
}

// Every channel at once, each playing a file of the loudest samples there
// are (constant full scale: the sum does not depend on when each started):
// what the mixer writes must reach exactly the sum the budget predicts and
// never saturate.
TEST_F(PlayerTest, TheFullMixStaysWithinSixteenBits) {
  const std::vector<std::int16_t> loudest(kSampleRate / 2, 32767);
  const Event effects[] = {Event::Shot, Event::Rebound, Event::Stick, Event::Fall, Event::Ceiling};
  static_assert(sizeof effects / sizeof effects[0] == kChannels - 1, "one sound a channel");
  for (Event e : effects) writeSound(soundName(e), wavFile(loudest));
  writeSound("resume", wavFile(loudest));
  const fs::path capture = dir_ / "capture.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "5", 1);  // a few times faster than real time
  {
    Player p(options());
    ASSERT_TRUE(p.open());
    for (Event e : effects) p.play(e);
    p.resume();  // the cue channel
    EXPECT_EQ(p.playing(), kChannels);
    EXPECT_TRUE(waitFor([&] { return p.playing() == 0; }, 5000));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  const std::vector<int> samples = samplesOf(read(capture));
  ASSERT_GT(samples.size(), static_cast<size_t>(kSampleRate));
  int high = 0, low = 0;
  for (int v : samples) {
    high = std::max(high, v);
    low = std::min(low, v);
  }
  const int turnedDown = kChannelVolume * chunkVolume(32767) / kMaxVolume;
  EXPECT_EQ(high, worstCaseMix(kChannels, 32767, turnedDown));
  EXPECT_LT(high, 32767);
  EXPECT_EQ(low, 0);
}

// What the mixer has made so far, counted on the audio thread.
std::atomic<long> gMixedBytes{0};
std::atomic<int> gBufferBytes{0};
void countMix(void*, Uint8*, int length) {
  gBufferBytes = length;
  gMixedBytes += length;
}

// A sound asked for between two buffers is in the very next one: the start
// waits for nothing but the buffer in flight (512 frames, 23 ms).
TEST_F(PlayerTest, ASoundStartsInTheNextBufferOfTheStream) {
  const fs::path capture = dir_ / "capture.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "5", 1);
  long askedAt = 0, mixedInAll = 0;
  {
    Player p(options());
    ASSERT_TRUE(p.open());
    Mix_SetPostMix(countMix, nullptr);
    ASSERT_TRUE(waitFor([] { return gMixedBytes > 3 * gBufferBytes; }));
    SDL_LockAudio();  // no buffer is mixed between the count and the ask
    askedAt = gMixedBytes;
    p.play(Event::Shot);
    SDL_UnlockAudio();
    EXPECT_TRUE(waitFor([&] { return p.playing() == 0; }, 5000));
    Mix_SetPostMix(nullptr, nullptr);
    mixedInAll = gMixedBytes;
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  EXPECT_EQ(gBufferBytes, kBufferFrames * kOutputChannels * 2);
  const std::vector<int> samples = samplesOf(read(capture));
  // The buffers mixed before the count began come first in the file.
  const long before = static_cast<long>(samples.size()) * 2 - mixedInAll;
  ASSERT_GE(before, 0);
  size_t first = 0;
  while (first < samples.size() && samples[first] == 0) ++first;
  ASSERT_LT(first, samples.size()) << "nothing was heard";
  const long delayBytes = static_cast<long>(first) * 2 - (before + askedAt);
  EXPECT_GE(delayBytes, 0);
  // The tone rises from zero: its first sample that is not zero comes a frame or two in.
  EXPECT_LT(delayBytes, 4 * kOutputChannels * 2) << delayBytes << " bytes late";
}

}  // namespace
}  // namespace sound
