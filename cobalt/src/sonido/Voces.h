// cobalt's sound room: what happens on the boards, in the menu, in the level
// editor and on the pause key becomes the family's sound events. The one
// table of the edition (sonidoDe) says which happening plays which sound; the
// rest only finds the happenings. No SDL here: the shell hands in the player,
// the tests a recording stand-in.
#pragma once

#include "EditorNivel.h"
#include "Nivel.h"
#include "Sink.h"
#include "Sucesos.h"

namespace voces {

enum class Suceso {
  Disparo,            // a shot leaves a launcher
  Rebote,             // the shot rebounds from a side wall
  Pegada,             // the shot comes to rest on the board or the ceiling
  Estallido,          // a group bursts (its size picks the sound)
  Caida,              // bubbles cut loose fall
  Ganador,            // the end screen names a winner (or a tie, in green)
  Perdedor,           // the end screen says PERDEDOR (in red)
  Pausa,              // P pauses
  Sigue,              // P lets the game go on
  MenuMueve,          // a menu cursor moves
  MenuElige,          // the menu starts a game or opens the editor
  EditorElige,        // the editor's palette gives another colour
  EditorPinta,        // the editor paints a cell
  EditorBorra,        // the editor empties a cell
  Guardado,           // a level was written (G in the editor or in a game)
  GuardadoRechazado,  // G refused (an invalid level, a file that cannot be written)
};

// The table.
sound::Event sonidoDe(Suceso suceso);

// Whether sounds stand paused: while the game's pause is set (P) outside the
// menu, which ignores it, and while the key help shows.
inline bool sonidoEnPausa(bool pausaDelJuego, bool enMenu, bool ayudaVisible) {
  return (pausaDelJuego && !enMenu) || ayudaVisible;
}

class Voces {
 public:
  explicit Voces(sound::Sink& sink) : sink_(sink) {}

  void oir(Suceso suceso, int tamano = 1);

  // A new game begins: its end is still to be heard.
  void nuevoNivel() { finOido_ = false; }
  // Voices what happened on both boards since the last call, then the end
  // screen's verdict once. A board that plays on behind the end screen is
  // not heard.
  void oirNivel(Nivel& nivel);
  void oirTablero(const Sucesos& sucesos);
  void oirClic(ClicEditor clic);
  void oirGuardado(bool escrito) { oir(escrito ? Suceso::Guardado : Suceso::GuardadoRechazado); }

  // Sounds paused or going on. `conAviso`: with the pause or resume cue (the
  // P key); without, for what stops the game quietly (the key help, the
  // menu left paused). Nothing happens when the state does not change.
  void pausar(bool pausado, bool conAviso);
  bool pausado() const { return pausado_; }

 private:
  sound::Sink& sink_;
  bool finOido_ = false;
  bool pausado_ = false;
};

}  // namespace voces
