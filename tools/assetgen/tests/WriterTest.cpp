// The mesh writer and the canvas, checked where a slip would show in a game:
// faces wound against their normals (dark or culled models), wrap mode that
// leaves a seam in a tiled texture, pictures saved in the wrong format.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ObjWriter.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Positions and normals as read back; corner indices stay 1-based as in the file.
struct Mesh {
  std::vector<Vec3> v, n;
  struct Corner {
    int v, n;
  };
  std::vector<std::vector<Corner>> faces;
};

// Writes the mesh to a temporary file and parses it back; a corner is tried as "v//n" first and,
// when that fails, as "v/t/n", keeping only the vertex and normal indices.
Mesh writeAndRead(const ObjWriter& w) {
  fs::path dir = fs::temp_directory_path() / ("assetgen-writer-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string err;
  EXPECT_TRUE(w.write((dir / "m.obj").string(), "m.mtl", err)) << err;
  Mesh m;
  std::ifstream in(dir / "m.obj");
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string tok;
    ls >> tok;
    Vec3 p;
    if (tok == "v" && ls >> p.x >> p.y >> p.z) m.v.push_back(p);
    if (tok == "vn" && ls >> p.x >> p.y >> p.z) m.n.push_back(p);
    if (tok == "f") {
      std::vector<Mesh::Corner> f;
      for (std::string c; ls >> c;) {
        int vi = 0, ti = 0, ni = 0;
        // On "1/2/3" the first pattern matches only the 1 and returns 1, so the second pattern
        // reads all three.
        if (std::sscanf(c.c_str(), "%d//%d", &vi, &ni) != 2) std::sscanf(c.c_str(), "%d/%d/%d", &vi, &ti, &ni);
        f.push_back({vi, ni});
      }
      m.faces.push_back(f);
    }
  }
  fs::remove_all(dir);
  return m;
}

struct Shape {
  const char* name;
  // When true, every face must also have its centroid on the side its winding faces.
  bool convex;  // every face looks away from the local origin
  std::function<void(ObjWriter&, const Transform&)> build;
};

// Each shape is built under each transform; the winding normal of a face's first three corners
// must agree with every corner's normal, and faces of convex shapes must look away from the
// origin.
TEST(ObjWriter, FacesWindCounterClockwiseAlongTheirNormalsAndLookOutwards) {
  const Shape shapes[] = {
      {"box", true, [](ObjWriter& o, const Transform& t) { o.box(t, {1, 2, 3}); }},
      {"cylinder", true, [](ObjWriter& o, const Transform& t) { o.cylinder(t, 1, 0.5f, 2, 12); }},
      {"cone", true, [](ObjWriter& o, const Transform& t) { o.cylinder(t, 1, 0, 2, 12); }},
      {"sphere", true, [](ObjWriter& o, const Transform& t) { o.sphere(t, 1, 12, 8); }},
      {"capsule", true, [](ObjWriter& o, const Transform& t) { o.capsule(t, {0, -1, 0}, {0.3f, 1, 0.2f}, 0.4f, 12); }},
      {"prism given clockwise", true,
       [](ObjWriter& o, const Transform& t) { o.prism(t, {{-1, -1}, {-1.2f, 0}, {-1, 1}, {1, 1}, {1.2f, 0}, {1, -1}}, 0.5f); }},
      {"torus", false, [](ObjWriter& o, const Transform& t) { o.torus(t, 1, 0.3f, 16, 8); }},
      {"dish", false,
       [](ObjWriter& o, const Transform& t) { o.lathe(t, {{0, 0}, {0.5f, 0.1f}, {1, 0.4f}}, 16); }},
  };
  const struct {
    const char* name;
    Transform t;
  } transforms[] = {
      {"identity", Transform()},
      {"mirrored", Transform::scale(Vec3{-1, 1, 1})},
      {"turned and squashed", Transform::rotate({1, 2, 0.5f}, 40) * Transform::scale(Vec3{0.5f, 2, 1})},
      {"mirrored twice", Transform::scale(Vec3{-1, -1, 1})},
  };
  for (const auto& tr : transforms)
    for (const Shape& s : shapes) {
      SCOPED_TRACE(std::string(s.name) + ", " + tr.name);
      ObjWriter o(false);
      s.build(o, tr.t);
      Mesh m = writeAndRead(o);
      ASSERT_FALSE(m.faces.empty());
      int wrong = 0, inward = 0;
      for (const auto& f : m.faces) {
        ASSERT_GE(f.size(), 3u);
        ASSERT_LE(f.size(), 4u);  // long faces make lines the game's reader cuts
        Vec3 a = m.v[f[0].v - 1], b = m.v[f[1].v - 1], c = m.v[f[2].v - 1];
        Vec3 g = cross(b - a, c - a);
        // Degenerate first triangles, such as where a ring closes to a point, give no direction
        // and are skipped.
        if (length(g) < 1e-7f) continue;
        for (const auto& k : f)
          if (dot(g, m.n[k.n - 1]) <= 0) ++wrong;
        // The transforms keep the origin, so the local centre stays there.
        if (s.convex && dot(g, (a + b + c) * (1.0f / 3)) <= 0) ++inward;
      }
      EXPECT_EQ(wrong, 0) << "corners whose normal disagrees with the winding";
      EXPECT_EQ(inward, 0) << "faces looking into the shape";
    }
}

