/*
 * Tests the level flow of Partida and the hit boxes of the menu and result buttons. Each Partida
 * test drives elegir and terminarRonda the way the menu and the result screen do, and checks the
 * level, the decision and the flags after each step.
 */
#include <gtest/gtest.h>

#include "Botones.h"
#include "Partida.h"

namespace garnet {
namespace {

// A win with decision 1 moves to the next level; a win on level 3, the last, with 0 wraps back to
// level 1.
TEST(Partida, LevelsGoOneTwoThreeAndBack) {
  Partida p;
  p.elegir(OPCION_NUEVA);
  EXPECT_EQ(p.archivoActual(), "nivel1.xml");
  for (int nivel : {1, 2}) {
    ASSERT_EQ(p.nivelActual, nivel);
    EXPECT_FALSE(p.ultimo());
    p.terminarRonda(true, 1);
    EXPECT_TRUE(p.finRonda);
    EXPECT_EQ(p.decision, 1);
  }
  EXPECT_EQ(p.archivoActual(), "nivel3.xml");
  EXPECT_TRUE(p.ultimo());
  p.terminarRonda(true, 0);
  EXPECT_EQ(p.nivelActual, 1);
}

// The editor's level is nivel0.xml and counts as the last, so one win leaves edited mode and
// resets to level 1.
TEST(Partida, TheEditorsLevelIsPlayedOnce) {
  Partida p;
  p.elegir(OPCION_EDITOR);
  EXPECT_TRUE(p.nivelEditado);
  EXPECT_EQ(p.archivoActual(), "nivel0.xml");
  EXPECT_TRUE(p.ultimo());
  p.terminarRonda(true, 0);
  EXPECT_FALSE(p.nivelEditado);
  EXPECT_EQ(p.nivelActual, 1);
}

// A loss after reaching level 2 resets to level 1 and sets the decision to 0, the menu.
TEST(Partida, ALossGoesBackToLevelOne) {
  Partida p;
  p.elegir(OPCION_NUEVA);
  p.terminarRonda(true, 1);
  p.terminarRonda(false, 0);
  EXPECT_EQ(p.nivelActual, 1);
  EXPECT_EQ(p.decision, 0);
}

// Leaving a result screen keeps the level that was reached, but choosing a new game from the menu
// starts again at 1.
TEST(Partida, ANewGameStartsAtLevelOneAfterALeftResultScreen) {
  Partida p;
  p.elegir(OPCION_NUEVA);
  p.terminarRonda(true, 0);  // won level 1, result screen left with q
  EXPECT_EQ(p.nivelActual, 2);
  p.elegir(OPCION_NUEVA);
  EXPECT_EQ(p.nivelActual, 1);
  p.elegir(OPCION_SALIR);
  EXPECT_TRUE(p.salir);
}

// Hover and click boxes differ from item to item: the editor's hover box is wider than its click
// box, and the quit item's click box is wider than its hover box. Both checks are therefore tested
// at the same points.
TEST(Botones, MenuHoverAndClickBoxes) {
  struct Caso {
    int x, y;
    bool nueva, editor, salir;
    int opcion;
  } casos[] = {
      {298, 98, true, false, false, OPCION_NUEVA},
      {519, 130, true, false, false, OPCION_NUEVA},
      {520, 120, false, false, false, 0},
      {297, 120, false, false, false, 0},
      {268, 158, false, true, false, OPCION_EDITOR},
      {459, 189, false, true, false, OPCION_EDITOR},
      {500, 170, false, true, false, 0},  // hover box is wider than the click box
      {300, 190, false, false, false, 0},
      {358, 202, false, false, true, OPCION_SALIR},
      {450, 220, false, false, false, OPCION_SALIR},  // click box wider than hover
      {400, 240, false, false, false, 0},
      {400, 150, false, false, false, 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(sobreItemMenu(ITEM_NUEVA, c.x, c.y), c.nueva) << c.x << "," << c.y;
    EXPECT_EQ(sobreItemMenu(ITEM_EDITOR, c.x, c.y), c.editor) << c.x << "," << c.y;
    EXPECT_EQ(sobreItemMenu(ITEM_SALIR, c.x, c.y), c.salir) << c.x << "," << c.y;
    EXPECT_EQ(opcionMenu(c.x, c.y), c.opcion) << c.x << "," << c.y;
  }
}

// The result button's box spans (98, 498) to (300, 560), with both corners included.
TEST(Botones, ResultButtonBox) {
  EXPECT_TRUE(sobreBotonFinal(98, 498));
  EXPECT_TRUE(sobreBotonFinal(300, 560));
  EXPECT_FALSE(sobreBotonFinal(97, 520));
  EXPECT_FALSE(sobreBotonFinal(200, 561));
  EXPECT_FALSE(sobreBotonFinal(400, 300));
}

}  // namespace
}  // namespace garnet
