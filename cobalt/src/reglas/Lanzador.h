// The launcher at the bottom of a board: turns, holds the loaded bubble, fires
// it, and grows the shot to full size once it leaves the barrel.
#pragma once

#include "Burbuja.h"

enum ESTADOLANZADOR { LISTO = 0, DISPARANDO = 1 };

// Barrel length.
extern float LARGO_CANON;

class Lanzador {
 public:
  Lanzador(Burbuja* b, float xp, float yp, float zp, float velocidad);
  virtual ~Lanzador() = default;

  void setBurbuja(Burbuja* b);
  // Aims for t real milliseconds: 120 degrees a second, strictly inside +-60.
  void CalcularPosicion(unsigned t, bool izquierda);
  void lanzar();
  // Grows the shot once it is clear of the barrel; t in game milliseconds.
  void crecer(unsigned t);

  ESTADOLANZADOR getEstado() const { return estado; }
  void setEstado(ESTADOLANZADOR e) { estado = e; }
  void setTexturas(bool t) { texturas = t; }
  float getXp() const { return xp; }
  float getYp() const { return yp; }
  float getZp() const { return zp; }
  void setXp(float v) { xp = v; }
  void setYp(float v) { yp = v; }
  void setZp(float v) { zp = v; }
  float getXBurbuja() const { return xBurbuja; }
  float getYBurbuja() const { return yBurbuja; }
  float getAngulo() const { return angulo; }
  Burbuja* getBurbuja() const { return burbuja; }

  float xp, yp, zp;
  float xBurbuja, yBurbuja;
  float velocidad;
  float angulo;
  Burbuja* burbuja;
  ESTADOLANZADOR estado;
  float materialBlanco[4];
  float materialColor[4];
  bool texturas;
};
