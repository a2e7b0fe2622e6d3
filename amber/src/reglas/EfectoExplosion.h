// The cloud of a burst bubble: 1000 particles that fly out from its centre,
// fall and fade. The board advances it and destroys it at 80 game seconds.
#pragma once

struct Particula {
  bool activa;
  float vida;
  float desvanecer;  // taken from vida at every advance
  float r, g, b;
  float x, y, z;     // relative to the effect's origin
  float xi, yi, zi;  // velocity
  float xg, yg, zg;  // added to the velocity at every advance
};

class EfectoExplosion {
 public:
  static constexpr int kParticulas = 1000;

  // Draws every particle's random values with rand(), in particle order.
  EfectoExplosion(float x, float y);
  virtual ~EfectoExplosion() = default;

  // Moves the particles by ms/10 whole steps, then applies gravity and fading
  // once, whatever ms is; the age grows by ms/1000 game seconds.
  void actualizar(unsigned ms);
  void dibujar();

  int activo = 1;
  float edad = 0;  // game seconds
  float lentitud = 20;
  float desplazamientoZ = -1;
  float semiAncho = 0.08f, semiAlto = 0.08f;
  float x, y;
  Particula particulas[kParticulas];
};
