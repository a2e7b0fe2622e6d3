/*
 * Tests the geometry builders: the frame's faces per part, the floor face, the base triangles
 * built from a mesh, and the base model loaded from a file. Two helpers turn faces into checkable
 * facts. One confirms a face is a rectangle whose winding agrees with its stored normal. The other
 * names a face by the box it closes, its axis and its side, so each side of the frame can be
 * traced to the part that draws it. The file-loading tests run inside a fresh temporary folder and
 * capture both output streams to compare their messages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "Geometria.h"
#ifdef GARNET_HAS_3DS_WRITER
#include "Model3dsWriter.h"
#endif

namespace garnet {
namespace {

// The normal a face's winding gives: (v1 - v0) x (v2 - v0).
void normalDeGiro(const Cara& c, float n[3]) {
  const float a[3] = {c.v[1].x - c.v[0].x, c.v[1].y - c.v[0].y, c.v[1].z - c.v[0].z};
  const float b[3] = {c.v[2].x - c.v[0].x, c.v[2].y - c.v[0].y, c.v[2].z - c.v[0].z};
  // Cross product of the two edges. For example a = (1, 0, 0) and b = (0, 1, 0) give n = (0, 0,
  // 1), so corners running counter-clockwise seen from +z point the normal to +z.
  n[0] = a[1] * b[2] - a[2] * b[1];
  n[1] = a[2] * b[0] - a[0] * b[2];
  n[2] = a[0] * b[1] - a[1] * b[0];
}

// Faces are rectangles wound counter-clockwise seen from where their normal
// points, so back-face culling keeps exactly the outsides.
void esRectanguloBienGirado(const Cara& c) {
  float n[3];
  normalDeGiro(c, n);
  // The dot product is positive only when the winding and the stored normal point to the same
  // side.
  EXPECT_GT(n[0] * c.nx + n[1] * c.ny + n[2] * c.nz, 0.0f);
  const float largo = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // |n · c.n| reaches |n| only when c.n is a unit vector parallel to n, so this checks both length
  // and direction, to 0.1% of n's length.
  EXPECT_NEAR(std::abs(n[0] * c.nx + n[1] * c.ny + n[2] * c.nz), largo, 1e-3 * largo);
  // Opposite corners: v0 + v2 = v1 + v3.
  EXPECT_NEAR(c.v[0].x + c.v[2].x, c.v[1].x + c.v[3].x, 1e-5);
  EXPECT_NEAR(c.v[0].y + c.v[2].y, c.v[1].y + c.v[3].y, 1e-5);
  EXPECT_NEAR(c.v[0].z + c.v[2].z, c.v[1].z + c.v[3].z, 1e-5);
}

// A face named by the box it closes, its axis and its side.
using Lado = std::tuple<std::string, int, int>;

Lado ladoDe(const Cara& c) {
  // The first nonzero component picks the axis, so the stored normal is expected to lie along one
  // axis.
  const int eje = c.nx != 0 ? 0 : (c.ny != 0 ? 1 : 2);
  // With one nonzero component, the sign of the sum is that component's sign.
  const int signo = (c.nx + c.ny + c.nz) > 0 ? 1 : -1;
  float cx = 0, cy = 0;
  for (const Vertice& v : c.v) {
    cx += v.x / 4;
    cy += v.y / 4;
  }
  // The corners' mean x picks the box. A face spanning x from -3 to -1 has centre -2, which is the
  // left pillar. Centres between -1 and 9 go to the beam.
  std::string caja = cx < -1.0f ? "izquierdo" : (cx > 9.0f ? "derecho" : "viga");
  // The pillars' inner faces lie on x = -1 and x = 9, their height tells them
  // from the beam's ends.
  if (eje == 0 && (c.v[0].x == -1.0f || c.v[0].x == 9.0f)) {
    float ymin = 99;
    for (const Vertice& v : c.v) ymin = std::min(ymin, v.y);
    // Only faces reaching below y = 0 belong to a pillar. The beam's end faces also lie on x = -1
    // or x = 9, but they stay between y 10 and 13, so they keep "viga".
    if (ymin < 0) caja = c.v[0].x == -1.0f ? "izquierdo" : "derecho";
  }
  (void)cy;
  return {caja, eje, signo};
}

TEST(Marco, EveryFaceIsARectangleWoundOutwardsWithPictureCoordinatesInRange) {
  for (int parte = 1; parte <= NUM_PARTES_MARCO; ++parte) {
    const auto caras = carasMarco(parte);
    ASSERT_FALSE(caras.empty()) << parte;
    for (const Cara& c : caras) {
      SCOPED_TRACE(parte);
      esRectanguloBienGirado(c);
      // The starting bounds lie outside [0, 1], so the first corner replaces each of them.
      float umin = 9, umax = -9, vmin = 9, vmax = -9;
      for (const Vertice& v : c.v) {
        umin = std::min(umin, v.u), umax = std::max(umax, v.u);
        vmin = std::min(vmin, v.v), vmax = std::max(vmax, v.v);
      }
      // Clamped pictures: each face shows one whole picture.
      EXPECT_EQ(umin, 0.0f);
      EXPECT_EQ(umax, 1.0f);
      EXPECT_EQ(vmin, 0.0f);
      EXPECT_EQ(vmax, 1.0f);
    }
  }
  // Part numbers outside the loop's range give no faces.
  EXPECT_TRUE(carasMarco(0).empty());
  EXPECT_TRUE(carasMarco(6).empty());
}

TEST(Marco, ThePartsCloseBothPillarsAndTheBeamWithTheirOwnPictures) {
  // Eighteen sides, six for each of the three boxes, each mapped to the part whose picture covers
  // it.
  const std::map<Lado, int> esperado = {
      {{"izquierdo", 0, +1}, 1}, {{"derecho", 0, -1}, 1},   {{"izquierdo", 1, -1}, 1},
      {{"izquierdo", 2, +1}, 2}, {{"derecho", 2, +1}, 2},   {{"izquierdo", 0, -1}, 3},
      {{"derecho", 0, +1}, 3},   {{"izquierdo", 2, -1}, 4}, {{"derecho", 2, -1}, 4},
      {{"izquierdo", 1, +1}, 4}, {{"derecho", 1, +1}, 4},   {{"derecho", 1, -1}, 4},
      {{"viga", 0, +1}, 5},      {{"viga", 0, -1}, 5},      {{"viga", 1, +1}, 5},
      {{"viga", 1, -1}, 5},      {{"viga", 2, +1}, 5},      {{"viga", 2, -1}, 5},
  };
  std::map<Lado, int> visto;
  for (int parte = 1; parte <= NUM_PARTES_MARCO; ++parte)
    for (const Cara& c : carasMarco(parte)) {
      const Lado l = ladoDe(c);
      // A side seen twice would mean two parts draw over the same place.
      EXPECT_EQ(visto.count(l), 0u) << std::get<0>(l) << std::get<1>(l) << std::get<2>(l);
      visto[l] = parte;
    }
  // Comparing the whole map also catches a side that no part draws.
  EXPECT_EQ(visto, esperado);
}

TEST(Marco, PillarsStandFromTheFloorToTheTopAndTheBeamSpansBetweenThem) {
  float ymin = 99, ymax = -99, xmin = 99, xmax = -99;
  // Part 2 holds the front faces of both pillars, so every corner lies at z = 1.
  for (const Cara& c : carasMarco(2))
    for (const Vertice& v : c.v) {
      ymin = std::min(ymin, v.y), ymax = std::max(ymax, v.y);
      xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x);
      EXPECT_EQ(v.z, 1.0f);
    }
  // The pillars run from the floor at -3.3 to the top at 13, and their outer faces lie at x -3 and
  // 11.
  EXPECT_FLOAT_EQ(ymin, -3.3f);
  EXPECT_FLOAT_EQ(ymax, 13.0f);
  EXPECT_FLOAT_EQ(xmin, -3.0f);
  EXPECT_FLOAT_EQ(xmax, 11.0f);
  // Part 5 is the beam, which spans between the pillars' inner faces at x = -1 and x = 9.
  for (const Cara& c : carasMarco(5))
    for (const Vertice& v : c.v) {
      EXPECT_TRUE(v.x == -1.0f || v.x == 9.0f);
      EXPECT_TRUE(v.y == 10.0f || v.y == 13.0f);
      EXPECT_TRUE(v.z == -1.0f || v.z == 1.0f);
    }
}

TEST(Suelo, FacesUpWithItsPictureCornersAsAlways) {
  const Cara s = caraSuelo();
  esRectanguloBienGirado(s);
  EXPECT_EQ(s.ny, 1.0f);
  struct Esquina {
    float x, z, u, v;
  };
  // The floor covers x from -1 to 9 and z from -2 to 2, and its picture runs from (0, 0) to (1, 1)
  // across it.
  const Esquina esquinas[] = {{-1, -2, 0, 0}, {9, -2, 1, 0}, {9, 2, 1, 1}, {-1, 2, 0, 1}};
  for (const Esquina& e : esquinas) {
    bool hallada = false;
    for (const Vertice& v : s.v)
      if (v.x == e.x && v.z == e.z) {
        hallada = true;
        EXPECT_FLOAT_EQ(v.y, -3.3f);
        EXPECT_EQ(v.u, e.u);
        EXPECT_EQ(v.v, e.v);
      }
    // Each expected corner must match some vertex exactly on x and z.
    EXPECT_TRUE(hallada) << e.x << " " << e.z;
  }
}

TEST(Base, EachTriangleGetsItsUnnormalisedNormalAndItsMapping) {
  std::unique_ptr<MallaBase> m(new MallaBase());
  model3ds::vaciar(*m);
  m->numVertices = 4;
  const float v[4][3] = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 5}};
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) m->vertices[i][c] = v[i][c];
  m->mapeo[2][0] = 0.25f;
  m->mapeo[2][1] = 0.75f;
  m->numPoligonos = 4;
  const int caras[4][3] = {{0, 1, 2}, {0, 2, 1}, {0, 3, 1}, {0, 1, 4}};  // the last is out of range
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) m->poligonos[i][k] = caras[i][k];
  const auto t = triangulosBase(*m);
  ASSERT_EQ(t.size(), 3u);
  // Worked normals: (2,0,0) x (0,3,0) = (0,0,6). Swapping the order flips it to -6. (0,0,5) x
  // (2,0,0) = (0,10,0). Each length is twice the triangle's area.
  const float normales[3][3] = {{0, 0, 6}, {0, 0, -6}, {0, 10, 0}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(t[i].normal[c], normales[i][c]) << i << c;
  // The mapping set for vertex 2 reaches the third corner of triangle 0.
  EXPECT_EQ(t[0].uv[2][0], 0.25f);
  EXPECT_EQ(t[0].uv[2][1], 0.75f);
  // Triangle 1 is {0, 2, 1}, so its second corner is vertex 2 at (0, 3, 0).
  EXPECT_EQ(t[1].p[1][1], 3.0f);
}

// cargarBase reads "extra/base.3ds" below the working directory.
struct EnCarpeta : ::testing::Test {
  std::string anterior, carpeta;
  // mkdtemp fills the XXXXXX with a unique name. The test then moves into that folder and creates
  // "extra" there, so cargarBase reads from a clean place.
  void SetUp() override {
    char buf[4096];
    anterior = ::getcwd(buf, sizeof buf);
    char plantilla[] = "/tmp/garnetbaseXXXXXX";
    carpeta = ::mkdtemp(plantilla);
    ASSERT_EQ(::chdir(carpeta.c_str()), 0);
    ::mkdir("extra", 0755);
  }
  // The test leaves the temporary folder before removing it.
  void TearDown() override {
    ASSERT_EQ(::chdir(anterior.c_str()), 0);
    std::system(("rm -rf '" + carpeta + "'").c_str());
  }
  // Writing replaces any earlier model file with exactly these bytes.
  void escribir(const std::string& bytes) {
    std::FILE* f = std::fopen("extra/base.3ds", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
};

// What went wrong with the model is said on standard error; standard output
// carries the game's own trace only.
struct Salidas {
  std::string salida, errores;
};

template <typename F>
Salidas capturar(F&& f) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  f();
  // Flushing stdout pushes buffered prints into the capture before it is read.
  std::fflush(stdout);
  Salidas s;
  s.salida = testing::internal::GetCapturedStdout();
  s.errores = testing::internal::GetCapturedStderr();
  return s;
}

TEST_F(EnCarpeta, AMissingOrEmptyModelLeavesNothingToDraw) {
  Salidas s = capturar([] { EXPECT_TRUE(cargarBase().empty()); });
  EXPECT_EQ(s.salida, "");
  EXPECT_EQ(s.errores, "ERROR: No se puede leer el modelo extra/base.3ds.\n");
  // The file now exists but holds no model, so the second message differs from the first.
  escribir("not a model");
  s = capturar([] { EXPECT_TRUE(cargarBase().empty()); });
  EXPECT_EQ(s.salida, "");
  EXPECT_EQ(s.errores, "ERROR: El modelo extra/base.3ds no tiene triangulos.\n");
}

#ifdef GARNET_HAS_3DS_WRITER
TEST_F(EnCarpeta, TheShippedBaseIsReadWholeAndATruncatedOneInPart) {
  ASSERT_TRUE(model3dswriter::writeLauncherBase3ds("extra/base.3ds"));
  std::vector<TrianguloBase> entera;
  Salidas s = capturar([&] { entera = cargarBase(); });
  EXPECT_EQ(s.salida + s.errores, "");
  // The whole file gives one triangle per face of the written mesh.
  EXPECT_EQ(entera.size(), model3dswriter::launcherBaseMesh().faces.size());
  // Scaled by 0.05 and turned -90 degrees about x at (4, 0, 0), it stands on
  // the floor and holds the waiting bubble at (4, -2, 0).
  float zmin = 1e9f, zmax = -1e9f;
  for (const auto& t : entera)
    for (const auto& p : t.p) zmin = std::min(zmin, p[2]), zmax = std::max(zmax, p[2]);
  EXPECT_NEAR(zmin * 0.05f, -3.3f, 1e-3);
  EXPECT_LT(zmax * 0.05f, -2.0f);  // below the bubble's centre

  std::string bytes;
  {
    std::FILE* f = std::fopen("extra/base.3ds", "rb");
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  // Only the first two thirds of the file is kept, cutting it inside its data.
  escribir(bytes.substr(0, bytes.size() * 2 / 3));
  std::vector<TrianguloBase> parte;
  s = capturar([&] { parte = cargarBase(); });
  // A cut file yields some triangles, never more than the whole one, along with a warning.
  EXPECT_LE(parte.size(), entera.size());
  EXPECT_FALSE(parte.empty());
  EXPECT_EQ(s.salida, "");
  EXPECT_EQ(s.errores,
            "AVISO: El modelo extra/base.3ds esta danado; se dibuja lo que se pudo leer.\n");
}
#endif

}  // namespace
}  // namespace garnet
