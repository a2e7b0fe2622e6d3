/*
 * Builds a TrueType font into 128 character textures and display lists, and draws printf-formatted
 * text with them in window pixels. For each code, make_dlist renders FreeType's glyph into a
 * power-of-two luminance-alpha texture. It then compiles a list that draws the glyph as a quad and
 * moves the pen right by the glyph's advance. print sets an orthographic projection over the
 * viewport and splits the text into lines with lineas. For each line it calls the lists through
 * glListBase, so consecutive calls lay the characters side by side. fuente keeps one font per
 * height, and init and fuente both need a current GL context.
 */
#include "FreeType.h"

#include <GL/glu.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "WinPath.h"

namespace freetype {
namespace {

// Smallest power of two not below a, used for texture sizes; for example 13 gives 16, and 0 or 1
// gives 1.
int siguientePotencia(int a) {
  int r = 1;
  while (r < a) r <<= 1;
  return r;
}

void make_dlist(FT_Face face, char ch, GLuint list_base, GLuint* tex_base) {
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, static_cast<unsigned char>(ch)), FT_LOAD_DEFAULT))
    throw std::runtime_error("FT_Load_Glyph failed");
  FT_Glyph glyph;
  if (FT_Get_Glyph(face->glyph, &glyph)) throw std::runtime_error("FT_Get_Glyph failed");
  // The last argument makes FreeType replace the outline glyph with its 8-bit coverage bitmap, so
  // glyph is freed once, as a bitmap glyph.
  FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
  FT_BitmapGlyph bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bm = bg->bitmap;
  const int w = siguientePotencia(static_cast<int>(bm.width));
  const int h = siguientePotencia(static_cast<int>(bm.rows));
  // Two bytes per texel, luminance and alpha, both set to the coverage value; with GL_MODULATE the
  // character then takes the current colour and fades out by its coverage.
  std::vector<GLubyte> datos(static_cast<size_t>(2) * w * h, 0);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      // Padding outside the glyph's bitmap stays transparent. Bitmap rows are pitch bytes apart,
      // which need not equal width.
      GLubyte v = (i >= static_cast<int>(bm.width) || j >= static_cast<int>(bm.rows))
                      ? 0
                      : bm.buffer[i + bm.pitch * j];
      datos[2 * (i + j * w)] = datos[2 * (i + j * w) + 1] = v;
    }
  }
  glBindTexture(GL_TEXTURE_2D, tex_base[static_cast<unsigned char>(ch)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The buffer's rows are packed with no padding, so row alignment must be 1.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, datos.data());

  glNewList(list_base + static_cast<unsigned char>(ch), GL_COMPILE);
  glBindTexture(GL_TEXTURE_2D, tex_base[static_cast<unsigned char>(ch)]);
  glPushMatrix();
  // Places the quad by the glyph's bearings: bg->left to the right of the pen, and the bottom edge
  // at top - rows, which keeps the baseline at y = 0.
  glTranslatef(static_cast<float>(bg->left), static_cast<float>(bg->top - static_cast<int>(bm.rows)), 0);
  // The share of the padded texture the glyph fills; a glyph 10 wide in a 16-wide texture gives x
  // = 0.625.
  const float x = static_cast<float>(bm.width) / w, y = static_cast<float>(bm.rows) / h;
  glBegin(GL_QUADS);
  // Texture row 0 is the bitmap's top row, so t = 0 goes on the quad's top edge.
  glTexCoord2f(0, 0); glVertex2f(0, static_cast<float>(bm.rows));
  glTexCoord2f(0, y); glVertex2f(0, 0);
  glTexCoord2f(x, y); glVertex2f(static_cast<float>(bm.width), 0);
  glTexCoord2f(x, 0); glVertex2f(static_cast<float>(bm.width), static_cast<float>(bm.rows));
  glEnd();
  glPopMatrix();
  // This is outside the push/pop so it stays in effect and the next character's list starts after
  // this one. The advance is 26.6 fixed point, so >> 6 gives pixels; 640 gives 10.
  glTranslatef(static_cast<float>(face->glyph->advance.x >> 6), 0, 0);
  glEndList();
  FT_Done_Glyph(glyph);
}

}  // namespace

