// The burst a bursting group throws: 500 squares that fly out from the
// landing bubble, fall and fade. They move once per drawn frame, not by the
// clock, so a faster machine plays the burst faster.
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
  // One frame: position += velocity, velocity += acceleration, life -= fade.
  void avanzar();
  void detener() { particulasActivas = false; }

  bool particulasActivas = false;
  Particula particulas[NUM] = {};
};

}  // namespace garnet
