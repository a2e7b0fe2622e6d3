#include <gtest/gtest.h>

#include "Primitivas.h"

namespace {

// The coarsest facet count whose outline stays within a quarter pixel.
TEST(Escalones, CoarsestCountWithinAQuarterPixel) {
  const int esfera[] = {18, 24, 40};
  const int particula[] = {7, 8, 10};
  struct {
    const int* facetas;
    float radioPx;
    int escalon;
  } casos[] = {
      {esfera, 0, 0},     {esfera, 14, 0},   // a bubble of a two-player game
      {esfera, 16, 0},    {esfera, 17, 1},   // 18 facets leave 0.26 px at 17 px
      {esfera, 60, 2},    {esfera, 1e9f, 2},  // too big for any: the finest
      {particula, 2.1f, 0}, {particula, 3.2f, 1}, {particula, 5, 2},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.escalon, escalonPara(c.facetas, 3, c.radioPx)) << c.radioPx;
}

}  // namespace
