/*
 * Moves the camera eye around its fixed centre and builds the light presets from Luz's defaults.
 */
#include "Vista.h"

#include <cmath>

namespace garnet {

void Camara::reiniciar() {
  for (int i = 0; i < 3; ++i) ojo[i] = OJO_INICIAL[i];
}

void Camara::orbitar(int dGuinada, int dCabeceo) {
  const float dx = ojo[0] - CENTRO[0], dy = ojo[1] - CENTRO[1], dz = ojo[2] - CENTRO[2];
  // The radius comes from the current eye, so a zoom by acercar changes the orbit's radius. The
  // start eye (4, 8, 20) is about 20.6 from the centre.
  const float r = std::sqrt(dx * dx + dy * dy + dz * dz);
  guinada += static_cast<float>(dGuinada);
  cabeceo += static_cast<float>(dCabeceo);
  const float g = guinada * 3.1415927f / 180.0f, c = cabeceo * 3.1415927f / 180.0f;
  ojo[0] = CENTRO[0] + r * std::sin(g) * std::cos(c);
  ojo[1] = CENTRO[1] + r * std::sin(c);
  ojo[2] = CENTRO[2] + r * std::cos(g) * std::cos(c);
}

Luz presetLuz(int tecla) {
  Luz l;
  switch (tecla) {
    case 2:
      // Key 2 keeps only red in the diffuse light.
      l.difusa[1] = l.difusa[2] = 0;
      break;
    case 3:
      l.posicion[0] = l.posicion[1] = l.posicion[2] = 1;
      break;
    case 4:
      l.posicion[1] = -1;
      l.posicion[2] = 0;
      break;
    default:
      break;
  }
  return l;
}

}  // namespace garnet
