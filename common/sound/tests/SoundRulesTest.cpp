// The sound rules without audio: names and files, the burst rule, what
// starts when, the mix budget, the recording stand-in and the --mute flag.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Gate.h"
#include "MixBudget.h"
#include "Recorder.h"
#include "SoundEvent.h"

namespace sound {
namespace {

TEST(SoundEvent, EveryEventHasItsOwnNameThatReadsBack) {
  ASSERT_EQ(allEvents().size(), static_cast<size_t>(kEventCount));
  std::set<std::string> names;
  for (Event e : allEvents()) {
    const std::string name = eventName(e);
    EXPECT_TRUE(names.insert(name).second) << name;
    Event back = Event::Shot;
    ASSERT_TRUE(eventFromName(name, &back)) << name;
    EXPECT_EQ(back, e);
  }
  EXPECT_FALSE(eventFromName("bang", nullptr));
  EXPECT_FALSE(eventFromName("", nullptr));
}

TEST(SoundEvent, EverySoundAnEventCanAskForIsShipped) {
  const std::vector<std::string>& shipped = allSoundNames();
  const std::set<std::string> set(shipped.begin(), shipped.end());
  EXPECT_EQ(set.size(), shipped.size()) << "a name twice";
  std::set<std::string> reached;
  for (Event e : allEvents())
    for (int size : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 200}) reached.insert(soundName(e, size));
  EXPECT_EQ(reached, set);
  EXPECT_EQ(soundFile("burst-large"), "sounds/burst-large.wav");
  EXPECT_TRUE(isJingle("win"));
  EXPECT_TRUE(isJingle("lose"));
  EXPECT_FALSE(isJingle("fall"));
}

TEST(SoundEvent, BiggerGroupsBurstBigger) {
  struct Case {
    int size;
    const char* sound;
  } const cases[] = {
      {0, "burst-small"},  {1, "burst-small"},  {2, "burst-small"},  {3, "burst-small"},
      {4, "burst-medium"}, {6, "burst-medium"}, {7, "burst-large"},  {96, "burst-large"},
      {-5, "burst-small"},
  };
  for (const Case& c : cases) EXPECT_EQ(soundName(Event::Burst, c.size), c.sound) << c.size;
  // The size belongs to bursts only.
  EXPECT_EQ(soundName(Event::Fall, 12), "fall");
  EXPECT_EQ(soundName(Event::SaveRefused, 7), "save-refused");
}

// One step of a scenario: at `ms`, do `action` with `event` and `size`, and
// expect `sound` to start ("" for none).
struct Step {
  enum Action { Ask, Pause, Resume, Off, On } action;
  std::uint32_t ms;
  Event event;
  int size;
  const char* sound;
};

void run(const char* what, std::uint32_t start, const std::vector<Step>& steps) {
  Gate gate;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    switch (s.action) {
      case Step::Pause: gate.setPaused(true); break;
      case Step::Resume: gate.setPaused(false); break;
      case Step::Off: gate.setOn(false); break;
      case Step::On: gate.setOn(true); break;
      case Step::Ask: break;
    }
    if (s.action == Step::Ask || s.sound[0]) {
      EXPECT_EQ(gate.start(s.event, s.size, start + s.ms), s.sound) << what << ", step " << i;
    }
  }
}

TEST(Gate, StartsWhatIsAskedUnlessOffPausedOrJustStarted) {
  using S = Step;
  const Event shot = Event::Shot, burst = Event::Burst, pause = Event::Pause, resume = Event::Resume;
  for (std::uint32_t start : {0u, 1000u, 0xFFFFFFF0u /* the clock wraps in between */}) {
    run("same sound together", start,
        {{S::Ask, 0, burst, 3, "burst-small"},
         {S::Ask, 0, burst, 3, ""},
         {S::Ask, 5, burst, 2, ""},
         {S::Ask, 29, burst, 3, ""},
         {S::Ask, 29, burst, 5, "burst-medium"},  // another sound starts
         {S::Ask, 29, shot, 1, "shot"},
         {S::Ask, 30, burst, 3, "burst-small"},  // the gap is over
         {S::Ask, 40, burst, 3, ""}});
    run("paused", start,
        {{S::Pause, 0, pause, 1, "pause"},
         {S::Ask, 100, shot, 1, ""},
         {S::Ask, 100, burst, 9, ""},
         {S::Resume, 200, resume, 1, "resume"},
         {S::Ask, 200, shot, 1, "shot"}});
    run("off", start,
        {{S::Off, 0, shot, 1, ""},
         {S::Ask, 0, shot, 1, ""},
         {S::Ask, 100, pause, 1, ""},
         {S::Ask, 100, resume, 1, ""},
         {S::On, 200, shot, 1, "shot"}});
  }
}

