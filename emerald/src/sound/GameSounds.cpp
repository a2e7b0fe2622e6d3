/*
 * Turns the flow's happenings into sound events with their bubble counts, and pauses or resumes
 * the sound when the game pauses or the key help shows.
 */
#include "GameSounds.h"

#include "GameFlow.h"

namespace emerald {

// Every Kind has its case; the return after the switch only covers a value outside them.
sound::Event soundOf(Happening::Kind kind) {
  using sound::Event;
  switch (kind) {
    case Happening::Shot: return Event::Shot;
    case Happening::Rebound: return Event::Rebound;
    case Happening::Stick: return Event::Stick;
    case Happening::Burst: return Event::Burst;
    case Happening::Fall: return Event::Fall;
    case Happening::Ceiling: return Event::Ceiling;
    case Happening::Won: return Event::Win;
    case Happening::Lost: return Event::Lose;
    case Happening::MenuMove: return Event::MenuMove;
    case Happening::MenuChoose: return Event::MenuChoose;
    case Happening::Placed: return Event::Place;
    case Happening::Erased: return Event::Erase;
    case Happening::Saved: return Event::SaveOk;
    case Happening::SaveRefused: return Event::SaveRefused;
  }
  return Event::Stick;
}

void GameSounds::hear(const std::vector<Happening>& happened) {
  for (const Happening& h : happened) sink_.play(soundOf(h.kind), h.bubbles);
}

void GameSounds::follow(int state, bool helpShown) {
  const bool held = state == Paused || helpShown;
  // Only a change acts: Playing to Paused gives key true, while opening the help during play gives
  // false.
  if (held != held_) {
    // Only the pause key itself (Playing <-> Paused with no help in the way)
    // is heard.
    const bool key = !helpShown && ((held && lastState_ == Playing) || (!held && lastState_ == Paused && state == Playing));
    if (held)
      sink_.pause(key);
    else
      sink_.resume(key);
  }
  // Stored on every call, so the next change compares with the previous frame.
  held_ = held;
  lastState_ = state;
}

}  // namespace emerald
