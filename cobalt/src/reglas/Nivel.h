// The game being played: one player, or two with independent boards.
#pragma once

#include "FinPartida.h"
#include "Jugador.h"

typedef int Modo;  // 0 single player, 1 two players

class Nivel {
 public:
  // Owns the players.
  Nivel(Jugador* jugador1, Jugador* jugador2, float velocidad, bool dosJugadores);
  virtual ~Nivel();
  Nivel(const Nivel&) = delete;
  Nivel& operator=(const Nivel&) = delete;

  // Moves everything on by t game milliseconds. A longer frame than one at
  // the highest game speed (a stall) is played as steps of PASO_MAXIMO, so a
  // shot meets the walls and bubbles it would have met in smooth play.
  void actualizarPosicion(unsigned t);
  static const unsigned PASO_MAXIMO = 70;  // 16.7 ms at speed 4, rounded up
  void moverLanzador(unsigned t, bool izquierda, bool deJugador1);
  void disparar(bool deJugador1);
  void setPause(bool p);
  void setTexturas(bool t);

  // Either player has finished: the end screen replaces the boards.
  bool terminado() const;
  // Copies the scores and outcomes into `fin` for the end screen.
  void actualizarFin();

  Jugador* jugador1;
  Jugador* jugador2;
  float velocidad;
  Modo modo;
  bool texturas;
  float ang;  // background rotation, degrees
  FinPartida fin;

 private:
  void actualizarPaso(unsigned t);
};