TEST(MixBudget, EveryChannelAtItsLoudestStaysWithinFullScale) {
  // Both signs: SDL_mixer truncates toward zero, and the negative range
  // reaches one further.
  EXPECT_LE(worstCaseMix(kChannels, kPeakLimit, kChannelVolume), kFullScale);
  EXPECT_GE(-worstCaseMix(kChannels, kPeakLimit, kChannelVolume), -kFullScale - 1);
  for (int step = 0; step <= 100; ++step) {
    const int v = channelVolume(step / 100.0);
    EXPECT_LE(v, kChannelVolume) << step;
    EXPECT_LE(worstCaseMix(kChannels, kPeakLimit, v), kFullScale) << step;
  }
  EXPECT_EQ(channelVolume(-1), 0);
  EXPECT_EQ(channelVolume(0), 0);
  EXPECT_EQ(channelVolume(1), kChannelVolume);
  EXPECT_EQ(channelVolume(7), kChannelVolume);
  // The budget is used, not wasted: one more step of volume would overflow,
  // or a sound of a channel would be much quieter than it could be.
  EXPECT_GT(worstCaseMix(kChannels, kPeakLimit, kChannelVolume + 1), kFullScale);
  // The reserved cue channel is one of the channels counted.
  EXPECT_LT(kCueChannel, kChannels);
}

TEST(MixBudget, AFileLouderThanTheLimitIsTurnedDownToIt) {
  for (int peak : {0, 1000, kPeakLimit, kPeakLimit + 1, 32000, 32767, 32768}) {
    const int chunk = chunkVolume(peak);
    EXPECT_GE(chunk, 0);
    EXPECT_LE(chunk, kMaxVolume);
    // SDL_mixer plays a chunk at channel volume x chunk volume / 128.
    for (int channel : {kChannelVolume, channelVolume(0.5), 1}) {
      const int effective = channel * chunk / kMaxVolume;
      EXPECT_LE(scaled(peak, effective), scaled(kPeakLimit, channel)) << peak << " at " << channel;
    }
    if (peak <= kPeakLimit) {
      EXPECT_EQ(chunk, kMaxVolume) << peak;
    }
  }
}

TEST(Recorder, RecordsWhatWasAskedAndWhatWouldSound) {
  Recorder r;
  r.play(Event::Shot);
  r.play(Event::Burst, 8);
  r.play(Event::Burst, 8);  // identical asks are all recorded
  r.play(Event::Pause);     // a pause through the event table
  r.play(Event::Fall, 4);
  r.resume();
  r.play(Event::Stick);
  r.pause(false);  // quietly, as an options screen does
  ASSERT_EQ(r.entries().size(), 8u);
  EXPECT_EQ(r.events(), (std::vector<Event>{Event::Shot, Event::Burst, Event::Burst, Event::Pause, Event::Fall,
                                            Event::Resume, Event::Stick, Event::Pause}));
  EXPECT_EQ(r.started(), (std::vector<std::string>{"shot", "burst-large", "burst-large", "pause", "resume",
                                                   "stick"}));
  EXPECT_EQ(r.entries()[4].sound, "fall");
  EXPECT_FALSE(r.entries()[4].started);
  EXPECT_EQ(r.entries()[4].size, 4);
  EXPECT_FALSE(r.entries()[7].started);
  EXPECT_TRUE(r.paused());
  EXPECT_EQ(r.count(Event::Burst), 2);
  EXPECT_EQ(r.count(Event::Pause), 2);

  r.clear();
  r.resume();
  r.setOn(false);
  r.play(Event::Win);
  ASSERT_EQ(r.entries().size(), 2u);
  EXPECT_TRUE(r.started().size() == 1 && r.started()[0] == "resume");
}

}  // namespace
}  // namespace sound
