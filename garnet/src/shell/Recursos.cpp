/*
 * Loads the game's textures from disk into tightly packed pixel buffers. Each file named by
 * archivoTextura is loaded with SDL_image, and a picture that is not truecolor is first converted
 * to a 32-bit RGBA layout. pixelesDe then copies its rows without pitch padding and records the
 * size, bytes per pixel and a format taken from the red mask. A failure at any step leaves an
 * empty Pixeles in that slot, so the vector holds NUM_TEXTURAS entries in index order.
 */
#include "Recursos.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "WinPath.h"

namespace garnet {
namespace {

// Copies the rows of a truecolor surface without their padding.
Pixeles pixelesDe(SDL_Surface* s) {
  // Stays empty for a zero-sized surface, a layout that is not truecolor, or a failed lock,
  // because the fields are filled only after these checks.
  Pixeles p;
  const int bpp = s->format->BytesPerPixel;
  if (s->w <= 0 || s->h <= 0 || !esColorVerdadero(bpp)) return p;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) < 0) return p;
  p.ancho = s->w;
  p.alto = s->h;
  p.bytesPorPixel = bpp;
  p.formato = formatoPixel(bpp, s->format->Rmask);
  // A surface may pad each row out to pitch bytes, and copying only fila bytes per row drops that
  // padding. For example, a 3-pixel 24-bit row copies 9 bytes even when its pitch is 12.
  const std::size_t fila = static_cast<std::size_t>(s->w) * bpp;
  p.datos.resize(fila * s->h);
  const unsigned char* origen = static_cast<const unsigned char*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&p.datos[fila * y], origen + static_cast<std::size_t>(s->pitch) * y, fila);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return p;
}

Pixeles cargarImagen(const char* nombre) {
  SDL_Surface* s = IMG_Load(winpath::resolve(nombre).c_str());
  if (!s) {
    std::fprintf(stderr, "ERROR: No se puede cargar la imagen %s: %s\n", nombre, IMG_GetError());
    return Pixeles{};
  }
  if (!esColorVerdadero(s->format->BytesPerPixel)) {
    std::printf("warning: the image is not truecolor..  this will probably break\n");
    // Read as RGBA rather than as if it had the previous picture's layout.
    SDL_PixelFormat rgba{};
    rgba.BitsPerPixel = 32;
    rgba.BytesPerPixel = 4;
    rgba.Rmask = 0x000000FFu;
    rgba.Gmask = 0x0000FF00u;
    rgba.Bmask = 0x00FF0000u;
    rgba.Amask = 0xFF000000u;
    rgba.Gshift = 8;
    rgba.Bshift = 16;
    rgba.Ashift = 24;
    rgba.alpha = 255;
    SDL_Surface* convertida = SDL_ConvertSurface(s, &rgba, SDL_SWSURFACE);
    SDL_FreeSurface(s);
    s = convertida;
    if (!s) {
      std::fprintf(stderr, "ERROR: No se puede convertir la imagen %s.\n", nombre);
      return Pixeles{};
    }
  }
  Pixeles p = pixelesDe(s);
  SDL_FreeSurface(s);
  return p;
}

}  // namespace

std::vector<Pixeles> cargarImagenes() {
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  std::vector<Pixeles> imagenes;
  imagenes.reserve(NUM_TEXTURAS);
  for (int i = 0; i < NUM_TEXTURAS; ++i) imagenes.push_back(cargarImagen(archivoTextura(i)));
  std::fflush(stdout);
  return imagenes;
}

}  // namespace garnet
