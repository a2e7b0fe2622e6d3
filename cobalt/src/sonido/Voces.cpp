/*
 * Turns game happenings into sound events through one lookup table and hands them to a sound sink.
 * Voces empties each board's happenings, voices the end-of-level verdict once, and plays editor
 * clicks and save results. Pause and resume happenings change the shared pause flag instead of
 * playing a sound. The flag finOido_ holds the verdict back until nuevoNivel clears it for the
 * next game.
 */
#include "Voces.h"

namespace voces {

sound::Event sonidoDe(Suceso suceso) {
  using sound::Event;
  struct Fila {
    Suceso suceso;
    Event sonido;
  };
  // A static table searched in order; the first matching row wins. EditorElige reuses the menu's
  // MenuMove sound.
  static const Fila tabla[] = {
      {Suceso::Disparo, Event::Shot},
      {Suceso::Rebote, Event::Rebound},
      {Suceso::Pegada, Event::Stick},
      {Suceso::Estallido, Event::Burst},
      {Suceso::Caida, Event::Fall},
      {Suceso::Ganador, Event::Win},
      {Suceso::Perdedor, Event::Lose},
      {Suceso::Pausa, Event::Pause},
      {Suceso::Sigue, Event::Resume},
      {Suceso::MenuMueve, Event::MenuMove},
      {Suceso::MenuElige, Event::MenuChoose},
      {Suceso::EditorElige, Event::MenuMove},
      {Suceso::EditorPinta, Event::Place},
      {Suceso::EditorBorra, Event::Erase},
      {Suceso::Guardado, Event::SaveOk},
      {Suceso::GuardadoRechazado, Event::SaveRefused},
  };
  for (const Fila& f : tabla)
    if (f.suceso == suceso) return f.sonido;
  return Event::MenuMove;  // not reached: every happening has its row
}

void Voces::oir(Suceso suceso, int tamano) {
  const sound::Event e = sonidoDe(suceso);
  // Pause and resume go through pausar with the cue, so a second P press in the same state plays
  // nothing and pausado_ stays in step with the sink.
  if (e == sound::Event::Pause || e == sound::Event::Resume) {
    pausar(e == sound::Event::Pause, true);
    return;
  }
  sink_.play(e, tamano);
}

void Voces::oirTablero(const Sucesos& s) {
  for (int k = 0; k < s.disparos; ++k) oir(Suceso::Disparo);
  for (int k = 0; k < s.rebotes; ++k) oir(Suceso::Rebote);
  for (int k = 0; k < s.pegadas; ++k) oir(Suceso::Pegada);
  // Each entry is the size of one burst, passed on as tamano so the sink can pick the sound.
  for (int n : s.estallidos) oir(Suceso::Estallido, n);
  for (int n : s.caidas) oir(Suceso::Caida, n);
}

void Voces::oirNivel(Nivel& nivel) {
  Jugador* jugadores[2] = {nivel.jugador1, nivel.jugador2};
  for (Jugador* j : jugadores) {
    if (!j) continue;
    // Happenings are taken on every call, even after the verdict, so they are used up and never
    // voiced late.
    const Sucesos s = j->tomarSucesos();
    if (!finOido_) oirTablero(s);
  }
  if (finOido_ || !nivel.terminado()) return;
  finOido_ = true;
  // Two players: every verdict names a winner, or a tie, in green.
  const bool ganador = !nivel.fin.unJugador || nivel.jugador1->getGano();
  oir(ganador ? Suceso::Ganador : Suceso::Perdedor);
}

void Voces::oirClic(ClicEditor clic) {
  switch (clic) {
    case ClicEditor::Eligio: oir(Suceso::EditorElige); break;
    case ClicEditor::Pinto: oir(Suceso::EditorPinta); break;
    case ClicEditor::Borro: oir(Suceso::EditorBorra); break;
    case ClicEditor::Nada: break;
  }
}

void Voces::pausar(bool pausado, bool conAviso) {
  // Repeated calls with the same state are no-ops, so the sink gets no doubled pause or resume.
  if (pausado == pausado_) return;
  pausado_ = pausado;
  if (pausado) sink_.pause(conAviso);
  else sink_.resume(conAviso);
}

}  // namespace voces
