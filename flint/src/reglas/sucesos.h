// What the rules did, in order, for the shell to voice: a shot fired, a
// rebound, a ball taking its cell, a group vanishing, pieces dropping, a
// level cleared, the game lost, a pause and its end. The rules note each as
// it happens; the shell takes them once a frame.
#pragma once

#include <cstddef>
#include <vector>

enum class Suceso {
  Disparo,      // a ball leaves the cannon
  Rebote,       // the ball meets a side limit
  Colocada,     // the ball takes a cell
  Grupo,        // a group of `cuantas` same-colour pieces vanishes
  Caida,        // `cuantas` pieces drop for want of a hold
  NivelGanado,  // level `cuantas` is cleared (the third wins the game)
  Perdida,      // a piece rests in the losing row
  Pausa,
  Reanuda,
};

struct Anotado {
  Suceso que;
  int cuantas;
};

// Notes a happening. Kept to MAX_SUCESOS between two takings, so that rules
// run without a shell (tests, benchmarks) never grow the list.
void anotar(Suceso que, int cuantas = 1);
// Hands over everything noted since the last call, oldest first, and clears
// the list. `destino` is overwritten.
void tomarSucesos(std::vector<Anotado>& destino);

constexpr std::size_t MAX_SUCESOS = 64;
