/*
 * Sets up and advances one burst effect. Every particle starts at the bubble's centre with a
 * random velocity and moves on a straight line from there, driven by the time summed in tiempo.
 */
#include "BurbujaExplotando.h"

#include <cstdlib>
#include <ctime>

BurbujaExplotando::BurbujaExplotando(COLOR c, float x, float y, float z)
    : color(c), tiempo(0), giro(0), d(-7) {
  colorRGB(c, material);
  material[3] = 1;
  // Reseeding here also changes the game's next-colour choice, as it always has.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (Particula& p : particulas) {
    p.activa = true;
    p.visible = false;
    p.vida = 1.0f;
    p.desvanecer = 0.03f;
    p.x = p.x0 = x;
    p.y = p.y0 = y;
    p.z = p.z0 = z;
    // rand() % 50 - 25 spans -25..24, so each velocity component lies in -2.5..2.4.
    p.vx = (std::rand() % 50 - 25) / 10.0f;
    p.vy = (std::rand() % 50 - 25) / 10.0f;
    p.vz = (std::rand() % 50 - 25) / 10.0f;
  }
}

void BurbujaExplotando::UpdateScene(unsigned t, bool a, bool b) {
  giro += t * 360 / 1000;
  material[3] = particulas[0].vida;
  tiempo += t;
  d = a ? -7.0f : (b ? 13.0f : -27.0f);
  for (Particula& p : particulas) {
    p.visible = false;
    if (!p.activa) continue;
    // Once one second has passed, the particle still shows in this frame and is hidden from the
    // next one.
    p.activa = tiempo < 1000;
    p.visible = true;
    p.xDibujo = p.x;
    p.yDibujo = p.y;
    p.zDibujo = p.z;
    p.x = p.x0 + tiempo * p.vx / 1000.0f;
    p.y = p.y0 + tiempo * p.vy / 1000.0f;
    p.z = p.z0 + tiempo * p.vz / 1000.0f;
    p.vida -= t / 1000.0f;
    if (p.vida < 0) p.vida = 0;
  }
}
