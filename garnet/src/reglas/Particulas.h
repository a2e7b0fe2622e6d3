// The burst a bursting group throws: 500 squares that fly out from the
// landing bubble, fall and fade. Their motion is stated per frame of a
// 60 Hz display; the game draws as fast as it can, so the steps are taken
// from the clock, 60 a second, or a fast machine would show the burst for a
// blink.
#pragma once

#include <functional>

namespace garnet {

// 14 floats, in this order.
struct Particula {
  float vida, desvanecimiento;
  float r, g, b;
  float x, y, z;
  float vx, vy, vz;
  float ax, ay, az;
};

// A uniform draw in [0, 1].
using Azar = std::function<float()>;
// rand() scaled to [0, 1] whatever RAND_MAX is on this platform.
float azarRand();

class Particulas {
 public:
  static constexpr int NUM = 500;
  static constexpr float MITAD = 0.2f;  // half the side of a square

  // All 500 restart at the place in the colour, also while a burst is
  // still flying. Three draws a particle: speed, then the two angles.
  void iniciarParticulas(float x, float y, float z, float r, float g, float b,
                         const Azar& azar = azarRand);
  // One step: position += velocity, velocity += acceleration, life -= fade.
  void avanzar();
  // The steps that `ms` more milliseconds make at 60 a second (the rest is
  // kept for the next call); at most PASOS_MAX at once after a long stall.
  void avanzarTiempo(unsigned ms);
  static constexpr int PASOS_POR_SEGUNDO = 60;
  static constexpr int PASOS_MAX = 6;
  void detener() { particulasActivas = false; }

  bool particulasActivas = false;
  Particula particulas[NUM] = {};

 private:
  unsigned resto_ = 0;  // milliseconds times PASOS_POR_SEGUNDO not stepped yet, < 1000
};

}  // namespace garnet
