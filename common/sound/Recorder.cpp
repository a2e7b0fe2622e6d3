/*
 * Keeps every ask as an entry, in order, and asks a Gate with a zero gap whether a sound would
 * start, so identical asks are never merged. Pause and resume set the gate's paused state before
 * recording, so their cues are judged in the new state.
 */
#include "Recorder.h"

namespace sound {

void Recorder::record(Event event, int size, bool audible) {
  // With audible false (a quiet pause or resume) the gate is not asked, and the entry is marked
  // not started.
  const bool started = audible && !gate_.start(event, size, 0).empty();
  entries_.push_back({event, size, soundName(event, size), started});
}

void Recorder::play(Event event, int size) {
  if (event == Event::Pause) return pause();
  if (event == Event::Resume) return resume();
  record(event, size, true);
}

void Recorder::pause(bool cue) {
  gate_.setPaused(true);
  record(Event::Pause, 1, cue);
}

void Recorder::resume(bool cue) {
  gate_.setPaused(false);
  record(Event::Resume, 1, cue);
}

std::vector<Event> Recorder::events() const {
  std::vector<Event> v;
  for (const Entry& e : entries_) v.push_back(e.event);
  return v;
}

std::vector<std::string> Recorder::started() const {
  std::vector<std::string> v;
  for (const Entry& e : entries_)
    if (e.started) v.push_back(e.sound);
  return v;
}

int Recorder::count(Event event) const {
  int n = 0;
  for (const Entry& e : entries_) n += e.event == event;
  return n;
}

}  // namespace sound
