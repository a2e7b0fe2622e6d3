// The hexagonal board: geometry, neighbours, where a landing ball goes, the
// burst of a group, the drop of what no longer hangs, the trim, and the
// lose and win tests.
#include <gtest/gtest.h>

#include "Tablero.h"

namespace dolomite {
namespace {

TEST(Tablero, CellsSitInShiftedRowsUnderTheBar) {
  struct Case {
    int k, i;
    float x, y;
  } cases[] = {
      {0, 0, -1.35f, 1.85f}, {0, 9, 1.35f, 1.85f},      // even rows: 10 cells wall to wall
      {1, 0, -1.2f, 1.5902f}, {1, 8, 1.2f, 1.5902f},    // odd rows: 9, one radius to the right
      {2, 4, -0.15f, 1.3304f}, {13, 4, 0.0f, -1.5275f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.k << "," << c.i);
    const Vector3 p = TechoH::centreOf(c.k, c.i);
    EXPECT_NEAR(p.x, c.x, 1e-4);
    EXPECT_NEAR(p.y, c.y, 1e-4);
    EXPECT_EQ(p.z, 0);
  }
  EXPECT_EQ(TechoH::cellsInRow(0), 10);
  EXPECT_EQ(TechoH::cellsInRow(1), 9);
  EXPECT_NEAR(TechoH::RADIO, 0.15f, 1e-7);
  EXPECT_NEAR(TechoH::TAMANO, 0.1732051f, 1e-6);
  // Touching cells are two radii apart, also across rows.
  EXPECT_NEAR(distancia(TechoH::centreOf(0, 4), TechoH::centreOf(1, 4)), 0.3f, 1e-5);
  EXPECT_NEAR(distancia(TechoH::centreOf(1, 4), TechoH::centreOf(2, 5)), 0.3f, 1e-5);
}

TEST(Tablero, NeighboursInSearchOrderOnEvenAndOddRows) {
  auto str = [](std::array<Posicion, 6> n) {
    std::string s;
    for (const Posicion& p : n) s += "(" + std::to_string(p.fila) + "," + std::to_string(p.columna) + ")";
    return s;
  };
  // Below and above at b, the sides, then above and below at i; b is i - 1
  // on even rows and i + 1 on odd ones.
  EXPECT_EQ(str(TechoH::neighbours(2, 4)), "(3,3)(1,3)(2,3)(2,5)(1,4)(3,4)");
  EXPECT_EQ(str(TechoH::neighbours(1, 4)), "(2,5)(0,5)(1,3)(1,5)(0,4)(2,4)");
  EXPECT_EQ(str(TechoH::neighbours(0, 0)), "(1,-1)(-1,-1)(0,-1)(0,1)(-1,0)(1,0)");
  // Every neighbour is a cell that touches.
  for (int k : {2, 3})
    for (const Posicion& p : TechoH::neighbours(k, 4))
      EXPECT_NEAR(distancia(TechoH::centreOf(k, 4), TechoH::centreOf(p.fila, p.columna)), 0.3f, 1e-5);
}

TEST(Tablero, LandingBallTakesTheNearestEmptyCell) {
  auto l = nivel({"rgbwkrgbwk"});
  // Just under (0, 4) and (0, 5), a little to the right: the row added below
  // has (1, 4) right there.
  EXPECT_EQ(aterrizar(*l, colores::AMARILLO, {0.01f, 1.6f, 0}), (Posicion{1, 4}));
  // Beside (1, 4), nearer to (1, 5).
  EXPECT_EQ(aterrizar(*l, colores::AMARILLO, {0.25f, 1.62f, 0}), (Posicion{1, 5}));
  // A point exactly as far from two empty cells (to the last bit): the
  // earlier cell wins the tie; a hair nearer the later one, that one wins.
  int i = 0;
  Vector3 tie;
  for (; i < 7; ++i) {
    tie = (TechoH::centreOf(1, i) + TechoH::centreOf(1, i + 1)) * 0.5f;
    if (distancia(tie, TechoH::centreOf(1, i)) == distancia(tie, TechoH::centreOf(1, i + 1))) break;
  }
  ASSERT_LT(i, 3) << "no exact tie among (1, 0) to (1, 3)";
  auto otro = nivel({"rgbwkrgbwk"});
  EXPECT_EQ(aterrizar(*l, colores::AMARILLO, tie), (Posicion{1, i}));
  EXPECT_EQ(aterrizar(*otro, colores::AMARILLO, tie + Vector3{0.001f, 0, 0}), (Posicion{1, i + 1}));
  // The landed ball sits on the centre.
  auto* bola = static_cast<Bola*>(l->board.cell(1, i).occupant.get());
  ASSERT_NE(bola, nullptr);
  EXPECT_EQ(bola->position.x, TechoH::centreOf(1, i).x);
  EXPECT_EQ(bola->position.y, TechoH::centreOf(1, i).y);
}

TEST(Tablero, ThreeOfAColourBurstTwoDoNot) {
  auto l = nivel({"rr.......g", "........y"});
  aterrizar(*l, colores::VERDE, TechoH::centreOf(0, 8));
  EXPECT_EQ(l->points, 0);  // two greens stay
  EXPECT_EQ(dibujo(*l), "rr......gg\n........y");
  aterrizar(*l, colores::ROJO, TechoH::centreOf(0, 2));
  EXPECT_EQ(l->points, 60);
  EXPECT_EQ(dibujo(*l), "........gg\n........y");
  EXPECT_EQ(l->falling.count(), 0);
}

TEST(Tablero, GroupCountsThroughEveryNeighbourAndBurstsWhole) {
  // A chain of blues winding over three rows, touching a red it leaves.
  auto l = nivel({"kbkk......", "kbbk.....", "kkbkk....."});
  aterrizar(*l, colores::AZUL, TechoH::centreOf(3, 2));
  EXPECT_EQ(l->points, 5 * 20);
  EXPECT_EQ(dibujo(*l), "k.kk......\nk..k.....\nkk.kk.....");
}

TEST(Tablero, BallsLeftHangingFromNothingDrop) {
  // The yellow pair hangs from row 0 only through the red pair.
  auto l = nivel({"rr.......k", "r.......k", ".yy......."});
  // (1, 1) joins the reds: four burst, the yellows lose their hold.
  aterrizar(*l, colores::ROJO, TechoH::centreOf(1, 1));
  EXPECT_EQ(l->points, 4 * 20 + 2 * 50);
  EXPECT_EQ(dibujo(*l), ".........k\n........k");
  EXPECT_EQ(l->falling.count(), 2);
  for (int i = 0; i < l->falling.count(); ++i) {
    auto* b = static_cast<Bola*>(l->falling.slot(i).get());
    EXPECT_EQ(b->colour(), colores::AMARILLO);
    EXPECT_EQ(b->velocity.y, -VELOCIDAD_CAIDA);
  }
  // They fall until they are below the floor line, then leave.
  l->falling.advance(400);  // 3 units
  l->falling.interact();
  EXPECT_EQ(l->falling.count(), 0);
}

TEST(Tablero, DropsBeyondTheFallingListAreScoredButNotKept) {
  // 67 balls hanging from one red in row 0: a 3-red burst cuts them all.
  std::initializer_list<const char*> filas = {"r.........", "r........", "wywywywywy",
                                              "ywywywywy", "wywywywywy", "ywywywywy",
                                              "wywywywywy", "ywywywywy", "wywywywywy"};
  auto l = nivel(filas);
  aterrizar(*l, colores::ROJO, TechoH::centreOf(0, 1));
  EXPECT_EQ(l->points, 3 * 20 + 67 * 50);
  EXPECT_EQ(l->falling.count(), FallingObjetos::SLOTS);
  EXPECT_EQ(l->board.top(), 0);
}

TEST(Tablero, EmptyRowsAtTheBottomAreTrimmed) {
  auto l = nivel({"y.........", "y........", ".rr......."});
  aterrizar(*l, colores::ROJO, TechoH::centreOf(2, 3));
  EXPECT_EQ(l->board.top(), 2);
  // Without a burst the row added for the landing goes again.
  aterrizar(*l, colores::AMARILLO, TechoH::centreOf(0, 5));
  EXPECT_EQ(l->board.top(), 2);
  EXPECT_EQ(dibujo(*l), "y....y....\ny........");
}

TEST(Tablero, LevelIsLostWhenRowsReachTheFloor) {
  for (int filas : {13, 14}) {
    DatosNivel d;
    d.rows = filas;
    for (int k = 0; k < filas; ++k) d.balls[k][0] = colores::AMARILLO;
    Level l(d, fijo(0.3f));
    l.interact();
    EXPECT_EQ(l.state, filas == 14 ? Level::LOST : Level::PLAYING) << filas << " rows";
  }
}

TEST(Tablero, LevelIsWonWhenTheLastRowGoes) {
  auto l = nivel({"rr........"});
  l->interact();
  EXPECT_EQ(l->state, Level::PLAYING);
  aterrizar(*l, colores::ROJO, TechoH::centreOf(0, 2));
  EXPECT_EQ(l->board.top(), 0);
  l->interact();
  EXPECT_EQ(l->state, Level::WON);
}

TEST(Tablero, StartUpBoardIsNeverWonByItself) {
  Level l(fijo(0.3f));
  EXPECT_EQ(l.board.top(), 1);
  l.interact();
  EXPECT_EQ(l.state, Level::PLAYING);
  // The first shot sticks under the bar and the row stays.
  aterrizar(l, colores::ROJO, {0.1f, 1.9f, 0});
  EXPECT_EQ(l.board.top(), 1);
  EXPECT_EQ(dibujo(l), ".....r....");
  l.interact();
  EXPECT_EQ(l.state, Level::PLAYING);
}

TEST(Tablero, ContactWithBallsAndWithTheBar) {
  auto l = nivel({"....r....."});
  const Vector3 c = TechoH::centreOf(0, 4);
  Bola b(colores::AZUL, {c.x, c.y - 0.299f, 0});
  EXPECT_TRUE(l->board.touches(b));
  b.position.y = c.y - 0.301f;
  EXPECT_FALSE(l->board.touches(b));
  // Nothing under it: it sticks once past y = 1.85.
  b.position = {1.0f, 1.849f, 0};
  EXPECT_FALSE(l->board.touches(b));
  b.position.y = 1.851f;
  EXPECT_TRUE(l->board.touches(b));
}

}  // namespace
}  // namespace dolomite
