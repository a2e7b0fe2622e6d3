/*
 * Holds the colour names, the random colour choice and a ball's part in the board's rules.
 * Bursting scores 20. Dropping scores 50 and hands the ball to the falling list, which lets it go
 * once isBelowFloor holds.
 */
#include "Bola.h"

#include <cstdlib>

#include "FallingObjetos.h"
#include "Suelo.h"

namespace dolomite {

namespace {
struct Entrada {
  const char* archivo;
  const char* panel;
  Color color;
};
const Entrada kColores[] = {
    {"gris", "Gris", colores::GRIS},       {"blanco", "Blanco", colores::BLANCO},
    {"amarillo", "Amarillo", colores::AMARILLO}, {"rojo", "Rojo", colores::ROJO},
    {"verde", "Verde", colores::VERDE},    {"azul", "Azul", colores::AZUL},
};
}  // namespace

bool colorDeNombre(const std::string& nombre, Color& color) {
  for (const Entrada& e : kColores)
    if (nombre == e.archivo) {
      color = e.color;
      return true;
    }
  return false;
}

const char* nombreDeColor(Color color) {
  for (const Entrada& e : kColores)
    if (color == e.color) return e.panel;
  return "unknown";
}

Azar azarEstandar() {
  // The game was written where rand() stops at 32767; here it reaches
  // RAND_MAX, so that is the scale.
  return [] { return float(std::rand()) / float(RAND_MAX); };
}

Color colorAlAzar(const Azar& azar) {
  const float r = azar();
  // Five bands of width 0.2; an r of exactly 1 lands in grey.
  if (r < 0.2f) return colores::BLANCO;
  if (r < 0.4f) return colores::ROJO;
  if (r < 0.6f) return colores::VERDE;
  if (r < 0.8f) return colores::AZUL;
  return colores::GRIS;
}

void Bola::burst(FallingObjetos&, Score& score) { score.add(20); }

void Bola::drop(FallingObjetos& falling, Score& score) {
  velocity = {0, -VELOCIDAD_CAIDA, 0};
  falling.put(shared_from_this());
  score.add(50);
}

// True once the ball's lowest point is under the floor. With the floor at -1.5, a ball at -1.3 is
// still above it, and one at -1.36 is below.
bool Bola::isBelowFloor(const Suelo& floor) const { return floor.y > position.y - RADIO_BOLA; }

}  // namespace dolomite
