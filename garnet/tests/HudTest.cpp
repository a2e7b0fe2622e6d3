/*
 * Tests the HUD strip and the texture table. texturaDigito maps a single digit to its picture.
 * elementosHud lays out the strip's quads from a level and three score digits. archivoTextura
 * names the file behind each texture index. formatoPixel picks a byte order from a picture's red
 * mask. Pixeles::valida accepts a picture only when its data size matches its dimensions.
 */
#include <gtest/gtest.h>

#include <string>

#include "Hud.h"

namespace garnet {
namespace {

TEST(Hud, DigitsOutsideZeroToNineBindNoTexture) {
  struct Caso {
    int valor, textura;
  };
  // Only 0 to 9 map to TEX_CERO plus the digit. Two-digit, negative and maximal values all give
  // SIN_CAMBIO.
  const Caso casos[] = {{0, TEX_CERO},     {1, TEX_CERO + 1}, {9, TEX_CERO + 9},
                        {10, SIN_CAMBIO},  {12, SIN_CAMBIO},  {-1, SIN_CAMBIO},
                        {-10, SIN_CAMBIO}, {2147483647, SIN_CAMBIO}};
  for (const Caso& c : casos) EXPECT_EQ(texturaDigito(c.valor), c.textura) << c.valor;
}

TEST(Hud, TheStripShowsLevelAndScoreDigits) {
  // Level 2 fills quad 2. The digits 1, 0 and 7 fill quads 5 to 7 in that order.
  const auto h = elementosHud(2, 1, 0, 7);
  EXPECT_EQ(h[0].textura, TEX_FONDO_HUD);
  EXPECT_EQ(h[1].textura, TEX_NIVEL);
  EXPECT_EQ(h[2].textura, TEX_CERO + 2);
  EXPECT_EQ(h[3].textura, TEX_SIGBOLA);
  EXPECT_EQ(h[4].textura, TEX_PUNTOS);
  EXPECT_EQ(h[5].textura, TEX_CERO + 1);
  EXPECT_EQ(h[6].textura, TEX_CERO + 0);
  EXPECT_EQ(h[7].textura, TEX_CERO + 7);
  EXPECT_EQ(h[8].textura, TEX_OPCIONES);
  // Only the options panel carries its colour; only the score label is cut.
  for (int i = 0; i < NUM_ELEMENTOS_HUD; ++i) {
    EXPECT_EQ(h[i].colorPanel, i == 8) << i;
    // The score label's picture is drawn from u = 0.22, while every other quad shows its whole
    // width.
    EXPECT_EQ(h[i].u0, i == 4 ? 0.22f : 0.0f) << i;
    EXPECT_EQ(h[i].u1, 1.0f) << i;
  }
}

// At 1000 points the hundreds digit is 10: its quad keeps the texture bound
// before it, the score label's.
TEST(Hud, AThousandPointsLeavesTheHundredsQuadOnTheLabelPicture) {
  const auto h = elementosHud(3, 10, 0, 0);
  EXPECT_EQ(h[5].textura, SIN_CAMBIO);
  EXPECT_EQ(h[4].textura, TEX_PUNTOS);
  EXPECT_EQ(h[6].textura, TEX_CERO);
}

TEST(Hud, QuadsLieInTheStripWithoutOverlapsOnEachLine) {
  const auto h = elementosHud(1, 0, 0, 0);
  for (int i = 0; i < NUM_ELEMENTOS_HUD; ++i) {
    EXPECT_LT(h[i].x0, h[i].x1) << i;
    EXPECT_LT(h[i].y0, h[i].y1) << i;
    EXPECT_GE(h[i].x0, -1.0f) << i;
    EXPECT_LE(h[i].x1, 1.0f) << i;
    EXPECT_GE(h[i].y0, -1.0f) << i;
    // The whole strip sits at the bottom of the screen, from y = -1 to -0.65.
    EXPECT_LE(h[i].y1, -0.65f + 1e-6f) << i;
  }
  // The next bubble sits between its label and the options panel.
  EXPECT_GT(SIGUIENTE_X - SIGUIENTE_RADIO, h[3].x1);
  EXPECT_LT(SIGUIENTE_X + SIGUIENTE_RADIO, h[8].x0);
  // The loops leave out quad 0, the background that spans the strip, and the last quad, the
  // options panel.
  for (int i = 1; i < NUM_ELEMENTOS_HUD - 1; ++i)
    for (int j = i + 1; j < NUM_ELEMENTOS_HUD - 1; ++j) {
      // Quads count as one row when their bottom edges are equal. Quads on different rows may
      // share x.
      const bool mismaFila = h[i].y0 == h[j].y0;
      if (mismaFila) {
        EXPECT_TRUE(h[i].x1 <= h[j].x0 + 1e-6f || h[j].x1 <= h[i].x0 + 1e-6f) << i << " " << j;
      }
    }
}

TEST(Texturas, PicturesLoadInTheirOrderAndTheHudBackgroundLast) {
  EXPECT_STREQ(archivoTextura(TEX_SUELO), "extra/textura2.png");
  EXPECT_STREQ(archivoTextura(TEX_PARTE1), "extra/parte1.jpg");
  EXPECT_STREQ(archivoTextura(TEX_PARTE5), "extra/parte5.jpg");
  EXPECT_STREQ(archivoTextura(TEX_NIVEL), "extra/nivel.png");
  EXPECT_STREQ(archivoTextura(TEX_SIGBOLA), "extra/sigbola.png");
  EXPECT_STREQ(archivoTextura(TEX_PUNTOS), "extra/puntos.png");
  EXPECT_STREQ(archivoTextura(TEX_OPCIONES), "extra/opciones.png");
  const char* const digitos[10] = {"cero", "uno",   "dos",  "tres", "cuatro",
                                   "cinco", "seis", "siete", "ocho", "nueve"};
  for (int d = 0; d < 10; ++d)
    EXPECT_EQ(archivoTextura(TEX_CERO + d), std::string("extra/") + digitos[d] + ".png");
  // The last texture index is the HUD background. One past it, or a negative index, has no file.
  EXPECT_STREQ(archivoTextura(NUM_TEXTURAS - 1), "extra/fondoHUD.png");
  EXPECT_EQ(archivoTextura(NUM_TEXTURAS), nullptr);
  EXPECT_EQ(archivoTextura(-1), nullptr);
}

// Masks as SDL_image gives them on a little-endian machine.
TEST(Texturas, ByteOrderFollowsTheRedMask) {
  struct Caso {
    int bytes;
    std::uint32_t rojo;
    FormatoPixel formato;
  };
  const Caso casos[] = {
      {4, 0x000000FFu, FormatoPixel::RGBA},
      {4, 0x00FF0000u, FormatoPixel::BGRA},
      {4, 0xFF000000u, FormatoPixel::BGRA},
      {3, 0x0000FFu, FormatoPixel::RGB},
      {3, 0xFF0000u, FormatoPixel::BGR},
  };
  // Red in the lowest byte means red comes first in memory on little-endian machines, so the order
  // is RGB or RGBA. Any other red mask gives BGR or BGRA.
  for (const Caso& c : casos) EXPECT_EQ(formatoPixel(c.bytes, c.rojo), c.formato) << c.bytes;
  EXPECT_FALSE(esColorVerdadero(1));
  EXPECT_FALSE(esColorVerdadero(2));
}

TEST(Texturas, APictureIsUsableOnlyWhenItsBytesMatchItsSize) {
  Pixeles p;
  EXPECT_FALSE(p.valida());
  p.ancho = 3;
  p.alto = 2;
  p.bytesPorPixel = 3;
  // The data needs ancho · alto · bytesPorPixel = 3 · 2 · 3 = 18 bytes, so 17 is refused.
  p.datos.resize(17);
  EXPECT_FALSE(p.valida());
  p.datos.resize(18);
  EXPECT_TRUE(p.valida());
  p.bytesPorPixel = 1;
  p.datos.resize(6);
  // 3 · 2 · 1 = 6 bytes matches the size, yet a picture with one byte per pixel is still refused.
  EXPECT_FALSE(p.valida());
}

}  // namespace
}  // namespace garnet
