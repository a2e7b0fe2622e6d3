/*
 * Tests of the camera's orbit and zoom and of the light presets. A turn adds degrees to guinada
 * (yaw) and cabeceo (pitch), then puts the eye on the sphere around (4, 3, 0) at its current
 * distance. acercar moves the eye along z, and reiniciar restores the eye but keeps both angles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Vista.h"

namespace garnet {
namespace {

// Distance from the eye to the centre (4, 3, 0) that the turns keep.
float distancia(const Camara& c) {
  const float dx = c.ojo[0] - 4, dy = c.ojo[1] - 3, dz = c.ojo[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

TEST(Camara, TheFirstTurnMovesTheEyeOntoTheSphereAroundTheCentre) {
  Camara c;
  const float r = distancia(c);  // sqrt(25 + 400)
  c.orbitar(+5, 0);
  const float g = 5 * 3.1415927f / 180;
  EXPECT_NEAR(c.ojo[0], 4 + r * std::sin(g), 1e-4);
  EXPECT_NEAR(c.ojo[1], 3.0f, 1e-5);  // pitch 0: level with the centre
  EXPECT_NEAR(c.ojo[2], r * std::cos(g), 1e-4);
  EXPECT_NEAR(distancia(c), r, 1e-4);
}

TEST(Camara, TurnsAddUpAndKeepTheDistance) {
  Camara c;
  const float r = distancia(c);
  // 18 × 5 = 90 degrees of yaw; the pitch goes -5, 0, then 5. At yaw 90 the eye lies along x, so z
  // ends at 0.
  for (int i = 0; i < 18; ++i) c.orbitar(+5, 0);  // 90 degrees to the side
  c.orbitar(0, -5);
  c.orbitar(0, +5);
  c.orbitar(0, +5);
  EXPECT_EQ(c.guinada, 90.0f);
  EXPECT_EQ(c.cabeceo, 5.0f);
  const float p = 5 * 3.1415927f / 180;
  EXPECT_NEAR(c.ojo[0], 4 + r * std::cos(p), 1e-3);
  EXPECT_NEAR(c.ojo[1], 3 + r * std::sin(p), 1e-3);
  EXPECT_NEAR(c.ojo[2], 0.0f, 1e-3);
  EXPECT_NEAR(distancia(c), r, 1e-3);
}

TEST(Camara, ZoomMovesTheEyeAlongZAndALevelStartResetsOnlyTheEye) {
  Camara c;
  // +2 + 2 - 2 moves the eye 2 along z, from 20 to 22.
  c.acercar(+2);
  c.acercar(+2);
  c.acercar(-2);
  EXPECT_EQ(c.ojo[0], 4.0f);
  EXPECT_EQ(c.ojo[1], 8.0f);
  EXPECT_EQ(c.ojo[2], 22.0f);
  c.orbitar(-5, +5);
  c.reiniciar();
  EXPECT_EQ(c.ojo[0], 4.0f);
  EXPECT_EQ(c.ojo[1], 8.0f);
  EXPECT_EQ(c.ojo[2], 20.0f);
  EXPECT_EQ(c.guinada, -5.0f);  // angles are kept across levels
  EXPECT_EQ(c.cabeceo, 5.0f);
  // A zoom after the turn shortens the distance the next turn keeps.
  c.acercar(-10);
  c.orbitar(0, 0);
  // The eye is back at (4, 8, 20) and the zoom brings it to z 10, 5 and 10 from the centre, so the
  // turn keeps that distance.
  EXPECT_NEAR(distancia(c), std::sqrt(25.0f + 100.0f), 1e-4);
}

TEST(Luz, PresetsOfTheKeysOneToFour) {
  struct Caso {
    int tecla;
    float difusa[4];
    float posicion[4];
  };
  const Caso casos[] = {
      {1, {1, 1, 1, 1}, {0, 0, 1, 0}},
      {2, {1, 0, 0, 1}, {0, 0, 1, 0}},
      {3, {1, 1, 1, 1}, {1, 1, 1, 0}},
      {4, {1, 1, 1, 1}, {0, -1, 0, 0}},
  };
  for (const Caso& c : casos) {
    // The keys change only the diffuse colour and the position. Specular is white and ambient is
    // black with alpha 1 in every preset.
    const Luz l = presetLuz(c.tecla);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(l.difusa[i], c.difusa[i]) << c.tecla;
      EXPECT_EQ(l.posicion[i], c.posicion[i]) << c.tecla;
      EXPECT_EQ(l.especular[i], 1.0f) << c.tecla;
      EXPECT_EQ(l.ambiente[i], i == 3 ? 1.0f : 0.0f) << c.tecla;
    }
  }
  // The program starts with the first preset's light.
  const Luz inicial;
  const Luz uno = presetLuz(1);
  // Only the position is compared with preset 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(inicial.posicion[i], uno.posicion[i]);
}

}  // namespace
}  // namespace garnet
