/*
 * Builds a burst's particle cloud, advances it and passes drawing to the painter; particles start
 * at the origin with random velocities and a constant downward pull.
 */
#include "EfectoExplosion.h"

#include <cstdlib>

#include "Pintor.h"

EfectoExplosion::EfectoExplosion(float x, float y) : x(x), y(y) {
  for (Particula& p : particulas) {
    p.activa = true;
    p.vida = 1;
    // The fade per advance is 0.003 to 0.102, so vida drops from 1 to 0 in roughly 10 to 334
    // advances.
    p.desvanecer = static_cast<float>(std::rand() % 100) / 1000.0f + 0.003f;
    p.r = 1;
    p.g = 0.5f;
    p.b = 0.5f;
    // x velocity spans -260..230, while y and z span -250..240.
    p.xi = static_cast<float>((std::rand() % 50 - 26) * 10);
    p.yi = static_cast<float>((std::rand() % 50 - 25) * 10);
    p.zi = static_cast<float>((std::rand() % 50 - 25) * 10);
    p.xg = 0;
    p.yg = -0.8f;
    p.zg = 0;
    p.x = p.y = p.z = 0;
  }
}

void EfectoExplosion::actualizar(unsigned ms) {
  // Integer division: ms = 25 gives 2 steps, and ms below 10 moves nothing, although velocity and
  // vida still change. With lentitud 20 each step divides velocity by 20000.
  const float paso = static_cast<float>(ms / 10);
  const float escala = lentitud * 1000;
  for (Particula& p : particulas) {
    if (!p.activa) continue;
    p.x += paso * p.xi / escala;
    p.y += paso * p.yi / escala;
    p.z += paso * p.zi / escala;
    p.xi += p.xg;
    p.yi += p.yg;
    p.zi += p.zg;
    p.vida -= p.desvanecer;
  }
  edad += static_cast<float>(ms) / 1000.0f;
}

void EfectoExplosion::dibujar() {
  if (Pintor* p = pintor()) p->explosion(*this);
}
