// The orbit camera's eye request, and the lens flare's frustum test.
#include <gtest/gtest.h>

#include <cmath>

#include "CamaraEsferica.h"

namespace {

// gluPerspective's matrix, column-major.
void perspectiva(float fovy, float aspecto, float cerca, float lejos, float m[16]) {
  const float f = 1 / std::tan(fovy * 3.14159265f / 360);
  for (int i = 0; i < 16; ++i) m[i] = 0;
  m[0] = f / aspecto;
  m[5] = f;
  m[10] = (lejos + cerca) / (cerca - lejos);
  m[11] = -1;
  m[14] = 2 * lejos * cerca / (cerca - lejos);
}

TEST(Camara, PedidoDelOjo) {
  CamaraEsferica c(70, 18, 18, 0);
  EXPECT_EQ(0.0f, c.puntoPedido[2]);
  c.fijarOjo(18, 18, 100);
  EXPECT_FLOAT_EQ(0, c.desplazamiento[0]);
  EXPECT_FLOAT_EQ(70, c.desplazamiento[2]);
  EXPECT_FLOAT_EQ(70, c.ojo().z);
  EXPECT_FLOAT_EQ(18, c.ojo().y);
  // The request gives the direction; the radius the distance.
  c.fijarOjo(18 + 30, 18, 40);
  const float d = std::sqrt(c.desplazamiento[0] * c.desplazamiento[0] +
                            c.desplazamiento[2] * c.desplazamiento[2]);
  EXPECT_FLOAT_EQ(70, d);
  EXPECT_FLOAT_EQ(c.desplazamiento[0] / c.desplazamiento[2], 30.0f / 40);
  EXPECT_FLOAT_EQ(48, c.puntoPedido[0]);
  // A request at the target itself keeps the direction.
  c.radio = 35;
  c.fijarOjo(18, 18, 0);
  EXPECT_FLOAT_EQ(35 * 0.6f, c.desplazamiento[0]);
  EXPECT_FLOAT_EQ(35 * 0.8f, c.desplazamiento[2]);
  EXPECT_FALSE(std::isnan(c.ojo().x));
}

TEST(Destello, FuenteDentroYFueraDelFrustum) {
  float p[16], planos[6][4];
  perspectiva(45, 4.0f / 3, 0.1f, 700, p);
  planosDelFrustum(p, planos);  // the flare is computed with an identity modelview
  EXPECT_FALSE(fueraDelFrustum(planos, {-5, 17, -50}));  // where the game puts it
  EXPECT_TRUE(fueraDelFrustum(planos, {-5, 17, 50}));    // behind the camera
  EXPECT_TRUE(fueraDelFrustum(planos, {-100, 17, -50}));  // far to the left
  EXPECT_TRUE(fueraDelFrustum(planos, {0, 40, -50}));     // above the top
  EXPECT_TRUE(fueraDelFrustum(planos, {0, 0, -800}));     // beyond the far plane
  // Within a unit of a plane still counts as inside.
  EXPECT_FALSE(fueraDelFrustum(planos, {0, 20.7f + 0.5f, -50}));
  // The first frame has no frustum yet: nothing is outside.
  const float ninguno[6][4] = {};
  EXPECT_FALSE(fueraDelFrustum(ninguno, {-5, 17, 50}));
}

}  // namespace
