// Any bytes as the map file, for any level: the reader never touches memory
// outside the board, and the board it gives plays a shot to its end.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "LectorMapas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  static std::FILE* nulo = std::fopen("/dev/null", "w");
  const int nivel = tam > 0 ? datos[0] % 12 : 0;
  InfoMapas info;
  auto m = leerMapasDeTexto(datos, tam, nivel, "mapas.xml", &info);
  m->traza = nulo;
  if (tam > 1) {
    for (int i = 0; i < datos[1] % 5; ++i) m->apuntarIzquierda();
  }
  m->disparar();
  for (int n = 0; n < 200 && m->enVuelo; ++n) m->actualizar(1000);
  m->filaSuperiorVacia();
  return 0;
}
