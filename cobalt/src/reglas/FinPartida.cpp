/*
 * A player who did not win hands the game to the other, so two losers yield two lines; two winners
 * are decided by score.
 */
#include "FinPartida.h"

std::vector<std::string> FinPartida::veredictosDosJugadores() const {
  std::vector<std::string> v;
  if (!gano1) v.push_back("Gana jugador 2 !");
  if (!gano2) v.push_back("Gana jugador 1 !");
  if (gano1 && gano2) {
    if (puntaje1 > puntaje2) v.push_back("Gana jugador 1 !");
    else if (puntaje2 > puntaje1) v.push_back("Gana jugador 2 !");
    else v.push_back("Empate !!");
  }
  return v;
}
