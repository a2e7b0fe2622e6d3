// Fuzzes the cannon model's reader: every face it keeps must name existing
// vertices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "modeloCanion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<vector3D> vs;
  std::vector<caras3d> cs;
  std::string aviso;
  leerModelo(std::string(reinterpret_cast<const char*>(data), size), vs, cs, aviso);
  const int n = static_cast<int>(vs.size());
  for (const caras3d& c : cs)
    for (int i : {c.a, c.b, c.c, c.d})
      if (i < 1 || i > n) std::abort();
  return 0;
}
