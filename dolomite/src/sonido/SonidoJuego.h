// The sound of dolomite: which of the family's sounds each thing that
// happens in play makes (one table), and when the sound stands still with
// the game. Plain C++: the sounds go to a sound::Sink (the SDL_mixer player
// in the game, a recorder in the tests).
#pragma once

#include <vector>

#include "Sink.h"
#include "Sucesos.h"

namespace dolomite {

// The one table: the family's sound for what happened.
sound::Event sonidoDe(Suceso::Tipo tipo);

class SonidoJuego {
 public:
  explicit SonidoJuego(sound::Sink& sink) : sink_(sink) {}

  // Voices what happened, in order (a burst by the size of its group).
  void oir(const std::vector<Suceso>& sucesos);

  // Once a frame, before oir: why the game stands still. The pause key
  // pauses and resumes with its cues; the key help and a simulation speed of
  // 0 hold the sound quietly, like the game, so a stopped game starts no new
  // sound.
  void quieto(bool pausa, bool ayuda, bool velocidadCero);

 private:
  sound::Sink& sink_;
  bool quieto_ = false;
  bool pausa_ = false;
};

}  // namespace dolomite
