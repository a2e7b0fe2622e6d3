/*
 * Turns UTF-8 text into textured triangles. recorrer decodes each code point, and buscarGlifo
 * returns the cached glyph at a size key or rasterises it with stb_truetype into a row chosen by
 * filaPara and uploads it through TexturaAtlas. quad then maps the glyph's atlas rectangle to
 * screen corners. dibujarTexto appends six vertices a glyph to the atlas's fixed buffer, and
 * volcar hands that buffer to the GPU interface when it nears full and at terminarDibujo. A font
 * must be loaded into a slot with agregarFuente before any lookup; the slot keeps its bytes
 * because the stb font info points into them.
 */
#include "AtlasTexto.h"

#include <cmath>
#include <cstring>

#include "Utf8.h"
#include "WinPath.h"

// stb_truetype is compiled here and nowhere else, its functions private to
// this file (most of them unused).
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

// Defined only in this file, so the header can forward-declare it and FuenteAtlas can own it
// through unique_ptr without including stb_truetype.
struct InfoFuente {
  stbtt_fontinfo f;
};

namespace {

// Big-endian 32-bit read, the byte order of TrueType tables; p must have four readable bytes.
std::uint32_t leerU32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// stb_truetype trusts the file: check at least that the table directory
// and every table it lists lie inside the data, which is what a cut-short
// or foreign file breaks.
bool tablasDentro(const std::vector<unsigned char>& d) {
  if (d.size() < 12) return false;
  // The table count is the big-endian 16-bit number at offset 4; directory entries are 16 bytes
  // each after the 12-byte header, with offset at +8 and length at +12.
  const std::size_t tablas = (static_cast<std::size_t>(d[4]) << 8) | d[5];
  if (tablas == 0 || 12 + 16 * tablas > d.size()) return false;
  for (std::size_t i = 0; i < tablas; ++i) {
    const unsigned char* r = d.data() + 12 + 16 * i;
    // Widened to 64 bits so offset plus length cannot wrap: 0xFFFFFFF0 + 0x20 stays above any data
    // size instead of becoming 0x10.
    const std::uint64_t inicio = leerU32(r + 8), largo = leerU32(r + 12);
    if (inicio + largo > d.size()) return false;
  }
  return true;
}

// The lookups, drawing and metrics go through this before touching stb: nullptr for a null atlas,
// a slot outside 0..kFuentes-1, or a slot whose load failed or never happened.
FuenteAtlas* fuenteDe(AtlasTexto* a, int slot) {
  if (!a || slot < 0 || slot >= AtlasTexto::kFuentes || !a->fuentes[slot].cargada()) {
    return nullptr;
  }
  return &a->fuentes[slot];
}

void volcar(AtlasTexto* a) {
  // The buffer is emptied even when nothing was drawn, so flushing an empty batch makes no draw
  // call.
  if (a->numVertices > 0) a->gpu->dibujar(a->textura, a->vertices, a->numVertices);
  a->numVertices = 0;
}

// The row a glyph of gw x rh goes into: the last open row of its height
// with room, or a new one below the others; nullptr when the atlas is full.
FilaAtlas* filaPara(AtlasTexto* a, int gw, int rh) {
  if (gw >= a->ancho) return nullptr;
  // Newest rows are searched first, and only rows of exactly this height are reused.
  for (auto i = a->filas.rbegin(); i != a->filas.rend(); ++i) {
    // The strict < leaves a free column after the glyph: with width 512 and row x 500, a 12-wide
    // glyph is refused and an 11-wide one fits.
    if (i->alto == rh && i->x + gw < a->ancho) return &*i;
  }
  int y = 0;
  // New rows stack below the last with a one-pixel gap; rows are never freed, so once the height
  // is spent only existing rows take glyphs.
  if (!a->filas.empty()) y = a->filas.back().y + a->filas.back().alto + 1;
  if (y + rh > a->alto) return nullptr;
  a->filas.push_back(FilaAtlas{0, static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(rh)});
  return &a->filas.back();
}

struct Esquinas {
  float x0, y0, x1, y1, s0, t0, s1, t1;
};

// The quad of a glyph at the pen (px, py), y growing upward.
Esquinas quad(const AtlasTexto* a, const GlifoAtlas& g, float px, float py) {
  Esquinas e;
  e.x0 = std::floor(px + g.despX);
  // stb's box y grows downward while screen y grows up, so the height is subtracted: despY -14 and
  // height 14 at pen 460 give y from 474 down to 460.
  e.y0 = std::floor(py - g.despY);
  e.x1 = e.x0 + static_cast<float>(g.x1 - g.x0);
  e.y1 = e.y0 - static_cast<float>(g.y1 - g.y0);
  // The atlas rectangle times the reciprocal sizes; t0 is the bitmap's top row, matching y0.
  e.s0 = g.x0 * a->invAncho;
  e.t0 = g.y0 * a->invAlto;
  e.s1 = g.x1 * a->invAncho;
  e.t1 = g.y1 * a->invAlto;
  return e;
}

// Walks the glyphs of a text at a size, from the pen (x, y).
template <typename F>
float recorrer(AtlasTexto* a, int slot, float tam, float x, float y, const char* texto, F&& cada) {
  // Null text, sizes not above zero (NaN included by the negated test) and sizes whose key
  // overflows 16 bits return the pen unchanged.
  if (!texto || !(tam > 0) || tam * 10 > 65535) return x;
  // The key truncates size times 10, so 20 and 20.09 both give 200 and share glyphs.
  const std::uint16_t clave = static_cast<std::uint16_t>(tam * 10);
  DecodificadorUtf8 utf8;
  std::uint32_t codigo;
  for (const char* p = texto; *p; ++p) {
    if (!utf8.empujar(static_cast<unsigned char>(*p), codigo)) continue;
    // A glyph that cannot be made draws nothing and does not move the pen.
    if (const GlifoAtlas* g = buscarGlifo(a, slot, codigo, clave)) {
      cada(quad(a, *g, x, y));
      x += g->avance;
    }
  }
  return x;
}

}  // namespace

