// The sound of basalt: which of the family's sounds each thing that happens
// in play and in the menu makes (one table), and when the sound stands still
// with the game. Plain C++: the sounds go to a sound::Sink (the SDL_mixer
// player in the game, a recorder in the tests).
#pragma once

#include "GameEvents.h"
#include "Sink.h"

namespace basalt {

// The one table: the family's sound for what happened. Clearing stage 1
// sounds like the final win: it is half of it.
sound::Event soundFor(GameEvent::Type type);

class GameSound {
 public:
  explicit GameSound(sound::Sink& sink) : sink_(sink) {}

  // Voices what happened, in order (a burst and a fall by their number of
  // balls).
  void hear(const GameEvents& events);

  // Once a frame, before hear: where the player is and why the game stands
  // still. P in play pauses and resumes with the cues; the key help holds the
  // sound quietly; the menu plays its own sounds even over a paused game, and
  // going between the menu and a paused game is quiet.
  void hold(bool inGame, bool paused, bool helpShown);

 private:
  sound::Sink& sink_;
  bool standing_ = false;
  bool inGame_ = false;
  bool paused_ = false;
};

}  // namespace basalt
