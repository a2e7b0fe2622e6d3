/*
 * Builds the two HUD lines and sends drawing to the painter; the points line adds banked and
 * current-board points.
 */
#include "Hud.h"

#include "Pintor.h"

void Hud::dibujar() {
  if (Pintor* p = pintor()) p->hud(*this);
}

std::string Hud::lineaNivel() const { return "NIVEL: " + std::to_string(numeroNivel); }

std::string Hud::lineaPuntos() const {
  return "PUNTOS: " + std::to_string(puntosAcumulados + puntosNivel);
}
