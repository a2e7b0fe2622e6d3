/*
 * Lays out (pilas + 1) rows of (rebanadas + 1) points, the last of each row repeating the first at
 * angle 2 pi. It then joins each cell into two triangles and drops the degenerate one at each
 * pole. With 20 and 20 this gives 441 points and 760 triangles.
 */
#include "Esfera.h"

#include <cmath>

namespace garnet {

MallaEsfera mallaEsfera(int rebanadas, int pilas) {
  MallaEsfera m;
  // Fewer than 3 slices or 2 stacks give an empty mesh.
  if (rebanadas < 3 || pilas < 2) return m;
  const double pi = 3.14159265358979323846;
  for (int p = 0; p <= pilas; ++p) {
    const double fi = pi * p / pilas;  // from +z
    for (int r = 0; r <= rebanadas; ++r) {
      const double tita = 2.0 * pi * r / rebanadas;
      m.puntos.push_back(static_cast<float>(std::sin(fi) * std::sin(tita)));
      m.puntos.push_back(static_cast<float>(std::sin(fi) * std::cos(tita)));
      m.puntos.push_back(static_cast<float>(std::cos(fi)));
    }
  }
  const unsigned fila = static_cast<unsigned>(rebanadas) + 1;
  for (int p = 0; p < pilas; ++p) {
    for (int r = 0; r < rebanadas; ++r) {
      const unsigned a = p * fila + r, b = a + 1, c = a + fila, d = c + 1;
      // The poles' rows collapse to a point: one triangle per slice there.
      if (p != 0) m.triangulos.insert(m.triangulos.end(), {a, b, c});
      if (p != pilas - 1) m.triangulos.insert(m.triangulos.end(), {b, d, c});
    }
  }
  return m;
}

}  // namespace garnet
