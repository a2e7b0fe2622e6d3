// The wooden box beside a board into which the next bubble drops and bounces.
#pragma once

#include "Burbuja.h"

// Freezes every box while the game is paused.
extern bool PAUSE;

class Caja {
 public:
  Caja(Burbuja* siguiente, float altura);
  virtual ~Caja();
  Caja(const Caja&) = delete;
  Caja& operator=(const Caja&) = delete;

  // One step; true in the step in which the next bubble comes to rest.
  bool CalcularPosiciones(unsigned t);
  // Takes b as the next bubble. The previous one is not freed: by then it has
  // been handed to the launcher.
  void SetSiguiente(Burbuja* b);
  Burbuja* GetSiguiente() const { return siguiente; }
  void SetTieneBurbuja(bool v) { tieneBurbuja = v; }
  void SetTermino(bool v) { termino = v; }
  void setPause(bool p) { PAUSE = p; }

  float material[4];
  Burbuja* siguiente;
  float altura;
  bool tieneBurbuja;
  bool termino;
  bool subiendo, bajando, animando;
  float desplazamiento;
  static constexpr float gravity = 0.1f;
  static constexpr float elasticity = 1.5f;
  static constexpr float epsilon = 0.1f;
};
