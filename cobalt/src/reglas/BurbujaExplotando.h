// The burst effect of one bubble: 50 small spheres of its colour flying apart
// for one second. The scene draws the particles; this holds their motion.
#pragma once

#include "Burbuja.h"

struct Particula {
  bool activa;
  // Where the particle is drawn this frame: its place before this frame's
  // step, and whether it was still alive then.
  bool visible;
  float xDibujo, yDibujo, zDibujo;
  float vida;
  float desvanecer;
  float x, y, z;
  float x0, y0, z0;
  float vx, vy, vz;
};

class BurbujaExplotando {
 public:
  static const int kParticulas = 50;

  BurbujaExplotando(COLOR c, float x, float y, float z);
  virtual ~BurbujaExplotando() = default;

  // Advances by t game milliseconds. `a` (single player) and `b` (player 1 of
  // two) choose the board offset the particles are drawn at.
  void UpdateScene(unsigned t, bool a, bool b);

  // x offset of the board origin in the camera frame.
  float desplazamientoX() const { return d; }

  COLOR color;
  float material[4];
  Particula particulas[kParticulas];
  unsigned tiempo;
  unsigned giro;
  float d;
};