FuenteAtlas::FuenteAtlas() { vaciar(); }
// Defaulted here, where InfoFuente is complete, as unique_ptr needs for its deleter.
FuenteAtlas::~FuenteAtlas() = default;

void FuenteAtlas::vaciar() {
  datos.clear();
  info.reset();
  glifos.clear();
  // Every chain head at -1 makes each lookup miss until glyphs are added.
  for (int& c : cabezas) c = -1;
  ascendente = descendente = altoLinea = 0;
}

// Shifts, adds and xors spread all bits of the code point into the low ones kept by % 256, always
// an index 0..255 into cabezas.
unsigned int cadenaDe(std::uint32_t c) {
  std::uint32_t h = c;
  h += ~(h << 15);
  h ^= h >> 10;
  h += h << 3;
  h ^= h >> 6;
  h += ~(h << 11);
  h ^= h >> 16;
  return h % 256;
}

AtlasTexto* crearAtlas(int ancho, int alto, TexturaAtlas* gpu) {
  // Rows store x, y and height in 16 bits, hence the 65535 limit.
  if (!gpu || ancho <= 0 || alto <= 0 || ancho > 65535 || alto > 65535) return nullptr;
  const unsigned int t = gpu->crear(ancho, alto);
  if (t == 0) return nullptr;
  // The caller owns the atlas and frees it with borrarAtlas; gpu is only borrowed and must outlive
  // it.
  AtlasTexto* a = new AtlasTexto;
  a->ancho = ancho;
  a->alto = alto;
  a->invAncho = 1.0f / ancho;
  a->invAlto = 1.0f / alto;
  a->textura = t;
  a->gpu = gpu;
  return a;
}

bool agregarFuente(AtlasTexto* a, int slot, const std::string& ruta) {
  if (!a || slot < 0 || slot >= AtlasTexto::kFuentes) return false;
  FuenteAtlas& f = a->fuentes[slot];
  // Cleared first, so a failed load leaves the slot unloaded rather than holding an earlier font.
  f.vaciar();
  std::string bytes;
  if (!winpath::readAll(ruta, bytes)) return false;
  f.datos.assign(bytes.begin(), bytes.end());
  auto info = std::make_unique<InfoFuente>();
  // The bounds check runs first since stbtt_InitFont reads table offsets without checking them;
  // offset 0 takes the file's first font.
  if (!tablasDentro(f.datos) || !stbtt_InitFont(&info->f, f.datos.data(), 0)) {
    f.vaciar();
    return false;
  }
  int asc, desc, hueco;
  stbtt_GetFontVMetrics(&info->f, &asc, &desc, &hueco);
  // Dividing by ascent minus descent, the height stbtt_ScaleForPixelHeight maps to pixels, makes
  // the metrics per pixel of size: asc 1900, desc -500, gap 0 give 0.79, -0.21 and 1.0.
  const float h = static_cast<float>(asc - desc);
  if (!(h > 0)) {
    f.vaciar();
    return false;
  }
  f.ascendente = asc / h;
  f.descendente = desc / h;
  f.altoLinea = (h + hueco) / h;
  // info is moved in last, so cargada() stays false on every failure path above.
  f.info = std::move(info);
  return true;
}

