// Fuzzes the level reader: any bytes as a level file must give a grid whose
// bubbles all sit inside it, at their own cell, with no crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "XMLManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  Burbuja*** g = GrillaDesdeTexto(texto);
  if (!g) return 0;
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 8; ++j) {
      Burbuja* b = g[i][j];
      if (!b) continue;
      if (b->i != i || b->j != j || (i % 2 == 1 && j == 7)) std::abort();
    }
  }
  BorrarGrilla(g);
  return 0;
}
