/*
 * Runs one game for one or two players, each with an independent board. Time is fed in slices of
 * at most PASO_MAXIMO milliseconds. Each slice turns the background and moves every board. Once
 * either player has finished, the slice also refreshes the end-screen data in `fin`.
 */
#include "Nivel.h"

Nivel::Nivel(Jugador* j1, Jugador* j2, float v, bool dos)
    : jugador1(j1), jugador2(j2), velocidad(v), modo(dos ? 1 : 0), texturas(true), ang(0),
      fin(0, 0, !dos) {}

Nivel::~Nivel() {
  delete jugador1;
  delete jugador2;
}

void Nivel::actualizarPosicion(unsigned t) {
  // A paused frame (t = 0) is still one step: it keeps the picture as it is.
  do {
    // For example, t = 150 is played as steps of 70, 70 and 10.
    const unsigned paso = t < PASO_MAXIMO ? t : PASO_MAXIMO;
    actualizarPaso(paso);
    t -= paso;
  } while (t > 0);
}

void Nivel::actualizarPaso(unsigned t) {
  ang += t * 0.0009f;
  // With one player, or with no second Jugador, only player 1 moves and gets true for both flags.
  // Otherwise each board moves with its own flags.
  if (modo == 0 || !jugador2) {
    jugador1->AcutalizarPosiciones(t, true, true);
  } else {
    jugador1->AcutalizarPosiciones(t, false, true);
    jugador2->AcutalizarPosiciones(t, false, false);
  }
  // This runs on every step after the end, so `fin` always shows the latest scores.
  if (terminado()) actualizarFin();
}

void Nivel::moverLanzador(unsigned t, bool izquierda, bool deJugador1) {
  if (deJugador1) jugador1->moverLanzador(t, izquierda);
  else if (jugador2) jugador2->moverLanzador(t, izquierda);
}

void Nivel::disparar(bool deJugador1) {
  if (deJugador1) jugador1->lanzar();
  else if (jugador2) jugador2->lanzar();
}

void Nivel::setPause(bool p) {
  jugador1->setPause(p);
  if (jugador2) jugador2->setPause(p);
}

void Nivel::setTexturas(bool t) {
  texturas = t;
  jugador1->SetTextura(t);
  if (jugador2) jugador2->SetTextura(t);
}

bool Nivel::terminado() const {
  return jugador1->getTermino() || (jugador2 && jugador2->getTermino());
}

void Nivel::actualizarFin() {
  fin.setPuntaje1(jugador1->getPuntaje());
  fin.setGano1(jugador1->getGano());
  if (jugador2) {
    fin.setPuntaje2(jugador2->getPuntaje());
    fin.setGano2(jugador2->getGano());
  }
}
