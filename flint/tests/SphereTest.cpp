// The sphere mesh, built without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "sphere.h"

namespace {

TEST(SolidSphere, Mesh) {
  for (unsigned n : {12u, 20u}) {
    SolidSphere s(0.0666f, n, n);
    // Each of the n rings holds n points, three floats each. Indices have room for n*n quads of
    // four, but only (n-1)*(n-1) are used. For n = 12 that is 432 floats, 576 indices and 121
    // quads.
    ASSERT_EQ(n * n * 3, s.vertices.size());
    ASSERT_EQ(n * n * 3, s.normals.size());
    ASSERT_EQ(n * n * 2, s.texcoords.size());
    ASSERT_EQ(n * n * 4, s.indices.size());
    EXPECT_EQ((n - 1) * (n - 1), s.quads());
    for (size_t k = 0; k < s.vertices.size(); k += 3) {
      const float* v = &s.vertices[k];
      const float* m = &s.normals[k];
      EXPECT_NEAR(0.0666f, std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 1e-5);
      EXPECT_NEAR(1.0f, std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), 1e-5);
      // The normal's y is the vertex's y over the radius, as a unit normal pointing out from the
      // centre would be.
      EXPECT_NEAR(v[1] / 0.0666f, m[1], 1e-5);
    }
    EXPECT_NEAR(-0.0666f, s.vertices[1], 1e-6);                 // first ring: south pole
    // Vertex n*n - 1 is the last one.
    EXPECT_NEAR(0.0666f, s.vertices[(n * n - 1) * 3 + 1], 1e-6);  // last ring: north pole
    for (unsigned k = 0; k < s.quads() * 4; ++k) EXPECT_LT(s.indices[k], n * n);
    // The unused tail of the index array must be all zeros.
    for (size_t k = s.quads() * 4; k < s.indices.size(); ++k) EXPECT_EQ(0, s.indices[k]);
    EXPECT_FLOAT_EQ(1.0f, s.texcoords.back());
  }
}

// The wire frame draws the quads' outlines from an edge list: the same
// edges, each once, leaving out only the zero-length ones at the poles.
TEST(SolidSphere, WireEdgesAreTheQuadsOutlines) {
  for (unsigned n : {12u, 20u}) {
    SolidSphere s(1, n, n);
    auto point = [&](unsigned i) { return &s.vertices[i * 3]; };
    auto length = [&](unsigned a, unsigned b) {
      const float *p = point(a), *q = point(b);
      return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                       (p[2] - q[2]) * (p[2] - q[2]));
    };
    using Edge = std::pair<unsigned, unsigned>;
    // Orders each pair so that an edge compares equal whichever way a quad walks it.
    auto edge = [](unsigned a, unsigned b) { return a < b ? Edge(a, b) : Edge(b, a); };
    std::set<Edge> outlines;
    for (unsigned k = 0; k < s.quads() * 4; k += 4)
      for (unsigned c = 0; c < 4; ++c) {
        const unsigned a = s.indices[k + c], b = s.indices[k + (c + 1) % 4];
        // Quads at the poles collapse, so edges shorter than 1e-5 are skipped. The set keeps each
        // edge shared by two quads once.
        if (length(a, b) > 1e-5f) outlines.insert(edge(a, b));
      }
    const std::vector<unsigned short> lines = s.edges();
    ASSERT_EQ(0u, lines.size() % 2);
    std::set<Edge> drawn;
    for (size_t k = 0; k < lines.size(); k += 2) {
      // insert returns false on a repeat, so this fails for any edge listed twice.
      EXPECT_TRUE(drawn.insert(edge(lines[k], lines[k + 1])).second) << "an edge drawn twice";
    }
    EXPECT_EQ(outlines, drawn);
  }
}

}  // namespace
