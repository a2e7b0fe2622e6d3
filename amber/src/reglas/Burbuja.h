// A bubble: resting in its cell, flying as the shot, or falling.
#pragma once

#include "ObjetoDibujable.h"

class Celda;
class Color;

class Burbuja : public ObjetoDibujable {
 public:
  explicit Burbuja(Color* color) : color(color) {}
  virtual ~Burbuja() = default;

  void dibujar() override;
  // Moves by the velocity (units per game second) over ms game milliseconds.
  void actualizar(int ms) override;

  // Marks the bubble as bursting, starts its explosion on the board and
  // traces it. The caller removes the bubble.
  void explotar();
  void fijarVelocidad(float vx, float vy, float vz);
  bool enMovimiento() const;
  // Where the bubble is drawn: a resting bubble of a shifted row sits half
  // a bubble to the right of its centre.
  float xDibujo() const;

  float x = 0, y = 0, z = 0;
  float velocidad[3] = {0, 0, 0};
  Celda* celda = nullptr;
  Color* color;
  bool desplazada = false;
  float diametro = 3.8f;
  float alto = 3.8f;
  bool asentada = true;  // false only while falling: its cell then counts as free
  bool explotando = false;
};
