// Pictures brought to GL's layout, whatever theirs.
#include <gtest/gtest.h>

#include <cstring>

#include "texturas.h"

namespace {

// A w x h surface of the given depth with pixel (x, y) = (10x, 20y, 30).
SDL_Surface* superficie(int w, int h, int bits, Uint32 rm, Uint32 gm, Uint32 bm, Uint32 am) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, bits, rm, gm, bm, am);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Uint32 p = SDL_MapRGBA(s->format, 10 * x, 20 * y, 30, 200);
      Uint8* d = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
      std::memcpy(d, &p, s->format->BytesPerPixel);  // little-endian machine
    }
  return s;
}

TEST(Texturas, PixelsInGlLayout) {
  const struct {
    const char* nombre;
    int bits;
    Uint32 rm, gm, bm, am;
    Uint8 alfa;
  } casos[] = {
      {"24-bit BGR, as SDL_image reads a BMP", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, 255},
      {"24-bit RGB", 24, 0x0000FF, 0x00FF00, 0xFF0000, 0, 255},
      {"32-bit RGBA", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, 200},
      {"32-bit BGRA", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 200},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // An odd width: SDL pads each row, GL gets none.
    SDL_Surface* s = superficie(3, 2, c.bits, c.rm, c.gm, c.bm, c.am);
    ASSERT_NE(nullptr, s);
    const auto rgb = pixelesParaGL(s, GL_RGB);
    ASSERT_EQ(3u * 2 * 3, rgb.size());
    EXPECT_EQ(20, rgb[(1 * 3 + 2) * 3 + 0]);  // pixel (2, 1)
    EXPECT_EQ(20, rgb[(1 * 3 + 2) * 3 + 1]);
    EXPECT_EQ(30, rgb[(1 * 3 + 2) * 3 + 2]);
    // After a 4-byte picture every upload is RGBA: a 3-byte one is widened,
    // never read past its end.
    const auto rgba = pixelesParaGL(s, GL_RGBA);
    ASSERT_EQ(3u * 2 * 4, rgba.size());
    EXPECT_EQ(10, rgba[(0 * 3 + 1) * 4 + 0]);
    EXPECT_EQ(c.alfa, rgba[(0 * 3 + 1) * 4 + 3]);
    SDL_FreeSurface(s);
  }
}

TEST(Texturas, PalettedPicture) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 8, 0, 0, 0, 0);
  ASSERT_NE(nullptr, s);
  SDL_Color paleta[2] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
  SDL_SetColors(s, paleta, 0, 2);
  static_cast<Uint8*>(s->pixels)[0] = 1;
  static_cast<Uint8*>(s->pixels)[1] = 0;
  const auto rgb = pixelesParaGL(s, GL_RGB);
  ASSERT_EQ(6u, rgb.size());
  EXPECT_EQ(0, rgb[0]);
  EXPECT_EQ(255, rgb[2]);
  EXPECT_EQ(255, rgb[3]);
  SDL_FreeSurface(s);
  EXPECT_TRUE(pixelesParaGL(nullptr, GL_RGB).empty());
}

}  // namespace
