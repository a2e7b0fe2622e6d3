// libFuzzer target: arbitrary bytes as a level file.
#include <cstddef>
#include <cstdint>

#include "Nivel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static garnet::Tablero tablero;
  garnet::leerNivelDeTexto(reinterpret_cast<const char*>(datos), largo, tablero);
  tablero.calcularVecinos();
  if (garnet::BolaJuego* b = tablero.bola(0, 0)) tablero.aterrizar(b);
  return 0;
}
