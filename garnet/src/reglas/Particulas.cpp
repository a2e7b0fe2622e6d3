/*
 * Sets up and moves the burst of squares. iniciarParticulas gives every particle the same start
 * place and colour, plus a random speed and direction. avanzarTiempo turns elapsed milliseconds
 * into whole avanzar steps at PASOS_POR_SEGUNDO, carrying the leftover in resto_.
 */
#include "Particulas.h"

#include <cmath>
#include <cstdlib>

namespace garnet {

float azarRand() { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX); }

void Particulas::iniciarParticulas(float x, float y, float z, float r, float g, float b,
                                   const Azar& azar) {
  const float pi = 3.1415927f;
  particulasActivas = true;
  resto_ = 0;
  for (Particula& p : particulas) {
    // With draws in [0, 1] the speed lies in [0.2, 1.0], so no particle stands still.
    const float s = 0.2f + 0.8f * azar();
    // tita is the polar angle in [0, pi] and fi the azimuth in [0, 2pi]. The velocity below is s
    // times a unit vector, and tita 0 points straight up in y.
    const float tita = pi * azar();
    const float fi = 2.0f * pi * azar();
    p.vida = 1.0f;
    // A life of 1 falling by 0.01 a step ends after 100 steps, about 1.7 s at 60 steps a second.
    p.desvanecimiento = 0.01f;
    p.r = r;
    p.g = g;
    p.b = b;
    p.x = x;
    p.y = y;
    p.z = z;
    p.vx = s * std::cos(fi) * std::sin(tita);
    p.vy = s * std::cos(tita);
    p.vz = std::sin(tita) * s * std::sin(fi);
    p.ax = 0.01f;
    p.ay = -0.08f;
    p.az = 0.0f;
  }
}

void Particulas::avanzar() {
  for (Particula& p : particulas) {
    p.x += p.vx;
    p.y += p.vy;
    p.z += p.vz;
    p.vx += p.ax;
    p.vy += p.ay;
    p.vz += p.az;
    p.vida -= p.desvanecimiento;
  }
}

void Particulas::avanzarTiempo(unsigned ms) {
  // For example, resto_ 500 and ms 10 give total 500 + 600 = 1100, so 1 step is taken and resto_
  // becomes 100.
  const unsigned long long total =
      resto_ + static_cast<unsigned long long>(ms) * PASOS_POR_SEGUNDO;
  unsigned long long pasos = total / 1000;
  resto_ = static_cast<unsigned>(total % 1000);
  // A long stall does not throw the burst off the screen in one go.
  if (pasos > PASOS_MAX) {
    pasos = PASOS_MAX;
    resto_ = 0;
  }
  for (unsigned long long n = 0; n < pasos; ++n) avanzar();
}

}  // namespace garnet
