// What the end screen says once a player has finished.
#pragma once

#include <string>
#include <vector>

class FinPartida {
 public:
  FinPartida(int puntaje1, int puntaje2, bool unJugador)
      : puntaje1(puntaje1), puntaje2(puntaje2), unJugador(unJugador), gano1(false), gano2(false) {}
  virtual ~FinPartida() = default;

  void setPuntaje1(int p) { puntaje1 = p; }
  void setPuntaje2(int p) { puntaje2 = p; }
  void setGano1(bool g) { gano1 = g; }
  void setGano2(bool g) { gano2 = g; }

  // The verdict lines of a two-player game, all drawn at the verdict's place.
  std::vector<std::string> veredictosDosJugadores() const;

  int puntaje1, puntaje2;
  bool unJugador;
  bool gano1, gano2;
};
