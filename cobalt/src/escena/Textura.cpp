/*
 * Loads pictures through FreeImage and uploads them as GL textures, and binds them for drawing.
 * cargarTextura converts each picture to 24 bits and repacks it as tightly packed RGB rows before
 * the upload. It returns a Textura with name 0 on any failure. usarTextura picks the filter from
 * the quality switch each time it binds, and soltarTextura only unbinds.
 */
#include "Textura.h"

#include <FreeImage.h>
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "Calidad.h"
#include "WinPath.h"

Textura cargarTextura(const char* archivo) {
  Textura t;
  const std::string ruta = winpath::resolve(archivo);
  // The format comes from the file's contents first and from its extension only when that fails.
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(ruta.c_str(), 0);
  if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(ruta.c_str());
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
    // No line break of its own: the lines below follow on the same line.
    std::printf("No lo soporta");
    std::printf("Paso algo: errno = %i\n", errno);
    std::printf("Toma otro dato: Image format = %i\n", static_cast<int>(fif));
    std::printf("SDL Error = %s\n", SDL_GetError());
    std::fflush(stdout);
    std::fprintf(stderr, "%s: picture not loaded: not a picture format that can be read\n", archivo);
    return t;
  }
  FIBITMAP* img = FreeImage_Load(fif, ruta.c_str(), 0);
  if (!img) {
    std::printf("Paso algo: errno = %i\n", errno);
    std::printf("Toma otro dato: Image format = %i\n", static_cast<int>(fif));
    std::printf("SDL Error = %s\n", SDL_GetError());
    std::fflush(stdout);
    // The lines above do not name the picture.
    std::fprintf(stderr, "%s: picture not loaded\n", archivo);
    return t;
  }
  // The conversion makes every pixel three bytes; a failed conversion returns an empty Textura
  // without a message.
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(img);
  FreeImage_Unload(img);
  if (!rgb) return t;
  const int w = static_cast<int>(FreeImage_GetWidth(rgb));
  const int h = static_cast<int>(FreeImage_GetHeight(rgb));
  const unsigned pitch = FreeImage_GetPitch(rgb);
  const BYTE* bits = FreeImage_GetBits(rgb);
  // FreeImage keeps rows bottom first, padded, blue first; GL wants tight RGB.
  // The upload uses the picture's own size, so a picture of another size than
  // expected can never be read past its end.
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    // Rows are pitch bytes apart and may carry padding. They keep FreeImage's order, so the
    // picture's bottom row becomes the texture's first row, t = 0.
    const BYTE* fila = bits + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < w; ++x) {
      unsigned char* d = &px[(static_cast<size_t>(y) * w + x) * 3];
      // FreeImage's channel offsets give each byte's place within the pixel, so the output is RGB
      // whatever the platform's byte order.
      d[0] = fila[x * 3 + FI_RGBA_RED];
      d[1] = fila[x * 3 + FI_RGBA_GREEN];
      d[2] = fila[x * 3 + FI_RGBA_BLUE];
    }
  }
  FreeImage_Unload(rgb);
  // GL never hands out name 0, so a loaded picture is always valida().
  glGenTextures(1, &t.nombre);
  glBindTexture(GL_TEXTURE_2D, t.nombre);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, px.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Unbinds so the upload leaves no texture bound for the caller.
  glBindTexture(GL_TEXTURE_2D, 0);
  t.ancho = w;
  t.alto = h;
  return t;
}

bool usarTextura(const Textura& t, bool repetir) {
  if (!t.valida()) return false;
  glBindTexture(GL_TEXTURE_2D, t.nombre);
  // The filter is set on every bind, so a caller that wants another filter must set it after this
  // call.
  GLint f = GAME_HIGH_QUALITY ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  // Without repetir the texture keeps whatever wrap mode it already has.
  if (repetir) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  glEnable(GL_TEXTURE_2D);
  return true;
}

// Unbinds only; texturing stays enabled.
void soltarTextura() { glBindTexture(GL_TEXTURE_2D, 0); }
