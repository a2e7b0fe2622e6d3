// One bubble of the garnet board, and the six shared colour vectors.
#pragma once

namespace garnet {

struct Punto {
  float x = 0, y = 0, z = 0;
};

struct Color {
  float r = 0, g = 0, b = 0;
};

// Colours compare by value: two bubbles match when their vectors are equal.
inline bool operator==(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
inline bool operator!=(const Color& a, const Color& b) { return !(a == b); }

constexpr int NUM_COLORES = 6;

// Codes 0..5: "Rojo", "Azul", "Verde", "Amarillo", "Violeta", "Celeste".
// The vectors live for the whole run; bubbles point at them.
const Color* colorDeCodigo(int codigo);  // null outside 0..5
int codigoDeColor(const Color* color);   // -1 when it is none of the six
const char* nombreDeColor(int codigo);   // "" outside 0..5

struct BolaJuego {
  BolaJuego(const Punto* pos, const Color* col, int f, int c)
      : posicion(pos), x(pos->x), y(pos->y), z(pos->z), color(col), fila(f), columna(c) {}

  const Punto* posicion;
  int rebanadas = 20;
  int pilas = 20;
  float x, y, z;
  const Color* color;
  BolaJuego* vecinos[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  int fila;
  int columna;
};

}  // namespace garnet
