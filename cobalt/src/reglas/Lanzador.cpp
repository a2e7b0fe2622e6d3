/*
 * Aims, loads and fires one player's bubble, and grows the bubble once it clears the barrel.
 * setBurbuja places the loaded bubble 2.4 below the pivot at radius 0.1, and crecer measures the
 * barrel from that spot.
 */
#include "Lanzador.h"

#include <cmath>

float LARGO_CANON = 3.0f;

Lanzador::Lanzador(Burbuja* b, float xp_, float yp_, float zp_, float velocidad_)
    : xp(xp_), yp(yp_), zp(zp_), xBurbuja(xp_), yBurbuja(yp_ - 2.4f), velocidad(velocidad_),
      angulo(0), burbuja(b), estado(LISTO), materialBlanco{1, 1, 1, 1},
      materialColor{1, 1, 1, 1}, texturas(true) {}

void Lanzador::setBurbuja(Burbuja* b) {
  burbuja = b;
  xBurbuja = xp;
  yBurbuja = yp - 2.4f;
  if (!b) return;
  b->x = xBurbuja;
  b->y = yBurbuja;
  b->radio = 0.1f;
  colorRGB(b->color, materialColor);
  materialColor[3] = 1;
}

void Lanzador::CalcularPosicion(unsigned t, bool izquierda) {
  const double paso = t * 0.12;
  // A step that would leave the range is dropped, not clamped: from 59 degrees, a 100 ms step of
  // 12 degrees is refused.
  const float candidato = static_cast<float>(izquierda ? angulo + paso : angulo - paso);
  if (candidato > -60 && candidato < 60) angulo = candidato;
}

void Lanzador::lanzar() {
  // An angle of 0 fires straight up; a positive angle, turned left, gives a negative vx.
  double a = angulo * 3.1416 / 180;
  burbuja->vx = static_cast<float>(-std::sin(a) * velocidad);
  burbuja->vy = static_cast<float>(std::cos(a) * velocidad);
  estado = DISPARANDO;
}

void Lanzador::crecer(unsigned t) {
  if (estado != DISPARANDO || !burbuja || burbuja->radio >= 1) return;
  float dx = burbuja->x - xp, dy = burbuja->y - (yp - 2.4f);
  if (std::sqrt(dx * dx + dy * dy) > LARGO_CANON) {
    burbuja->radio += t / 300.0f;
    if (burbuja->radio > 1) burbuja->radio = 1;
  }
}
