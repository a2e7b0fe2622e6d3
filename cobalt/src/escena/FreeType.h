// TrueType text drawn in window pixels (origin bottom left): one texture and
// one display list per character code 0..127.
#pragma once

#include <GL/gl.h>

#include <string>
#include <vector>

namespace freetype {

struct font_data {
  float h = 0;
  GLuint* textures = nullptr;
  GLuint list_base = 0;

  // Builds the characters. A font that cannot be read leaves the object empty
  // (it then draws nothing) and returns false; the reason is on standard error.
  bool init(const char* fname, unsigned int h);
  void clean();
  bool valid() const { return textures != nullptr; }
};

// Splits `texto` at each '\n'; line k is drawn h / 0.63 pixels below line k-1.
// Returns the lines with their y positions, for drawing and for tests.
struct Linea {
  std::string texto;
  float y;
};
std::vector<Linea> lineas(float h, float y, const char* texto);

// printf-style text at window pixel (x, y); characters outside 0..127 are skipped.
void print(const font_data& ft_font, float x, float y, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

// Shared fonts of "fuentes\OCR-A.TTF" by height: built on first use, kept.
const font_data& fuente(unsigned int h);

}  // namespace freetype
