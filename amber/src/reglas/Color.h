// The three bubble colours. Each is made once, on first use, and shared by
// every bubble of that colour for the whole run; the scene gives each its
// texture once a window exists.
#pragma once

class Color {
 public:
  Color(int r, int g, int b, bool texturado) : r(r), g(g), b(b), texturado(texturado) {}
  virtual ~Color() = default;

  // Colours are the same colour when their red, green and blue agree.
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color& o) const { return !(*this == o); }

  int alfa = 255;
  int r, g, b;
  unsigned int textura = 0;  // OpenGL texture name, 0 when not loaded
  bool texturado;
};

// Colour codes of the colour queue and the map file.
enum CodigoColor { ROJO = 1, VERDE = 2, AZUL = 3 };

Color* colorRojo();
Color* colorVerde();
Color* colorAzul();
// The colour of a code 1..3, nullptr for any other.
Color* colorDeCodigo(int codigo);
// The name a colour has in the map file ("rojo", "verde", "azul"), by its
// red, green and blue; nullptr for any other colour.
const char* nombreDeColor(const Color& c);
// The picture each colour is textured with, by code; nullptr outside 1..3.
const char* archivoTexturaColor(int codigo);
