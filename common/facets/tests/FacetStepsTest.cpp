#include <gtest/gtest.h>

#include "FacetSteps.h"

namespace {

// The coarsest facet count whose outline stays within a quarter pixel.
TEST(FacetSteps, CoarsestCountWithinAQuarterPixel) {
  const int sphere[] = {18, 24, 40};
  const int particle[] = {7, 8, 10};
  const int bubble[] = {12, 16, 24, 32, 48, 100};
  struct {
    const int* counts;
    int n;
    float radiusPx;
    int step;
  } cases[] = {
      {sphere, 3, 0, 0},       {sphere, 3, 14, 0},    // a bubble of a two-player game
      {sphere, 3, 16, 0},      {sphere, 3, 17, 1},    // 18 facets leave 0.26 px at 17 px
      {sphere, 3, 60, 2},      {sphere, 3, 1e9f, 2},  // too big for any: the finest
      {particle, 3, 2.1f, 0},  {particle, 3, 3.2f, 1}, {particle, 3, 5, 2},
      {bubble, 6, 11, 1},      {bubble, 6, 24, 2},    // a panel bubble; a board bubble
      {bubble, 6, 51, 3},      {bubble, 6, 200, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(c.step, facets::stepFor(c.counts, c.n, c.radiusPx)) << c.radiusPx;
}

// Wire frames: the finest count whose lines are still four pixels apart.
TEST(FacetSteps, WireFramesKeepTheirLinesApart) {
  const int bubble[] = {12, 16, 24, 32, 48, 100};
  struct {
    float radiusPx;
    int step;
  } cases[] = {{2, 0}, {10, 0}, {24, 3}, {31, 4}, {64, 5}, {1e9f, 5}};
  for (const auto& c : cases) EXPECT_EQ(c.step, facets::wireStepFor(bubble, 6, c.radiusPx)) << c.radiusPx;
}

// Filled spheres: a stack no taller than a slice is wide, and an equator.
TEST(FacetSteps, SquareFacetsKeepTheEquator) {
  for (int slices = 3; slices <= 120; ++slices) {
    const int stacks = facets::squareStacks(slices);
    EXPECT_EQ(0, stacks % 2) << slices;
    EXPECT_LE(180.0 / stacks, 360.0 / slices) << slices;
    EXPECT_LE(stacks, slices / 2 + 2) << slices;  // and no more than that needs
  }
}

}  // namespace
