// The sound of amber: which of the family's sounds each thing that happens in
// play makes (one table), and when the sound stands still with the game.
// Plain C++: the sounds go to a sound::Sink (the SDL_mixer player in the
// game, a recorder in the tests).
#pragma once

#include <vector>

#include "Sink.h"
#include "Sucesos.h"

// The one table: the family's sound for what happened.
sound::Event sonidoDe(Suceso::Tipo tipo);

class SonidoJuego {
 public:
  explicit SonidoJuego(sound::Sink& sink) : sink_(sink) {}

  // Voices what happened, in order (a burst by the size of its group).
  void oir(const std::vector<Suceso>& sucesos);

  // Once a frame, before oir: whether the game stands still (a time scale of
  // 0, or the key help showing) and whether P was pressed this frame. A
  // stopped game starts no new sound; P pauses and goes on with its cues,
  // the rest (D down to 0, the key help) quietly.
  void quieto(bool escalaCero, bool ayuda, bool teclaPausa);

 private:
  sound::Sink& sink_;
  bool quieto_ = false;
};
