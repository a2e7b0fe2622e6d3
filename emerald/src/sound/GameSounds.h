// The sound of emerald: which of the family's sounds each happening makes
// (one table), and when the sound holds still with the game. Plain C++: the
// sounds go to a sound::Sink (the SDL_mixer player in the game, a recorder in
// the tests).
#pragma once

#include <vector>

#include "Happening.h"
#include "Sink.h"

namespace emerald {

// The one table: the family's sound for what happened.
sound::Event soundOf(Happening::Kind kind);

class GameSounds {
 public:
  explicit GameSounds(sound::Sink& sink) : sink_(sink) {}

  // Voices what happened, in order (bursts and falls by their size).
  void hear(const std::vector<Happening>& happened);

  // Once a frame, before hear: the game's state (GameState) and whether the
  // key help shows. P pauses and resumes with the cues; the key help, and a
  // paused game left for the options screen and back, hold and release the
  // sound quietly, so that a game standing still starts no new sound while
  // the options screen's own sounds are heard.
  void follow(int state, bool helpShown);

 private:
  sound::Sink& sink_;
  bool held_ = false;
  int lastState_ = 0;
};

}  // namespace emerald
