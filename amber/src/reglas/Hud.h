// The score and level shown in the upper-left corner. Points banked from
// cleared levels (with their bonus) plus the current board's points.
#pragma once

#include <string>

#include "ObjetoDibujable.h"

struct AtlasTexto;

class Hud : public ObjetoDibujable {
 public:
  Hud() = default;
  virtual ~Hud() = default;

  void dibujar() override;
  void actualizar(int) override {}

  void fijarPuntos(int p) { puntosNivel = p; }
  // A level cleared with p points (bonus included).
  void sumarNivel(int p) {
    puntosAcumulados += p;
    numeroNivel += 1;
  }
  int nivel() const { return numeroNivel; }

  // The two lines as drawn: "NIVEL: n" and "PUNTOS: p".
  std::string lineaNivel() const;
  std::string lineaPuntos() const;

  int puntosAcumulados = 0;
  int puntosNivel = 0;
  int numeroNivel = 0;
  unsigned int textura = 0;      // loaded, never drawn
  AtlasTexto* atlas = nullptr;   // the text atlas, made by the scene on first draw
};
