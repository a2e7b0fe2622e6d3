/*
 * Bubble behaviour: drawing goes through the painter when one is set, movement integrates velocity
 * over game time, and bursting hands the effect and trace to its cell's board.
 */
#include "Burbuja.h"

#include "Celda.h"
#include "Mapa.h"
#include "Pintor.h"

void Burbuja::dibujar() {
  if (Pintor* p = pintor()) p->burbuja(*this);
}

void Burbuja::actualizar(int ms) {
  // Velocity is per second: ms = 500 with vx = 0.5 moves x by 0.25.
  const float s = static_cast<float>(ms) / 1000.0f;
  x += s * velocidad[0];
  y += s * velocidad[1];
}

void Burbuja::explotar() {
  explotando = true;
  // A bubble with no cell is only flagged: no effect and no trace line.
  if (!celda) return;
  celda->mapa->crearExplosion(x, y);
  std::fprintf(celda->mapa->traza, "Explotando burbuja (%d, %d)\n", celda->fila, celda->columna);
}

void Burbuja::fijarVelocidad(float vx, float vy, float vz) {
  velocidad[0] = vx;
  velocidad[1] = vy;
  velocidad[2] = vz;
}

bool Burbuja::enMovimiento() const {
  return velocidad[0] != 0 || velocidad[1] != 0 || velocidad[2] != 0;
}

float Burbuja::xDibujo() const {
  const bool quieta = velocidad[0] == 0 && velocidad[1] == 0 && velocidad[2] == 0;
  return desplazada && quieta ? x + diametro / 2 : x;
}
