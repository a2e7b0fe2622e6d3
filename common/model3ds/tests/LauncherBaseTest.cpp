#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "Model3dsWriter.h"
#include "Modelo3ds.h"

namespace w = model3dswriter;

namespace {

w::Vec3 sub(w::Vec3 a, w::Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
w::Vec3 cross(w::Vec3 a, w::Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float dot(w::Vec3 a, w::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Where garnet puts a model point: translate (4, 0, 0), rotate -90 degrees
// about x, scale 0.05.
w::Vec3 inGarnet(w::Vec3 p) { return {4.0f + 0.05f * p.x, 0.05f * p.z, -0.05f * p.y}; }

TEST(LauncherBase, IsAModestTexturedMeshThatGarnetReadsWhole) {
  char tmpl[] = "/tmp/model3dswXXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::string path = dir + "/extra/base.3ds";
  ASSERT_TRUE(w::writeLauncherBase3ds(path));
  const w::Mesh e = w::launcherBaseMesh();
  EXPECT_GE(e.faces.size(), 300u);
  EXPECT_LE(e.faces.size(), 1000u);
  ASSERT_EQ(e.vertices.size(), e.uvs.size());
  for (const w::UV& t : e.uvs) {
    EXPECT_TRUE(t.u >= 0 && t.u <= 1 && t.v >= 0 && t.v <= 1);
  }

  std::unique_ptr<MallaBase> m(new MallaBase());
  ASSERT_EQ(model3ds::Resultado::Completo, cargarMallaBase(std::fopen(path.c_str(), "rb"), *m));
  std::system(("rm -rf '" + dir + "'").c_str());
  ASSERT_EQ(static_cast<int>(e.vertices.size()), m->numVertices);
  ASSERT_EQ(static_cast<int>(e.faces.size()), m->numPoligonos);
  EXPECT_EQ(e.uvs[7].v, m->mapeo[7][1]);
}

// Every edge is shared by two triangles that run along it in opposite
// directions, and the enclosed volume is positive: the surface is closed and
// every face's normal (b - a) x (c - a), which garnet lights it with, points
// outwards.
TEST(LauncherBase, IsClosedAndFacesOutwards) {
  const w::Mesh e = w::launcherBaseMesh();
  auto key = [&](std::uint16_t i) {
    const w::Vec3 p = e.vertices[i];
    return std::make_tuple(std::lround(p.x * 1000), std::lround(p.y * 1000),
                           std::lround(p.z * 1000));
  };
  using Key = decltype(key(0));
  std::map<std::pair<Key, Key>, int> edges;
  double volume = 0;
  for (const w::Face& f : e.faces) {
    const w::Vec3 a = e.vertices[f.a], b = e.vertices[f.b], c = e.vertices[f.c];
    EXPECT_GT(std::sqrt(dot(cross(sub(b, a), sub(c, a)), cross(sub(b, a), sub(c, a)))), 1e-4f);
    volume += dot(a, cross(b, c)) / 6.0;
    const std::uint16_t v[3] = {f.a, f.b, f.c};
    for (int k = 0; k < 3; ++k) ++edges[{key(v[k]), key(v[(k + 1) % 3])}];
  }
  for (const auto& [edge, n] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    ASSERT_NE(edges.end(), back);
    EXPECT_EQ(n, back->second);
  }
  EXPECT_GT(volume, 0.0);
}

// Placed as garnet draws it, the base stands on the floor (y = -3.3) inside
// the playfield and holds the waiting bubble (centre (4, -2, 0), radius 0.5)
// without cutting into it.
TEST(LauncherBase, StandsOnTheFloorUnderTheWaitingBubble) {
  const w::Mesh e = w::launcherBaseMesh();
  float minY = 1e9f, maxY = -1e9f;
  for (const w::Vec3& p : e.vertices) {
    const w::Vec3 g = inGarnet(p);
    minY = std::min(minY, g.y);
    maxY = std::max(maxY, g.y);
    EXPECT_GT(g.x, 2.5f);
    EXPECT_LT(g.x, 5.5f);
    EXPECT_GT(g.z, -1.5f);
    EXPECT_LT(g.z, 1.5f);
    const w::Vec3 d = sub(g, {4.0f, -2.0f, 0.0f});
    EXPECT_GE(dot(d, d), 0.5f * 0.5f);
  }
  EXPECT_NEAR(-3.3f, minY, 1e-4f);
  EXPECT_GT(maxY, -2.5f);  // the ring reaches up around the bubble
  EXPECT_LT(maxY, -2.0f);
}

}  // namespace
