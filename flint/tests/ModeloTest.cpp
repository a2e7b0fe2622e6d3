// The cannon model's reader, and the model the asset generator makes.
#include <algorithm>
#include <string>
#include <vector>

#include "Entorno.h"
#include "WinPath.h"
#include "modeloCanion.h"

namespace {

struct Modelo {
  const char* nombre;
  std::string texto;
  int vertices, caras;
  const char* aviso;  // part of the problem told, "" for none
};

TEST(ModeloCanion, Reader) {
  const std::string cuadro = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
  const Modelo casos[] = {
      {"a quad", cuadro + "f 1 2 3 4\n", 4, 1, ""},
      {"other lines are ignored", "# cannon\no barrel\n" + cuadro + "vn 0 0 1\nvt 0 0\nusemtl x\nf 1 2 3 4\n", 4, 1, ""},
      {"Windows line ends", "v 0 0 0\r\nv 1 0 0\r\nv 1 1 0\r\nv 0 1 0\r\nf 1 2 3 4\r\n", 4, 1, ""},
      {"v/t/n corners give their vertex", cuadro + "f 1/1/1 2/2/1 3/3/1 4/4/1\n", 4, 1, ""},
      {"the fourth index is rounded", cuadro + "f 1 2 3 3.6\n", 4, 1, ""},
      {"a triangle is left out", cuadro + "f 1 2 3\nf 1 2 3 4\n", 4, 1, "no es un cuadrilatero"},
      {"an index past the vertices", cuadro + "f 1 2 3 5\nf 4 3 2 1\n", 4, 1, "no existe"},
      {"index 0 and negative indices", cuadro + "f 0 1 2 3\nf -1 -2 -3 -4\n", 4, 0, "no existe"},
      {"a face before its vertices counts them all", "f 1 2 3 4\n" + cuadro, 4, 1, ""},
      {"a huge index", cuadro + "f 1 2 3 99999999999999999999\n", 4, 0, "no es un cuadrilatero"},
      {"a short vertex line reads zeros", "v 1\n" + cuadro.substr(8) + "f 1 2 3 4\n", 4, 1, ""},
      {"empty", "", 0, 0, ""},
  };
  for (const Modelo& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<vector3D> vs;
    std::vector<caras3d> cs;
    std::string aviso;
    leerModelo(c.texto, vs, cs, aviso);
    EXPECT_EQ(c.vertices, static_cast<int>(vs.size()));
    EXPECT_EQ(c.caras, static_cast<int>(cs.size()));
    if (*c.aviso)
      EXPECT_NE(std::string::npos, aviso.find(c.aviso)) << aviso;
    else
      EXPECT_EQ("", aviso);
  }
  std::vector<vector3D> vs;
  std::vector<caras3d> cs;
  std::string aviso;
  leerModelo(cuadro + "f 1 2 3 3.6\n", vs, cs, aviso);
  ASSERT_EQ(1u, cs.size());
  EXPECT_EQ(4, cs[0].d);
  EXPECT_FLOAT_EQ(1, vs[2].y);
}

using Canion = Entorno;

TEST_F(Canion, MissingModelLeavesItEmptyAndSaysSo) {
  vertices.assign(3, vector3D{});
  ::testing::internal::CaptureStderr();
  cargarOjb();
  EXPECT_NE("", ::testing::internal::GetCapturedStderr());
  EXPECT_TRUE(vertices.empty());
  EXPECT_TRUE(caras.empty());
}

TEST_F(Canion, OpenedUnderItsLatinOneNameOrItsUtf8Spelling) {
  const std::string cuadro = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
  escribir("ca\xF1on.obj", cuadro);
  cargarOjb();
  EXPECT_EQ(1u, caras.size());
  std::remove("ca\xF1on.obj");
  escribir("ca\xC3\xB1on.obj", cuadro + "f 4 3 2 1\n");
  cargarOjb();
  EXPECT_EQ(2u, caras.size());
}

// The generated cannon: quads of existing vertices only, the barrel along +y
// from the pivot at (0, 0.1), small beside the board, and seen whole.
TEST(ModeloCanion, GeneratedModel) {
  std::string texto, aviso;
  ASSERT_TRUE(winpath::readAll(std::string(FLINT_RUN) + "/ca\xF1on.obj", texto));
  std::vector<vector3D> vs;
  std::vector<caras3d> cs;
  leerModelo(texto, vs, cs, aviso);
  EXPECT_EQ("", aviso);
  EXPECT_GT(cs.size(), 100u);
  float minX = 1, maxX = -1, minY = 1, maxY = -1;
  for (const vector3D& v : vs) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  EXPECT_NEAR(-maxX, minX, 1e-4);  // symmetric about the barrel
  EXPECT_GT(maxY, 0.3f);           // the barrel reaches above the pivot
  EXPECT_LT(maxY, 0.45f);
  EXPECT_GT(minY, -0.05f);
  EXPECT_LT(maxX, 0.2f);

  // Drawn where the game puts it (a smaller z is nearer), the whole cannon
  // lies in front of the board's face (z = radioBola), or the depth test
  // hides it there, and behind the next ball's centre (z = -0.1), which
  // shows the next colour over the breech.
  float cerca = 1, lejos = -1;
  for (const vector3D& v : vs) {
    const float z = puntoDibujado(v).z;
    cerca = std::min(cerca, z), lejos = std::max(lejos, z);
  }
  EXPECT_LT(lejos, radioBola - 0.002f);
  EXPECT_GT(cerca, -0.1f);
}

}  // namespace
