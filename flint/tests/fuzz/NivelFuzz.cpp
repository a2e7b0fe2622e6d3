// Fuzzes the level reader and the rules on what it reads: any bytes as a
// level file must leave only known cell values, and placing a piece on any
// such board must stay inside the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "logicaJuego.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  crearMatriz();
  std::string aviso;
  cargarMatrizDesdeTexto(texto, aviso);
  for (const auto& fila : matriz)
    for (int v : fila)
      if (v < INUTIL || v > ULTIMO_COLOR) std::abort();
  // Level 3: emptying the board wins instead of reading the next file.
  nivel = 3;
  sigueJuego = true;
  gan = perd = false;
  const int fila = size > 0 ? data[0] % 17 - 1 : 0;  // -1 .. 15: off the grid too
  const int col = size > 1 ? data[1] % 14 - 1 : 0;   // -1 .. 12
  insertarFicha(fila, col, size > 2 ? data[2] % 4 + 1 : 1);
  if (noExistenFichas() && !gan) std::abort();
  return 0;
}
