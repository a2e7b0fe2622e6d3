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

// Filled spheres: a stack no taller than a slice is wide, and an equator.
TEST(Escalones, SquareFacetsKeepTheEquator) {
  for (int slices = 3; slices <= 80; ++slices) {
    const int pilas = pilasCuadradas(slices);
    EXPECT_EQ(0, pilas % 2) << slices;
    EXPECT_LE(180.0 / pilas, 360.0 / slices) << slices;
    EXPECT_LE(pilas, slices / 2 + 2) << slices;  // and no more than that needs
  }
}

}  // namespace
