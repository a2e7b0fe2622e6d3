/*
 * Tests the menu's two cursors, its bouncing decoration bubbles and the end screen's two-player
 * verdict lines. Each test builds a fresh object and drives it only through its public calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "FinPartida.h"
#include "Menu.h"

namespace {

// GetCantJug is false on the first row and true on the second, and either move toggles it.
TEST(Menu, PlayerCursorTogglesBetweenItsTwoRows) {
  MENU m;
  EXPECT_FALSE(m.GetCantJug());
  m.MoveCursorDown();
  EXPECT_TRUE(m.GetCantJug());
  m.MoveCursorDown();
  EXPECT_FALSE(m.GetCantJug());
  m.MoveCursorUp();
  EXPECT_TRUE(m.GetCantJug());
}

// The difficulty cursor cycles over four paths: three levels and the editor's file. Moving left
// from the first wraps to the last.
TEST(Menu, DifficultyCursorWrapsBothWays) {
  MENU m;
  EXPECT_STREQ("niveles/Nivel1.xml", m.GetDificultad());
  m.MoveSecondaryCursor("izq");
  EXPECT_STREQ("Niveles/nuevo.xml", m.GetDificultad());
  m.MoveSecondaryCursor("der");
  EXPECT_STREQ("niveles/Nivel1.xml", m.GetDificultad());
  const char* esperados[] = {"niveles/Nivel2.xml", "niveles/Nivel3.xml", "Niveles/nuevo.xml",
                             "niveles/Nivel1.xml"};
  for (const char* e : esperados) {
    m.MoveSecondaryCursor("der");
    EXPECT_STREQ(e, m.GetDificultad());
  }
}

TEST(Menu, DecorationsBounceInsideTheirBox) {
  MENU m;
  EXPECT_EQ(15, m.decorados->cantidad());
  // 2000 frames of 16 ms, then every one of the 15 decorations must keep its edges inside the box:
  // bottom −20, left −40.
  for (int k = 0; k < 2000; ++k) m.actualizar(16);
  for (auto* n = m.decorados->primero(); n; n = n->siguiente) {
    Burbuja* b = n->burbuja;
    EXPECT_GE(b->y - b->radio, -20.0f - 1e-3f);
    EXPECT_GE(b->x - b->radio, -40.0f - 1e-3f);
    EXPECT_LE(b->x - b->radio, 41.0f);
  }
}

TEST(EndScreen, TwoPlayerVerdicts) {
  struct {
    bool gano1, gano2;
    int p1, p2;
    std::vector<std::string> esperado;
  } casos[] = {
      {false, true, 10, 0, {"Gana jugador 2 !"}},
      {true, false, 0, 10, {"Gana jugador 1 !"}},
      {true, true, 12, 8, {"Gana jugador 1 !"}},
      {true, true, 8, 12, {"Gana jugador 2 !"}},
      {true, true, 8, 8, {"Empate !!"}},
      {false, false, 8, 8, {"Gana jugador 2 !", "Gana jugador 1 !"}},
  };
  // If only one player won, that player is named. If both won, the higher score wins and equal
  // scores tie. If neither won, both lines come back, player 2 first.
  for (const auto& c : casos) {
    FinPartida f(0, 0, false);
    f.setGano1(c.gano1);
    f.setGano2(c.gano2);
    f.setPuntaje1(c.p1);
    f.setPuntaje2(c.p2);
    EXPECT_EQ(c.esperado, f.veredictosDosJugadores());
  }
}

}  // namespace
