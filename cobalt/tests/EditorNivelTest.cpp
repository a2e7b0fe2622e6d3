#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "EditorNivel.h"
#include "Tablero.h"

namespace {

TEST(EditorHits, PaletteAreasAreInclusive) {
  EditorNivel e;
  struct {
    int x, y;
    int color;  // -1: no palette bubble
  } casos[] = {
      {859, 296, 0}, {901, 336, 0}, {880, 341, 2}, {880, 380, 2}, {880, 383, 1},
      {880, 423, 1}, {880, 426, 3}, {880, 466, 3}, {880, 469, 4}, {880, 511, 4},
      {858, 300, -1}, {902, 300, -1}, {880, 295, -1}, {880, 338, -1}, {880, 512, -1},
  };
  for (auto c : casos) {
    int hit = -1;
    for (Burbuja* p : e.paleta)
      if (clickeandoBurbuja(p, c.x, c.y)) hit = p->color;
    EXPECT_EQ(c.color, hit) << c.x << "," << c.y;
  }
}

TEST(EditorHits, CellUnderThePointer) {
  struct {
    int x, y, i, j;
  } casos[] = {
      {486, 162, 0, 0}, {486 + 21, 162, 0, 0}, {486 + 44 * 7, 162, 0, 7},
      {508, 200, 1, 0}, {508 + 44 * 6, 200, 1, 6},
      {508 + 44 * 7, 200, -1, -1},  // odd-row column 7 cannot be used
      {486 + 22, 162, -1, -1},       // exactly 22 px is out of reach
      {486, 162 + 38 * 6, 6, 0}, {486, 162 + 38 * 7, -1, -1}, {10, 10, -1, -1},
  };
  for (auto c : casos) {
    int i, j;
    EditorNivel::getIJBurbujaSeleccionada(c.x, c.y, i, j);
    EXPECT_EQ(c.i, i) << c.x << "," << c.y;
    EXPECT_EQ(c.j, j) << c.x << "," << c.y;
  }
}

TEST(EditorPaint, LeftPaintsWithTheSelectedColourRightErases) {
  EditorNivel e;
  e.mouseInput(880, 400, true);  // blue
  e.mouseInput(486 + 44, 162, true);
  EXPECT_EQ(AZUL, e.matriz[0][1]->color);
  e.mouseInput(486 + 44, 162, false);
  EXPECT_EQ(BLANCO, e.matriz[0][1]->color);
  e.mouseInput(508 + 44 * 7, 200, true);  // the unusable cell: nothing happens
  EXPECT_EQ(nullptr, e.matriz[1][7]);
}

TEST(EditorValidity, EveryBubbleMustHangFromRow0) {
  struct {
    const char* nombre;
    std::vector<std::string> grilla;
    bool valido;
  } casos[] = {
      {"empty", {}, false},
      {"row 1 alone", {"........", "..R....."}, false},
      {"row 1 hanging from row 0", {"..A.....", "..R....."}, true},
      {"chain down", {"A.......", "A.......", "A......."}, true},
      {"one loose among many", {"AAAA....", "A.......", "........", "......R."}, false},
  };
  for (const auto& c : casos) {
    Jugador* j = jugadorDesde(c.grilla);
    EXPECT_EQ(c.valido, EditorNivel::nivelValido(j->matriz)) << c.nombre;
    delete j;
  }
}

using EditorSave = CarpetaDeNiveles;

TEST_F(EditorSave, InvalidLevelIsRefusedAndTheFileUntouched) {
  std::ofstream("niveles/nuevo.xml") << "viejo";
  EditorNivel e;
  e.saveLvl(1000);
  EXPECT_STREQ("Nivel invalido!", e.mensajeVisible(1000));
  EXPECT_EQ(255, r);
  EXPECT_EQ(0, g);
  EXPECT_EQ("viejo", leer("niveles/nuevo.xml"));
  e.mouseInput(486, 162 + 38, true);  // row 1 alone
  e.saveLvl(2000);
  EXPECT_STREQ("Nivel invalido!", e.mensajeVisible(2000));
  EXPECT_EQ("viejo", leer("niveles/nuevo.xml"));
}

TEST_F(EditorSave, ValidLevelIsWrittenAndPlaysTheSameBoard) {
  EditorNivel e;
  e.mouseInput(880, 450, true);  // yellow
  e.mouseInput(486, 162, true);
  e.mouseInput(508, 200, true);
  e.saveLvl(5000);
  EXPECT_STREQ("Nivel guardado!", e.mensajeVisible(5000));
  EXPECT_EQ(nullptr, e.mensajeVisible(6500));
  XMLManager m;
  Nivel* n = m.GameFromXML("Niveles/nuevo.xml", false);
  ASSERT_NE(nullptr, n);
  EXPECT_EQ((std::vector<std::string>{"Y.......", "Y.......", "........"}), dibujo(n->jugador1, 3));
  delete n;
}

TEST_F(EditorSave, AFailedWriteShowsARedMessageNotSuccess) {
  ::mkdir("niveles/nuevo.xml", 0755);
  ::mkdir("niveles/nuevo.xml/x", 0755);
  EditorNivel e;
  e.mouseInput(486, 162, true);
  // The reason goes to standard error only.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  e.saveLvl(100);
  std::fflush(stdout);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("nuevo.xml"));
  EXPECT_STREQ("Error al guardar!", e.mensajeVisible(100));
  EXPECT_EQ(255, r);
}

}  // namespace
