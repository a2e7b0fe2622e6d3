#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Wire frames: the finest count whose lines are still eight pixels apart.
TEST(FacetSteps, WireFramesKeepTheirLinesApart) {
  const int bubble[] = {12, 16, 24, 32, 48, 100};
  struct {
    float radiusPx;
    int step;
  } cases[] = {{2, 0}, {10, 0}, {24, 1}, {31, 2}, {64, 4}, {1e9f, 5}};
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

namespace {
// The triangle sphere: every corner on the unit sphere with its normal, and
// every face turned outwards (culling keeps only those).
TEST(FacetSteps, TriangleSphereFacesOutwards) {
  for (int slices : {3, 12, 24}) {
    const int stacks = facets::squareStacks(slices);
    std::vector<float> v(facets::sphereFloats(slices, stacks));
    facets::sphereTriangles(slices, stacks, v.data());
    int outward = 0, faces = 0;
    for (size_t k = 0; k < v.size(); k += 24) {
      float p[3][3];
      for (int c = 0; c < 3; ++c) {
        const float* q = &v[k + 8 * c];
        p[c][0] = q[5], p[c][1] = q[6], p[c][2] = q[7];
        EXPECT_NEAR(1, std::sqrt(p[c][0] * p[c][0] + p[c][1] * p[c][1] + p[c][2] * p[c][2]), 1e-5);
        EXPECT_FLOAT_EQ(q[2], p[c][0]);
      }
      const float a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
      const float b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
      const float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
      const float area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (area < 1e-6f) continue;  // the degenerate ones at the poles
      ++faces;
      const float c[3] = {p[0][0] + p[1][0] + p[2][0], p[0][1] + p[1][1] + p[2][1], p[0][2] + p[1][2] + p[2][2]};
      if (n[0] * c[0] + n[1] * c[1] + n[2] * c[2] > 0) ++outward;
    }
    EXPECT_EQ(faces, outward) << slices;
    EXPECT_EQ(slices * stacks * 2 - 2 * slices, faces) << slices;
  }
}
}  // namespace
