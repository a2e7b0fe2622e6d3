/*
 * Tests that the OBJ reader gives each group its library's material, or the default grey when
 * there is none. A one-triangle model is written to a temporary folder, with and without a
 * material library. It is built only when COBALT_CON_MODELOS is defined.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "cargar3D.h"

namespace {

#ifdef COBALT_CON_MODELOS
// An untextured model draws each group with its library's material, and
// with the reader's default grey when it names no library at all.
TEST(Modelo, AGroupWithoutALibraryGetsTheDefaultMaterial) {
  // mkdtemp fills in the XXXXXX and creates the folder, which the rm -rf at the end removes.
  char t[] = "/tmp/cobaltobjXXXXXX";
  const std::string dir = ::mkdtemp(t);
  const std::string triangulo = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n";
  std::ofstream(dir + "/sin.obj") << triangulo;
  std::ofstream(dir + "/con.obj") << "mtllib con.mtl\nusemtl azul\n" << triangulo;
  // Ns 0.5 comes back as shininess 64, so the reader scales Ns by 128.
  std::ofstream(dir + "/con.mtl") << "newmtl azul\nKd 0 0 1\nKa 0 0 0.5\nKs 1 1 1\nNs 0.5\n";

  GLMmodel* sin = glmReadOBJ((dir + "/sin.obj").c_str());
  ASSERT_NE(nullptr, sin);
  // *sin->groups is the model's first group, the only one that holds the face.
  const GLMmaterial d = materialDeGrupo(*sin, *sin->groups);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(0.8f, d.diffuse[k]);
    EXPECT_FLOAT_EQ(0.2f, d.ambient[k]);
    EXPECT_FLOAT_EQ(0.0f, d.specular[k]);
  }
  EXPECT_FLOAT_EQ(1.0f, d.diffuse[3]);
  EXPECT_FLOAT_EQ(65.0f, d.shininess);

  GLMmodel* con = glmReadOBJ((dir + "/con.obj").c_str());
  ASSERT_NE(nullptr, con);
  const GLMmaterial a = materialDeGrupo(*con, *con->groups);
  EXPECT_FLOAT_EQ(0.0f, a.diffuse[0]);
  EXPECT_FLOAT_EQ(1.0f, a.diffuse[2]);
  EXPECT_FLOAT_EQ(0.5f, a.ambient[2]);
  EXPECT_FLOAT_EQ(64.0f, a.shininess);

  glmDelete(sin);
  glmDelete(con);
  std::system(("rm -rf '" + dir + "'").c_str());
}
#endif

}  // namespace
