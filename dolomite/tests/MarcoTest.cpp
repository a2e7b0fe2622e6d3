// The frame model: the reader in this edition's mode (the fixed name
// "marco2.obj", a missing material named on standard output, an unknown
// statement named before the exit), the triangles the scene compiles, and
// the model and picture the asset generator makes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ModeloMarco.h"

namespace dolomite {
namespace {

// Runs with the working directory in a fixture folder, as the game runs in
// its runtime folder.
class Marco : public ::testing::Test {
 protected:
  void SetUp() override {
    char buf[4096];
    ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
    cwd_ = buf;
  }
  void TearDown() override {
    EXPECT_EQ(chdir(cwd_.c_str()), 0);
    glmSetOptions(0);
  }
  void en(const std::string& dir) { ASSERT_EQ(chdir(dir.c_str()), 0) << dir; }
  std::string cwd_;
};

TEST_F(Marco, MissingMaterialIsNamedOnStandardOutputAndIsMaterialZero) {
  en(DOLOMITE_FIXTURES "/marco/falta-material");
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  GLMmodel* m = leerMarco();
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(out, "glmFindMaterial():  can't find material \"ladrillo_viejo\".\n");
  EXPECT_EQ(err, "");

  // The group declared last is drawn, with its material ("ladrillo",
  // found on the second usemtl), its normals and texture coordinates; its
  // square is a fan of two triangles.
  const GeometriaMarco g = geometriaMarco(*m);
  ASSERT_EQ(g.corners.size(), 6u);
  EXPECT_TRUE(g.hasNormals && g.hasTexcoords && g.hasMaterials);
  EXPECT_FLOAT_EQ(g.material.diffuse[0], 0.9f);
  EXPECT_FLOAT_EQ(g.material.ambient[2], 0.1f);
  EXPECT_FLOAT_EQ(g.material.shininess, 64);
  const float want[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(g.corners[c].vertex[0], want[c][0]) << c;
    EXPECT_EQ(g.corners[c].vertex[1], want[c][1]) << c;
    EXPECT_EQ(g.corners[c].texcoord[0], want[c][0]) << c;
    EXPECT_EQ(g.corners[c].normal[2], 1) << c;
  }
  glmDelete(m);
}

using MarcoDeathTest = Marco;

TEST_F(MarcoDeathTest, UnknownStatementIsNamedBeforeTheExit) {
  en(DOLOMITE_FIXTURES "/marco/desconocido");
  EXPECT_EXIT(leerMarco(), ::testing::ExitedWithCode(1),
              ::testing::Eq("glmFirstPass(): Unknown token \"vx\".\n"));
}

TEST_F(MarcoDeathTest, MissingModelOrLibraryEndsTheProgram) {
  en(DOLOMITE_FIXTURES "/marco");  // no marco2.obj here
  EXPECT_EXIT(leerMarco(), ::testing::ExitedWithCode(1),
              ::testing::Eq("glmReadOBJ() failed: can't open data file \"marco2.obj\".\n"));
  en("sin-mtl");
  EXPECT_EXIT(leerMarco(), ::testing::ExitedWithCode(1),
              ::testing::Eq("glmReadMTL() failed: can't open material file \"ladrillos.mtl\".\n"));
}

// What the asset generator wrote into the runtime folder.
TEST_F(Marco, GeneratedFrameStandsAroundTheBoardNotOnIt) {
  en(DOLOMITE_RUN);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  GLMmodel* m = leerMarco();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_NE(m, nullptr);
  const GeometriaMarco g = geometriaMarco(*m);
  EXPECT_TRUE(g.hasNormals && g.hasTexcoords && g.hasMaterials);
  EXPECT_EQ(g.corners.size(), size_t(3) * m->numtriangles) << "every triangle in the drawn group";
  EXPECT_GT(g.material.diffuse[0], 0.5f);
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  for (size_t t = 0; t < g.corners.size(); t += 3) {
    // The model is drawn one unit down: the board (walls at x = -1.5 and
    // 1.5, bar at y = 2, arrow down to y = -1.8) is x in (-1.5, 1.5), y in
    // (-0.8, 3) here. No triangle may reach into it.
    float tlo[3] = {1e9f, 1e9f, 1e9f}, thi[3] = {-1e9f, -1e9f, -1e9f};
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < 3; ++j) {
        tlo[j] = std::min(tlo[j], g.corners[t + c].vertex[j]);
        thi[j] = std::max(thi[j], g.corners[t + c].vertex[j]);
        lo[j] = std::min(lo[j], tlo[j]);
        hi[j] = std::max(hi[j], thi[j]);
      }
    const bool inBoard = tlo[0] < 1.5f - 1e-4f && thi[0] > -1.5f + 1e-4f && tlo[1] < 3 - 1e-4f &&
                         thi[1] > -0.8f + 1e-4f;
    EXPECT_FALSE(inBoard) << "triangle " << t / 3 << " reaches into the board";
    // Nothing in front of the magazine's balls (z 0.5, radius 0.15).
    EXPECT_LT(thi[2], 0.35f);
  }
  // It frames the whole board: pillars from below the floor line to the bar
  // and an arch over it.
  EXPECT_LT(lo[0], -1.9f);
  EXPECT_GT(hi[0], 1.9f);
  EXPECT_LT(lo[1], -1.0f);
  EXPECT_GT(hi[1], 3.3f);
  glmDelete(m);

  // The brick picture: a 256 x 256 RGB PNG.
  std::ifstream png("ladrillo.png", std::ios::binary);
  unsigned char h[26] = {};
  ASSERT_TRUE(png.read(reinterpret_cast<char*>(h), sizeof h));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h) + 1, 3), "PNG");
  EXPECT_EQ((h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19], 256);
  EXPECT_EQ((h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23], 256);
  EXPECT_EQ(h[25], 2) << "colour type RGB";
}

}  // namespace
}  // namespace dolomite
