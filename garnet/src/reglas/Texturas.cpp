/*
 * Maps texture indices to their picture files and picks the byte order a truecolor picture is
 * handed to GL in.
 */
#include "Texturas.h"

namespace garnet {

const char* archivoTextura(int textura) {
  static const char* const kArchivos[NUM_TEXTURAS] = {
      "extra/textura2.png", "extra/parte1.jpg",  "extra/parte2.jpg", "extra/parte3.jpg",
      "extra/parte4.jpg",   "extra/parte5.jpg",  "extra/nivel.png",  "extra/sigbola.png",
      "extra/puntos.png",   "extra/opciones.png", "extra/cero.png",  "extra/uno.png",
      "extra/dos.png",      "extra/tres.png",    "extra/cuatro.png", "extra/cinco.png",
      "extra/seis.png",     "extra/siete.png",   "extra/ocho.png",  "extra/nueve.png",
      "extra/fondoHUD.png"};
  return textura >= 0 && textura < NUM_TEXTURAS ? kArchivos[textura] : nullptr;
}

FormatoPixel formatoPixel(int bytesPorPixel, std::uint32_t mascaraRoja) {
  // A red mask of 0xFF puts red in the lowest byte. So 4 bytes with mask 0xFF give RGBA, and 3
  // bytes with another mask give BGR.
  const bool rojoPrimero = mascaraRoja == 0xFFu;
  if (bytesPorPixel == 4) return rojoPrimero ? FormatoPixel::RGBA : FormatoPixel::BGRA;
  return rojoPrimero ? FormatoPixel::RGB : FormatoPixel::BGR;
}

}  // namespace garnet
