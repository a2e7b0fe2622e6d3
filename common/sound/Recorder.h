// A Sink that records what was asked for, for the editions' tests: which
// events, in which order, with which sizes, and whether the player would
// have started a sound for each (the same Gate decides, without the gap
// between identical sounds, so every ask shows).
#pragma once

#include <string>
#include <vector>

#include "Gate.h"
#include "Sink.h"

namespace sound {

class Recorder : public Sink {
 public:
  struct Entry {
    Event event;
    int size;
    std::string sound;  // the sound the player picks ("burst-large", ...)
    bool started;       // false while paused or off, and for a quiet pause or resume
  };

  void play(Event event, int size = 1) override;
  void pause(bool cue = true) override;
  void resume(bool cue = true) override;

  // Sound on or off, as F2 or --mute would leave the player.
  void setOn(bool on) { gate_.setOn(on); }
  bool paused() const { return gate_.paused(); }

  const std::vector<Entry>& entries() const { return entries_; }
  // The events asked for, in order.
  std::vector<Event> events() const;
  // The sounds that would have started, in order.
  std::vector<std::string> started() const;
  int count(Event event) const;
  void clear() { entries_.clear(); }

 private:
  void record(Event event, int size, bool audible);

  Gate gate_{0};
  std::vector<Entry> entries_;
};

}  // namespace sound
