// A glyph atlas of the program's own: TrueType glyphs rasterised on demand
// (stb_truetype), packed into rows of one alpha texture, found again through
// a hash of their code point, and drawn as textured triangles from a vertex
// buffer that is flushed when full and at the end of a drawing.
//
//   AtlasTexto* a = crearAtlas(512, 512);
//   agregarFuente(a, 0, "data/fonts/DroidSerif-Regular.ttf");
//   empezarDibujo(a);
//   dibujarTexto(a, 0, 20, 5, 460, "NIVEL: 0", nullptr);
//   terminarDibujo(a);
//
// The packing and lookup need no GL: the texture and the draw call go
// through TexturaAtlas, which the tests replace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The GPU side of an atlas.
class TexturaAtlas {
 public:
  virtual ~TexturaAtlas() = default;
  // An empty (transparent) alpha texture; 0 when it cannot be made.
  virtual unsigned int crear(int ancho, int alto) = 0;
  // Writes w x h alpha bytes (rows of w bytes) at (x, y).
  virtual void subir(unsigned int textura, int x, int y, int w, int h,
                     const unsigned char* alfa) = 0;
  // Draws `cuenta` vertices of (x, y, s, t) as triangles.
  virtual void dibujar(unsigned int textura, const float* vertices, int cuenta) = 0;
  virtual void borrar(unsigned int textura) = 0;
};

struct FilaAtlas {
  std::uint16_t x, y, alto;
};

struct GlifoAtlas {
  std::uint32_t codigo;
  std::uint16_t clave;  // size in pixels times 10, truncated
  int x0, y0, x1, y1;   // its rectangle in the atlas
  float avance, despX, despY;
  int siguiente;        // next glyph of the same chain, -1 for none
};

struct InfoFuente;  // stb_truetype's font information

struct FuenteAtlas {
  FuenteAtlas();
  ~FuenteAtlas();
  void vaciar();
  bool cargada() const { return info != nullptr; }

  std::vector<unsigned char> datos;
  std::unique_ptr<InfoFuente> info;
  int cabezas[256];
  std::vector<GlifoAtlas> glifos;
  float ascendente = 0, descendente = 0, altoLinea = 0;
};

struct AtlasTexto {
  static constexpr int kFuentes = 4;
  static constexpr int kVertices = 768;

  int ancho = 0, alto = 0;
  float invAncho = 0, invAlto = 0;
  unsigned int textura = 0;
  TexturaAtlas* gpu = nullptr;
  FuenteAtlas fuentes[kFuentes];
  std::vector<FilaAtlas> filas;
  float vertices[kVertices * 4];
  int numVertices = 0;
  bool dibujando = false;
};

// The chain (0..255) a code point's glyphs hang from.
unsigned int cadenaDe(std::uint32_t codigo);

// With the OpenGL texture (AtlasTextoGL.cpp).
AtlasTexto* crearAtlas(int ancho, int alto);
AtlasTexto* crearAtlas(int ancho, int alto, TexturaAtlas* gpu);
bool agregarFuente(AtlasTexto* atlas, int slot, const std::string& ruta);
void empezarDibujo(AtlasTexto* atlas);
void dibujarTexto(AtlasTexto* atlas, int slot, float tam, float x, float y, const char* texto,
                  float* finX);
void terminarDibujo(AtlasTexto* atlas);
void medirTexto(AtlasTexto* atlas, int slot, float tam, const char* texto, float* minX,
                float* minY, float* maxX, float* maxY);
void metricas(AtlasTexto* atlas, int slot, float tam, float* ascendente, float* descendente,
              float* altoLinea);
void borrarAtlas(AtlasTexto* atlas);

// The glyph of a code point at a size, made on first use; nullptr when the
// font lacks room in the atlas for it.
const GlifoAtlas* buscarGlifo(AtlasTexto* atlas, int slot, std::uint32_t codigo,
                              std::uint16_t clave);
