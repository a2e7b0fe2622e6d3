/*
 * Each accessor returns a function-local static, so every call gives the same object and all
 * bubbles of a colour share its texture field. The code lookups accept only the CodigoColor values
 * and give nullptr otherwise.
 */
#include "Color.h"

Color* colorRojo() {
  static Color c(255, 0, 0, true);
  return &c;
}

Color* colorVerde() {
  static Color c(0, 255, 0, true);
  return &c;
}

Color* colorAzul() {
  static Color c(0, 0, 255, true);
  return &c;
}

Color* colorDeCodigo(int codigo) {
  switch (codigo) {
    case ROJO:
      return colorRojo();
    case VERDE:
      return colorVerde();
    case AZUL:
      return colorAzul();
    default:
      return nullptr;
  }
}

const char* nombreDeColor(const Color& c) {
  // Comparison is by value, so any Color with the same red, green and blue gets the name too.
  if (c == *colorRojo()) return "rojo";
  if (c == *colorVerde()) return "verde";
  if (c == *colorAzul()) return "azul";
  return nullptr;
}

const char* archivoTexturaColor(int codigo) {
  switch (codigo) {
    case ROJO:
      return "data/texturas/rojo.jpg";
    case VERDE:
      return "data/texturas/verde.jpg";
    case AZUL:
      return "data/texturas/azul.jpg";
    default:
      return nullptr;
  }
}
