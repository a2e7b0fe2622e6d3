// Any bytes as text for the atlas: decoding, glyph lookup and packing, the
// vertex buffer and measuring never go outside their arrays.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AtlasTexto.h"

namespace {

class TexturaNula : public TexturaAtlas {
 public:
  unsigned int crear(int, int) override { return 1; }
  void subir(unsigned int, int x, int y, int w, int h, const unsigned char* a) override {
    // Reads what it is given, as a texture upload would.
    unsigned s = 0;
    for (int i = 0; i < w * h; ++i) s += a[i];
    suma += s + x + y;
  }
  void dibujar(unsigned int, const float* v, int n) override {
    for (int i = 0; i < n * 4; ++i) suma += static_cast<unsigned>(v[i] != 0);
  }
  void borrar(unsigned int) override {}
  unsigned suma = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
  static TexturaNula gpu;
  // A small atlas fills up quickly, so the full-atlas paths run too.
  static AtlasTexto* atlas = [] {
    AtlasTexto* a = crearAtlas(128, 64, &gpu);
    agregarFuente(a, 0, AMBER_FUENTE);
    return a;
  }();
  if (tam == 0) return 0;
  const float tam_letra = 4 + datos[0] % 40;
  const std::string texto(reinterpret_cast<const char*>(datos) + 1, tam - 1);
  float fin, x0, y0, x1, y1;
  empezarDibujo(atlas);
  dibujarTexto(atlas, datos[0] % 5, tam_letra, 5, 460, texto.c_str(), &fin);
  terminarDibujo(atlas);
  medirTexto(atlas, 0, tam_letra, texto.c_str(), &x0, &y0, &x1, &y1);
  return 0;
}