// UV coordinates given to each shape must land inside that shape's rectangle; the two rectangles
// do not overlap, so each coordinate counts toward exactly one shape.
TEST(ObjWriter, TexturedCornersMapIntoTheirRectangle) {
  ObjWriter o(true);
  o.sphere(Transform(), 1, 8, 6, UvRect{0.25f, 0.5f, 0.5f, 0.75f});
  o.box(Transform(), {1, 1, 1}, UvRect{0.0f, 0.0f, 0.1f, 0.2f});
  fs::path dir = fs::temp_directory_path() / ("assetgen-uv-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string err;
  ASSERT_TRUE(o.write((dir / "m.obj").string(), "m.mtl", err)) << err;
  std::ifstream in(dir / "m.obj");
  int inSphere = 0, inBox = 0, outside = 0;
  for (std::string line; std::getline(in, line);) {
    float u, v;
    if (std::sscanf(line.c_str(), "vt %f %f", &u, &v) != 2) continue;
    if (u >= 0.25f && u <= 0.5f && v >= 0.5f && v <= 0.75f)
      ++inSphere;
    else if (u >= 0 && u <= 0.1f && v >= 0 && v <= 0.2f)
      ++inBox;
    else
      ++outside;
  }
  fs::remove_all(dir);
  EXPECT_GT(inSphere, 0);
  // Six box faces of four corners each give 24 texture coordinates.
  EXPECT_EQ(inBox, 24);
  EXPECT_EQ(outside, 0);
}

TEST(Canvas, WrapModeCarriesShapesAndBlurAcrossTheEdges) {
  Canvas c(32, 32, Color::rgb(0, 0, 0));
  c.setWrap(true);
  c.disc(1, 1, 4, Color::rgb(1, 1, 1));
  // With wrap the disc at (1, 1) reaches (31, 31), 2 pixels away on each axis, about 2.83 in all
  // and inside the radius of 4.
  EXPECT_GT(c.get(31, 31).r, 0.9f);  // the part past the top left corner
  EXPECT_GT(c.get(31, 1).r, 0.9f);
  EXPECT_LT(c.get(16, 16).r, 0.01f);
  Canvas line(32, 8, Color::rgb(0, 0, 0));
  line.setWrap(true);
  line.set(0, 4, Color::rgb(1, 1, 1));
  line.blur(2, 1);
  // Under wrap, x = 31 and x = 1 both lie one pixel from the lit x = 0, so the blur gives them the
  // same value.
  EXPECT_NEAR(line.get(31, 4).r, line.get(1, 4).r, 1e-5f);
  EXPECT_GT(line.get(31, 4).r, 0.0f);
}

// The extension chooses the format, in either case; PNG and TGA keep alpha only for a canvas with
// transparency, JPEG and BMP always have three channels, and an unknown format or a missing folder
// fails with a message.
TEST(Canvas, SavesByExtensionAndKeepsAlphaOnlyWhereItMatters) {
  fs::path dir = fs::temp_directory_path() / ("assetgen-canvas-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  Canvas opaque(8, 4, Color::rgb(0.5f, 0.5f, 0.5f));
  Canvas clear(8, 4, Color::rgb(1, 1, 1, 0));
  clear.disc(4, 2, 1.5f, Color::rgb(1, 0, 0));
  struct Case {
    const Canvas* canvas;
    const char* file;
    bool ok;
    int channels;
  } cases[] = {
      {&opaque, "a.png", true, 3}, {&clear, "b.png", true, 4}, {&clear, "c.jpg", true, 3},
      {&opaque, "d.JPEG", true, 3}, {&opaque, "e.bmp", true, 3},  {&clear, "g.tga", true, 4},
      {&opaque, "h.gif", false, 0}, {&opaque, "missing/f.png", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string err;
    fs::path p = dir / c.file;
    EXPECT_EQ(c.canvas->save(p.string(), &err), c.ok);
    if (!c.ok) {
      EXPECT_FALSE(err.empty());
      continue;
    }
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(p.string().c_str(), &w, &h, &n));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(n, c.channels);
  }
  // A transparent corner of a JPEG comes out black, not the hidden colour.
  int w = 0, h = 0, n = 0;
  // The corner at (0, 0) lies outside the disc, where the canvas is white with alpha 0.
  unsigned char* px = stbi_load((dir / "c.jpg").string().c_str(), &w, &h, &n, 3);
  ASSERT_NE(px, nullptr);
  EXPECT_LT(px[0] + px[1] + px[2], 40);
  stbi_image_free(px);
  fs::remove_all(dir);
}

}  // namespace

namespace {
// Readers that take only triangles get quads split into two.
TEST(ObjWriterTriangles, TrianglesOnlySplitsEveryFace) {
  // With triangles only, the box's quads and the cylinder's faces must all come out as
  // three-corner faces.
  ObjWriter w(true);
  w.setTrianglesOnly(true);
  w.beginGroup("g", "m");
  w.box(Transform(), {1, 2, 3});
  w.cylinder(Transform(), 1, 0.5f, 2, 12);
  const Mesh m = writeAndRead(w);
  ASSERT_FALSE(m.faces.empty());
  for (const auto& f : m.faces) EXPECT_EQ(3u, f.size());
}
}  // namespace
