/*
 * Forwards bubble mark requests to the Comforts registered with usarMarcas, turning each colour
 * code into its mark shape. The shape table is built on the first mark drawn.
 */
#include "Marcas.h"

#include "Burbuja.h"
#include "Comforts.h"

namespace {
comforts::Comforts* marcas = nullptr;

// Codes 0..4 are the five colours; any other code is drawn white.
comforts::MarkShape formaDe(int color) {
  static const comforts::MarkShape formas[6] = {
      comforts::markShapeFor(nombreColor(0)), comforts::markShapeFor(nombreColor(1)),
      comforts::markShapeFor(nombreColor(2)), comforts::markShapeFor(nombreColor(3)),
      comforts::markShapeFor(nombreColor(4)), comforts::markShapeFor(nombreColor(-1))};
  // Code 7 or -1, for example, takes entry 5, the white shape.
  return formas[(color >= 0 && color < 5) ? color : 5];
}
}  // namespace

void usarMarcas(comforts::Comforts* c) { marcas = c; }

void marcarBurbuja(int color, float x, float y, float z, float radio) {
  // Draws nothing until usarMarcas gives a Comforts, or while it has marks off.
  if (!marcas || !marcas->marksOn()) return;
  marcas->drawMark3D(formaDe(color), x, y, z, radio);
}