// Any earlier characters are dropped first, so init can be called again without leaking. Sizes are
// passed to FreeType in 26.6 fixed point at 96 dpi.
bool font_data::init(const char* fname, unsigned int altura) {
  clean();
  h = static_cast<float>(altura);
  FT_Library library;
  FT_Face face;
  try {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FT_Init_FreeType failed");
    const std::string ruta = winpath::resolve(fname);
    // The library is released here because the outer catch frees only GL objects.
    if (FT_New_Face(library, ruta.c_str(), 0, &face)) {
      FT_Done_FreeType(library);
      throw std::runtime_error("FT_New_Face failed (there is probably a problem with your font file)");
    }
    FT_Set_Char_Size(face, altura << 6, altura << 6, 96, 96);
    textures = new GLuint[128];
    list_base = glGenLists(128);
    glGenTextures(128, textures);
    try {
      for (int i = 0; i < 128; ++i) make_dlist(face, static_cast<char>(i), list_base, textures);
    } catch (...) {
      FT_Done_Face(face);
      FT_Done_FreeType(library);
      throw;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  } catch (const std::exception& e) {
    // Text is decoration: a missing font must not end the game.
    std::fprintf(stderr, "%s: %s\n", fname, e.what());
    clean();
    return false;
  }
  // Unbinds the last character's texture so later drawing does not pick it up.
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

// textures is the validity marker: only it is reset, and valid() and the next clean() go by it.
void font_data::clean() {
  if (textures) {
    glDeleteLists(list_base, 128);
    glDeleteTextures(128, textures);
    delete[] textures;
    textures = nullptr;
  }
}

// Always returns at least one line: null or empty text gives one empty line at y, and a trailing
// '\n' adds an empty last line. For h = 12 the step is about 19.05, so "a\nb" at y = 100 gives "a"
// at 100 and "b" at about 80.95.
std::vector<Linea> lineas(float h, float y, const char* texto) {
  std::vector<Linea> out;
  const float alto = h / 0.63f;
  std::string s = texto ? texto : "";
  size_t inicio = 0;
  for (int k = 0;; ++k) {
    size_t fin = s.find('\n', inicio);
    out.push_back({s.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio),
                   y - k * alto});
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return out;
}

void print(const font_data& ft_font, float x, float y, const char* fmt, ...) {
  if (!ft_font.valid()) return;
  // Formatted text longer than 255 characters is cut off by vsnprintf.
  char texto[256];
  if (!fmt) {
    texto[0] = 0;
  } else {
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(texto, sizeof texto, fmt, ap);
    va_end(ap);
  }
  GLint vp[4];
  // The viewport and the caller's model-view are read before anything changes: the projection maps
  // window pixels, and the model-view is reapplied to each line.
  glGetIntegerv(GL_VIEWPORT, vp);
  GLfloat modelview[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);

  // Restores lighting, depth test, blending, list base, matrix mode and colour on exit.
  glPushAttrib(GL_LIST_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_TEXTURE_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(vp[0], vp[0] + vp[2], vp[1], vp[1] + vp[3]);
  glMatrixMode(GL_MODELVIEW);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glListBase(ft_font.list_base);
  for (const Linea& l : lineas(ft_font.h, y, texto)) {
    std::vector<GLubyte> codigos;
    for (unsigned char c : l.texto)
      if (c < 128) codigos.push_back(c);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(x, l.y, 0);
    // Multiplied after the translation, the caller's model-view scales or turns each line about
    // its own starting point.
    glMultMatrixf(modelview);
    glCallLists(static_cast<GLsizei>(codigos.size()), GL_UNSIGNED_BYTE, codigos.data());
    glPopMatrix();
  }
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  glBindTexture(GL_TEXTURE_2D, 0);
}

// unique_ptr keeps each font at a fixed address, so returned references stay valid. A font that
// fails stays cached and empty, is not retried, and print draws nothing with it.
const font_data& fuente(unsigned int h) {
  static std::map<unsigned, std::unique_ptr<font_data>> cache;
  auto& f = cache[h];
  if (!f) {
    f.reset(new font_data);
    f->init("fuentes\\OCR-A.TTF", h);
  }
  return *f;
}

}  // namespace freetype
