// The drawing side of the board, the effects and the HUD. The rules call it
// from their `dibujar` operations and know nothing of OpenGL; the scene sets
// the one that draws. Without one, drawing does nothing (as in the tests).
#pragma once

#include <memory>
#include <vector>

class Burbuja;
class EfectoExplosion;
class Hud;
class Mapa;

class Pintor {
 public:
  virtual ~Pintor() = default;
  virtual void burbuja(const Burbuja& b) = 0;
  // The grey frame around the grid.
  virtual void marco(const Mapa& m) = 0;
  virtual void explosion(const EfectoExplosion& e) = 0;
  // Every live effect of a board at once (empty slots are skipped).
  virtual void explosiones(const std::vector<std::unique_ptr<EfectoExplosion>>& efectos) = 0;
  virtual void hud(Hud& h) = 0;
};

Pintor* pintor();
void fijarPintor(Pintor* p);