const GlifoAtlas* buscarGlifo(AtlasTexto* a, int slot, std::uint32_t codigo,
                              std::uint16_t clave) {
  FuenteAtlas* f = fuenteDe(a, slot);
  if (!f) return nullptr;
  const unsigned int cadena = cadenaDe(codigo);
  // Chains link by index rather than pointer because glifos may reallocate.
  for (int i = f->cabezas[cadena]; i >= 0; i = f->glifos[i].siguiente) {
    if (f->glifos[i].codigo == codigo && f->glifos[i].clave == clave) return &f->glifos[i];
  }
  const stbtt_fontinfo* info = &f->info->f;
  const float escala = stbtt_ScaleForPixelHeight(info, clave / 10.0f);
  // A code point missing from the font gets glyph index 0 and is cached like any other.
  const int indice = stbtt_FindGlyphIndex(info, static_cast<int>(codigo));
  int avance, lsb, x0, y0, x1, y1;
  stbtt_GetGlyphHMetrics(info, indice, &avance, &lsb);
  stbtt_GetGlyphBitmapBox(info, indice, escala, escala, &x0, &y0, &x1, &y1);
  const int gw = x1 - x0, gh = y1 - y0;
  if (gw < 0 || gh < 0 || gh > a->alto) return nullptr;
  // Heights round up to a multiple of 8 so similar glyphs share rows: heights 9 to 16 all use
  // 16-pixel rows.
  const int rh = (gh + 7) / 8 * 8;
  FilaAtlas* fila = filaPara(a, gw, rh);
  if (!fila) return nullptr;

  GlifoAtlas g;
  g.codigo = codigo;
  g.clave = clave;
  g.x0 = fila->x;
  g.y0 = fila->y;
  g.x1 = fila->x + gw;
  g.y1 = fila->y + gh;
  // Advance comes in font units and is scaled to pixels; despX and despY are the bitmap box's
  // offsets from the pen, already in pixels.
  g.avance = escala * avance;
  g.despX = static_cast<float>(x0);
  g.despY = static_cast<float>(y0);
  g.siguiente = f->cabezas[cadena];
  f->glifos.push_back(g);
  f->cabezas[cadena] = static_cast<int>(f->glifos.size()) - 1;
  fila->x = static_cast<std::uint16_t>(fila->x + gw + 1);

  // Empty boxes, such as a space's, keep their advance but upload nothing.
  if (gw > 0 && gh > 0) {
    std::vector<unsigned char> mapa(static_cast<std::size_t>(gw) * gh);
    stbtt_MakeGlyphBitmap(info, mapa.data(), gw, gh, gw, escala, escala, indice);
    a->gpu->subir(a->textura, g.x0, g.y0, gw, gh, mapa.data());
  }
  // The pointer holds only until this font's next new glyph, which may reallocate glifos.
  return &f->glifos.back();
}

void empezarDibujo(AtlasTexto* a) {
  if (!a) return;
  // A begin while already drawing flushes the earlier batch first.
  if (a->dibujando) volcar(a);
  a->dibujando = true;
}

void terminarDibujo(AtlasTexto* a) {
  if (!a) return;
  volcar(a);
  a->dibujando = false;
}

void dibujarTexto(AtlasTexto* a, int slot, float tam, float x, float y, const char* texto,
                  float* finX) {
  // finX holds the start x even when nothing can be drawn.
  if (finX) *finX = x;
  if (!a || a->textura == 0 || !fuenteDe(a, slot)) return;
  const float fin = recorrer(a, slot, tam, x, y, texto, [&](const Esquinas& e) {
    // Flushes when more than 761 of 768 are used, that is at 762, so the six vertices written
    // below always fit.
    if (a->numVertices > AtlasTexto::kVertices - 7) volcar(a);
    const float v[6][4] = {{e.x0, e.y0, e.s0, e.t0}, {e.x1, e.y0, e.s1, e.t0},
                           {e.x1, e.y1, e.s1, e.t1}, {e.x0, e.y0, e.s0, e.t0},
                           {e.x1, e.y1, e.s1, e.t1}, {e.x0, e.y1, e.s0, e.t1}};
    std::memcpy(a->vertices + a->numVertices * 4, v, sizeof v);
    a->numVertices += 6;
  });
  if (finX) *finX = fin;
}

void medirTexto(AtlasTexto* a, int slot, float tam, const char* texto, float* minX, float* minY,
                float* maxX, float* maxY) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool alguno = false;
  if (fuenteDe(a, slot)) {
    // Measuring goes through buscarGlifo, so it also caches and uploads glyphs not yet in the
    // atlas.
    recorrer(a, slot, tam, 0, 0, texto, [&](const Esquinas& e) {
      // fmin and fmax order the corners because quad puts y1 below y0.
      const float bx0 = std::fmin(e.x0, e.x1), bx1 = std::fmax(e.x0, e.x1);
      const float by0 = std::fmin(e.y0, e.y1), by1 = std::fmax(e.y0, e.y1);
      if (!alguno) {
        x0 = bx0, y0 = by0, x1 = bx1, y1 = by1;
        alguno = true;
      } else {
        x0 = std::fmin(x0, bx0), y0 = std::fmin(y0, by0);
        x1 = std::fmax(x1, bx1), y1 = std::fmax(y1, by1);
      }
    });
  }
  if (minX) *minX = x0;
  if (minY) *minY = y0;
  if (maxX) *maxX = x1;
  if (maxY) *maxY = y1;
}

void metricas(AtlasTexto* a, int slot, float tam, float* ascendente, float* descendente,
              float* altoLinea) {
  const FuenteAtlas* f = fuenteDe(a, slot);
  // A font with ascendente 0.79 at size 20 gives 15.8; a missing font gives 0 for each output.
  if (ascendente) *ascendente = f ? f->ascendente * tam : 0;
  if (descendente) *descendente = f ? f->descendente * tam : 0;
  if (altoLinea) *altoLinea = f ? f->altoLinea * tam : 0;
}

void borrarAtlas(AtlasTexto* a) {
  if (!a) return;
  if (a->textura) a->gpu->borrar(a->textura);
  delete a;
}
