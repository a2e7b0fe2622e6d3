/*
 * Tests the level editor in the original screen's pixel coordinates. They cover hit areas for the
 * palette bubbles, the grid cells and the menu's editor text. Another test projects each drawn
 * cell and palette bubble through the scene's camera, then back through pantalla::escenaAOriginal,
 * to check that a click lands on what is drawn. The rest cover painting and erasing, the rule that
 * bubbles hang from row 0, and saving. The save tests run in the CarpetaDeNiveles fixture and read
 * back the written file and the timed message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "EditorNivel.h"
#include "Menu.h"
#include "PantallaOriginal.h"
#include "Tablero.h"

namespace {

// Points one pixel past an edge hit nothing: x 858 and 902, y 295 and 512, and y 338 between the
// first two bubbles. The edge pixels themselves hit.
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

// Row 0 starts at (486, 162), cells are 44 px apart across and 38 px down, and odd rows start 22
// px further right at 508. A point 21 px off in x still hits, 22 px misses, and row 7 at 162 + 38
// * 7 is outside the grid.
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

// Where the scene puts a point of the editor's plane z = 0 in the 1240 x 700
// window: 45 degrees of view, the window's aspect, the camera 40 units back
// and 1 unit down (the editor's camera), top-left pixel origin.
void enVentana(float wx, float wy, int& x, int& y) {
  // f is the projection scale for a 45 degree field of view: the cotangent of half of it, about
  // 2.414.
  const float f = 1 / std::tan(22.5f * 3.14159265f / 180), aspecto = 1240.0f / 700;
  const float X = wx, Y = wy + 1, Z = -40;
  // Perspective divide by the camera distance of 40, with x also divided by the aspect ratio.
  const float nx = f / aspecto * X / -Z, ny = f * Y / -Z;
  // Device range -1..1 to pixels. y is flipped because pixel rows grow downward, so world (0, -1)
  // lands at (620, 350).
  x = static_cast<int>(std::lround((nx + 1) / 2 * 1240));
  y = static_cast<int>(std::lround((1 - (ny + 1) / 2) * 700));
}

TEST(EditorHits, AClickOnADrawnBubbleHitsIt) {
  EditorNivel e;
  // The grid is drawn moved by (-7, alto / 2 - 2); the palette where it is.
  for (int i = 0; i < e.filas - e.filasReservadas; ++i) {
    for (int j = 0; j < e.columnas; ++j) {
      if (!e.matriz[i][j]) continue;
      int x, y, xo, yo, fi, co;
      enVentana(Jugador::celdaX(i, j) - 7, Jugador::celdaY(i) + e.alto / 2 - 2, x, y);
      // Window pixels go to the original screen's pixels, the ones the hit tests use.
      pantalla::escenaAOriginal(x, y, xo, yo);
      EditorNivel::getIJBurbujaSeleccionada(xo, yo, fi, co);
      EXPECT_EQ(i, fi) << "cell " << i << "," << j << " drawn at " << x << "," << y;
      EXPECT_EQ(j, co) << "cell " << i << "," << j << " drawn at " << x << "," << y;
    }
  }
  // Palette bubbles are drawn unshifted, so their own x and y go straight into the projection.
  for (Burbuja* p : e.paleta) {
    int x, y, xo, yo;
    enVentana(p->x, p->y, x, y);
    pantalla::escenaAOriginal(x, y, xo, yo);
    EXPECT_TRUE(clickeandoBurbuja(p, xo, yo)) << "colour " << p->color << " drawn at " << x << "," << y;
  }
}

TEST(EditorHits, TheMenuTextIsWhereItIsClicked) {
  // "Editor de niveles" is drawn from (1000, 50) up from the bottom left:
  // its letters span about y 632..652 in the window.
  struct {
    int x, y;
    bool dentro;
  } casos[] = {{1005, 640, true}, {1220, 650, true}, {1100, 600, false}, {900, 645, false}};
  // The cases sit inside the text's band and just outside it, below it and to its left.
  for (auto c : casos) {
    EXPECT_EQ(c.dentro, MENU::clicEnEditor(c.x, c.y)) << c.x << "," << c.y;
  }
}

TEST(EditorPaint, LeftPaintsWithTheSelectedColourRightErases) {
  EditorNivel e;
  // (880, 400) lies in the second palette area of the table above.
  e.mouseInput(880, 400, true);  // blue
  e.mouseInput(486 + 44, 162, true);
  EXPECT_EQ(AZUL, e.matriz[0][1]->color);
  e.mouseInput(486 + 44, 162, false);
  // Erasing leaves a BLANCO bubble in the cell, not an empty pointer.
  EXPECT_EQ(BLANCO, e.matriz[0][1]->color);
  e.mouseInput(508 + 44 * 7, 200, true);  // the unusable cell: nothing happens
  EXPECT_EQ(nullptr, e.matriz[1][7]);
}

// A grid is valid only if it is non-empty and each bubble connects to row 0. A single loose bubble
// makes the whole grid invalid.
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
    // Each case builds its own Jugador from text rows and deletes it after the check.
    Jugador* j = jugadorDesde(c.grilla);
    EXPECT_EQ(c.valido, EditorNivel::nivelValido(j->matriz)) << c.nombre;
    delete j;
  }
}

using EditorSave = CarpetaDeNiveles;

TEST_F(EditorSave, InvalidLevelIsRefusedAndTheFileUntouched) {
  // The target is seeded with "viejo", so a refused save can be seen to leave it unchanged.
  std::ofstream("niveles/nuevo.xml") << "viejo";
  EditorNivel e;
  // The argument is the current time in ms; mensajeVisible asks for the message shown at a given
  // time.
  e.saveLvl(1000);
  EXPECT_STREQ("Nivel invalido!", e.mensajeVisible(1000));
  EXPECT_EQ(255, r);
  EXPECT_EQ(0, g);
  EXPECT_EQ("viejo", leer("niveles/nuevo.xml"));
  // (486, 200) paints row 1, column 0, and nothing hangs above it in row 0.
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
  // A message shown at 5000 is gone by 6500, so it lasts under 1500 ms.
  EXPECT_EQ(nullptr, e.mensajeVisible(6500));
  XMLManager m;
  Nivel* n = m.GameFromXML("Niveles/nuevo.xml", false);
  ASSERT_NE(nullptr, n);
  // (486, 162) is cell (0, 0) and (508, 200) is cell (1, 0); both come back yellow, and row 2
  // stays empty.
  EXPECT_EQ((std::vector<std::string>{"Y.......", "Y.......", "........"}), dibujo(n->jugador1, 3));
  delete n;
}

TEST_F(EditorSave, AFailedWriteShowsARedMessageNotSuccess) {
  ::mkdir("niveles/nuevo.xml", 0755);
  ::mkdir("niveles/nuevo.xml/x", 0755);
  EditorNivel e;
  // One bubble in row 0 makes the level valid, so the save gets as far as writing.
  e.mouseInput(486, 162, true);
  // The reason goes to standard error only.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // A directory standing at the file's path makes the write fail.
  e.saveLvl(100);
  // Flushed so the stdout capture holds everything written before it is read.
  std::fflush(stdout);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  // The error text names the file.
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("nuevo.xml"));
  EXPECT_STREQ("Error al guardar!", e.mensajeVisible(100));
  EXPECT_EQ(255, r);
}

}  // namespace
