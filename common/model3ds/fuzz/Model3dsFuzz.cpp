// Feeds arbitrary bytes to the chunk reader in both of its configurations
// and checks the promise the drawing code relies on: every face refers to a
// vertex that was read, and no count exceeds the record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Modelo3ds.h"

namespace {

template <int N>
void leer(const std::uint8_t* datos, std::size_t tam, bool excesoFalla, std::FILE* traza) {
  static auto* m = new ModeloMalla<N>();
  model3ds::vaciar(*m);
  const model3ds::Resultado r =
      model3ds::leerTrozos(datos, tam, model3ds::destinoDe(*m, excesoFalla, traza, nullptr));
  if (r == model3ds::Resultado::Fallo) return;
  if (m->numVertices < 0 || m->numVertices > N || m->numPoligonos < 0 || m->numPoligonos > N) {
    std::abort();
  }
  for (int t = 0; t < m->numPoligonos; ++t) {
    for (int k = 0; k < 3; ++k) {
      if (m->poligonos[t][k] < 0 || m->poligonos[t][k] >= m->numVertices) std::abort();
    }
  }
  model3ds::calcularNormales(m->vertices, m->numVertices, m->poligonos, m->numPoligonos,
                             m->normales);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  static std::FILE* nulo = std::fopen("/dev/null", "w");
  leer<60000>(datos, tam, true, nulo);
  leer<8000>(datos, tam, false, nullptr);
  // Small capacity so that lists longer than the record are common.
  leer<4>(datos, tam, false, nullptr);
  return 0;
}
