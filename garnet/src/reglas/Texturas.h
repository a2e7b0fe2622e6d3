// The pictures of the game screen, in the order they are loaded at every
// level start, and how a picture's pixels are handed to GL.
#pragma once

#include <cstdint>
#include <vector>

namespace garnet {

enum Textura {
  TEX_SUELO,     // "extra/textura2.png"
  TEX_PARTE1,    // "extra/parte1.jpg" .. "extra/parte5.jpg": the frame
  TEX_PARTE2,
  TEX_PARTE3,
  TEX_PARTE4,
  TEX_PARTE5,
  TEX_NIVEL,     // HUD labels and the options panel
  TEX_SIGBOLA,
  TEX_PUNTOS,
  TEX_OPCIONES,
  TEX_CERO,      // digits 0..9: TEX_CERO + value
  TEX_FONDO_HUD = TEX_CERO + 10,
  NUM_TEXTURAS
};

// Load order is index order. Null outside 0..NUM_TEXTURAS-1.
const char* archivoTextura(int textura);

enum class FormatoPixel { RGBA, BGRA, RGB, BGR };

// Truecolor pictures (3 or 4 bytes a pixel) go to GL as they are; others are
// converted to RGBA first.
inline bool esColorVerdadero(int bytesPorPixel) {
  return bytesPorPixel == 3 || bytesPorPixel == 4;
}
// Byte order of a truecolor picture: red first when the red mask selects the
// lowest byte.
FormatoPixel formatoPixel(int bytesPorPixel, std::uint32_t mascaraRoja);

// A picture read from disk, rows top first and packed without padding.
struct Pixeles {
  int ancho = 0;
  int alto = 0;
  int bytesPorPixel = 0;  // 3 or 4
  FormatoPixel formato = FormatoPixel::RGBA;
  std::vector<unsigned char> datos;  // ancho * alto * bytesPorPixel

  bool valida() const {
    return ancho > 0 && alto > 0 && esColorVerdadero(bytesPorPixel) &&
           datos.size() == static_cast<std::size_t>(ancho) * alto * bytesPorPixel;
  }
};

}  // namespace garnet
