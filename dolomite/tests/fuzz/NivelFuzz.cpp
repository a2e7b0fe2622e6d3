// Fuzzes the level reader: any bytes as a level file must give a board of at
// most 50 rows whose balls all sit in valid cells of rows in use, with no
// crash or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ArchivoNivel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  dolomite::DatosNivel d;
  std::string error;
  if (!dolomite::leerNivelDeTexto(texto, d, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (d.rows < 0 || d.rows > 50) std::abort();
  for (int k = 0; k < 50; ++k)
    for (int i = 0; i < 10; ++i)
      if (d.balls[k][i] && (k >= d.rows || (k % 2 == 1 && i == 9))) std::abort();
  return 0;
}
