// What an edition's event table calls to make a sound. The shell hands its
// game code a Sink: the SDL_mixer player in the game, a Recorder in tests.
#pragma once

#include "SoundEvent.h"

namespace sound {

class Sink {
 public:
  virtual ~Sink() = default;

  // Asks for the sound of `event`; `size` counts the bubbles of a burst.
  // play(Event::Pause) is pause() and play(Event::Resume) is resume(), so
  // one table of events can drive everything.
  virtual void play(Event event, int size = 1) = 0;

  // Pausing fades out what plays and starts nothing new until resume(); the
  // pause and resume cues themselves are heard (unless `cue` is false, for a
  // screen that stops the game quietly).
  virtual void pause(bool cue = true) = 0;
  virtual void resume(bool cue = true) = 0;
};

}  // namespace sound
