/*
 * Tests one player's board. The cases cover the cell a resting shot takes beside the bubble it
 * touched, bursts, dropping unsupported bubbles, and ceiling and wall contact. They also cover
 * winning and losing, firing and trails, play that does not depend on frame length, the choice of
 * next colour, and score saturation. Boards are built from text rows (letters for colours, dots
 * for empty cells) with jugadorDesde and read back with dibujo. volar launches a shot from a given
 * point and runs it until it rests.
 */
#include <gtest/gtest.h>

#include "Nivel.h"
#include "Tablero.h"

namespace {

// One case: the touched bubble's cell, the shot's offset from it, and the cell the shot should
// take.
struct CasoCelda {
  const char* nombre;
  int ni, nj;      // nearest bubble
  float dx, dy;    // shot position relative to it
  int fila, col;   // expected cell
};

// In even rows a left contact takes column j - 1 and a right one column j; in odd rows left takes
// j and right takes j + 1. A dy of zero or below goes to the row beneath, a positive dy to the row
// above. Results are clamped: even column 0 left stays 0, even column 7 right gives 6, and above
// row 0 stays row 0.
TEST(CeldaDelDisparo, FollowsTheTableForBothRowParitiesAndTheEdges) {
  const CasoCelda casos[] = {
      {"even, left below", 2, 3, -0.5f, -1.0f, 3, 2},
      {"even, left above", 2, 3, -0.5f, 1.0f, 1, 2},
      {"even, right above", 2, 3, 0.5f, 1.0f, 1, 3},
      {"even, right below", 2, 3, 0.5f, -1.0f, 3, 3},
      {"even col 0, left below", 2, 0, -0.5f, -1.0f, 3, 0},
      {"even col 0, left above", 2, 0, -0.5f, 1.0f, 1, 0},
      {"even last col, right above", 2, 7, 0.5f, 1.0f, 1, 6},
      {"even last col, right below", 2, 7, 0.5f, -1.0f, 3, 6},
      {"odd, left below", 1, 3, -0.5f, -1.0f, 2, 3},
      {"odd, left above", 1, 3, -0.5f, 1.0f, 0, 3},
      {"odd, right above", 1, 3, 0.5f, 1.0f, 0, 4},
      {"odd, right below", 1, 3, 0.5f, -1.0f, 2, 4},
      {"odd col 6, right below", 1, 6, 0.5f, -1.0f, 2, 7},
      // Same height counts as below.
      {"side contact at same height", 2, 3, -2.0f, 0.0f, 3, 2},
      // Above a row-0 bubble there is no row -1: row 0.
      {"above row 0", 0, 3, 0.5f, 1.0f, 0, 3},
  };
  Jugador* j = jugadorDesde({"R......."});
  for (const auto& c : casos) {
    // A free-standing bubble at the touched cell's position, used only as the contact reference;
    // it is not put in the matrix.
    Burbuja n(Jugador::celdaX(c.ni, c.nj), Jugador::celdaY(c.ni), 0, 1, ROJO, 0, 0, FIJA, c.ni,
              c.nj);
    int f, co;
    j->getPosicionMatrizBurbuja(n.x + c.dx, n.y + c.dy, &n, f, co);
    EXPECT_EQ(c.fila, f) << c.nombre;
    EXPECT_EQ(c.col, co) << c.nombre;
  }
  delete j;
}

TEST(Burst, ThreeInARowWithTheShotInTheMiddleKeepsTheRightHandOne) {
  // The shot flies up at x = 6 between the two reds and rests at (0, 3).
  Jugador* j = jugadorDesde({"..R.R..A"});
  ASSERT_TRUE(volar(j, 6, -6, 0, 5, ROJO));
  // Only the shot and the left red burst; the right red at (0, 4) stays.
  EXPECT_EQ((std::vector<std::string>{"....R..A"}), dibujo(j, 1));
  EXPECT_EQ(4, j->getPuntaje());  // max(0, 0 - 1) + 2^2
  EXPECT_EQ(2, contarEstado(j, EXPLOTANDO));
  delete j;
}

TEST(Burst, ATriangleOfMutualNeighboursAllBursts) {
  // Two reds in row 0; the shot touches them from below and rests at (1, 2).
  Jugador* j = jugadorDesde({"..RR...A"});
  ASSERT_TRUE(volar(j, 5, -6, 0, 5, ROJO));
  EXPECT_EQ((std::vector<std::string>{".......A", "........"}), dibujo(j, 2));
  // The shot and both reds, three bubbles, burst for 2^3 = 8.
  EXPECT_EQ(8, j->getPuntaje());
  delete j;
}

TEST(Burst, AShotThatBurstsNothingCostsOnePointButNeverGoesBelowZero) {
  Jugador* j = jugadorDesde({"A......A"});
  j->puntaje->AumentarPuntaje(5);
  ASSERT_TRUE(volar(j, 6, -6, 0, 5, ROJO));
  EXPECT_EQ(4, j->getPuntaje());
  delete j;
  j = jugadorDesde({"A......A"});
  ASSERT_TRUE(volar(j, 6, -6, 0, 5, ROJO));
  EXPECT_EQ(0, j->getPuntaje());
  delete j;
}

TEST(Drop, BubblesLeftWithoutSupportFallAndScoreSeparately) {
  // (0,2) bursts with the shot; (1,1), (2,1) and (2,0) hung only from it.
  Jugador* j = jugadorDesde({"..R.R...", ".A......", "AA......"});
  ASSERT_TRUE(volar(j, 6, -6, 0, 5, ROJO));
  EXPECT_EQ((std::vector<std::string>{"....R...", "........", "........"}), dibujo(j, 3));
  // 4 for the two-bubble burst plus 8 for the three bubbles that fall.
  EXPECT_EQ(4 + 8, j->getPuntaje());
  EXPECT_EQ(3, contarEstado(j, CAYENDO));
  delete j;
}

TEST(Ceiling, AShotAtX3Point4RestsInColumn2) {
  Jugador* j = jugadorDesde({".......A"});
  // Row 0, column 2 is centred at x = 4, so x = 3.4 is nearer column 2 than column 1.
  ASSERT_TRUE(volar(j, 3.4f, -6, 0, 5, ROJO));
  ASSERT_NE(nullptr, j->matriz[0][2]);
  EXPECT_EQ(4.0f, j->matriz[0][2]->x);
  EXPECT_EQ(0.0f, j->matriz[0][2]->y);
  delete j;
}

TEST(Ceiling, ColumnIsClampedToTheGrid) {
  struct {
    float x;
    int col;
  } casos[] = {{-0.5f, 0}, {0.2f, 0}, {1.0f, 1}, {14.6f, 7}, {15.5f, 7}};
  for (auto c : casos) {
    Jugador* j = jugadorDesde({"...A...."});
    j->actual->x = c.x;
    j->actual->y = -0.5f;
    j->actual->vy = 5;
    j->actual->vx = 0;
    j->actual->radio = 1;
    j->lanzador->setEstado(DISPARANDO);
    j->chequearColisionBurbujaPared();
    EXPECT_NE(nullptr, j->matriz[0][c.col]) << c.x;
    delete j;
  }
}

TEST(Walls, RightTurnsAtTwiceTheRadiusLeftAtOnce) {
  struct {
    float x, vx;
    bool rebota;
  } casos[] = {{14.0f, 1, true}, {13.99f, 1, false}, {0.0f, -1, true},
               {0.01f, -1, false}, {14.0f, -1, false}, {0.0f, 1, false}};
  // One Jugador serves all cases; each case resets the shot's position and speed.
  Jugador* j = jugadorDesde({"A......."});
  for (auto c : casos) {
    j->actual->x = c.x;
    j->actual->y = -10;
    j->actual->vx = c.vx;
    j->actual->vy = 0;
    j->actual->radio = 1;
    j->chequearColisionBurbujaPared();
    // A shot turns only while it moves toward the wall it touches: the right wall from x = 14 with
    // radius 1, the left from x = 0.
    EXPECT_EQ(c.rebota ? -c.vx : c.vx, j->actual->vx) << c.x << " " << c.vx;
  }
  delete j;
}

TEST(Outcome, ABubbleRestingInRow8Loses) {
  Jugador* j = jugadorDesde({"A.......", "A.......", "A.......", "A.......", "A.......",
                             "A.......", "A.......", "A......."});
  // Up the left side: it touches (7, 0) from below-right and rests at (8, 0).
  ASSERT_TRUE(volar(j, 0.4f, -20, 0, 5, ROJO));
  EXPECT_TRUE(j->getTermino());
  EXPECT_FALSE(j->getGano());
  delete j;
}

TEST(Outcome, EmptyingTheBoardWinsAndTheNextBubbleGetsColour0) {
  Jugador* j = jugadorDesde({"..RR...."});
  ASSERT_TRUE(volar(j, 5, -6, 0, 5, ROJO));
  EXPECT_TRUE(j->getTermino());
  EXPECT_TRUE(j->getGano());
  // With no colours left on the board, the next bubble falls back to ROJO.
  EXPECT_EQ(ROJO, j->caja->GetSiguiente()->color);
  delete j;
}

TEST(Outcome, AnEmptyLevelIsWonAtOnce) {
  Jugador* j = jugadorDesde({});
  EXPECT_TRUE(j->getTermino());
  EXPECT_TRUE(j->getGano());
  delete j;
}

TEST(Firing, IsIgnoredWhileAShotIsInFlight) {
  Jugador* j = jugadorDesde({"A......."});
  j->lanzar();
  EXPECT_EQ(DISPARANDO, j->lanzador->getEstado());
  Burbuja* enVuelo = j->actual;
  float vy = enVuelo->vy;
  // A second launch while DISPARANDO changes neither the bubble in flight nor its speed.
  j->lanzar();
  EXPECT_EQ(enVuelo, j->actual);
  EXPECT_EQ(vy, enVuelo->vy);
  delete j;
}

TEST(Firing, AShotAtAngle0FliesStraightUpFromX7AndLeavesATrail) {
  Jugador* j = jugadorDesde({"A......."});
  j->lanzar();
  // Trails appear once the shot has grown past the barrel.
  for (int k = 0; k < 60; ++k) j->AcutalizarPosiciones(16, true, true);
  EXPECT_FLOAT_EQ(7.0f, j->actual->x);
  EXPECT_GT(j->actual->y, -17.4f);
  EXPECT_GT(j->explosiones->cantidad(), 0);
  delete j;
}

// Plays one shot, turned `giro` ms to the left (negative: right), to its
// rest: frames of 16 game ms, or one frame of `parada` ms first.
std::vector<std::string> jugarTiro(int giro, unsigned parada) {
  // A fixed three-row board. The Nivel without a second player drives the frames through
  // actualizarPosicion.
  Jugador* j = jugadorDesde({"RRAAVVYY", "AAVVYYR", "VVYYRRAA"});
  Nivel nivel(j, nullptr, 1, false);
  // The turn time goes in as a magnitude; positive giro means a turn to the left.
  j->moverLanzador(static_cast<unsigned>(giro < 0 ? -giro : giro), giro > 0);
  j->lanzar();
  // An optional long first frame of parada ms before the steady 16 ms frames.
  if (parada) nivel.actualizarPosicion(parada);
  // At most 5000 frames, stopping once the launcher is LISTO again.
  for (int k = 0; k < 5000 && j->lanzador->getEstado() != LISTO; ++k) nivel.actualizarPosicion(16);
  EXPECT_EQ(LISTO, j->lanzador->getEstado());
  return dibujo(j, 8);
}

TEST(Firing, AStalledFrameFliesTheShotAsSmoothPlayWould) {
  // A frame of seconds used to carry the shot through the wall, out of the
  // board, and back onto a taken cell, whose bubble it replaced.
  for (int giro : {0, 300, 700, 1100, -300, -900}) {
    // The eight drawn rows after a 3000 ms first frame must match those of smooth play, turned
    // left and right by several amounts.
    const auto suave = jugarTiro(giro, 0), parado = jugarTiro(giro, 3000);
    EXPECT_EQ(suave, parado) << "turned " << giro << " ms";
  }
}

TEST(Firing, APausedFrameLeavesNoTrail) {
  Jugador* j = jugadorDesde({"A......."});
  j->lanzar();
  for (int k = 0; k < 60; ++k) j->AcutalizarPosiciones(16, true, true);
  const int antes = j->explosiones->cantidad();
  // Frames of 0 ms add no trail bubbles.
  for (int k = 0; k < 1000; ++k) j->AcutalizarPosiciones(0, true, true);
  EXPECT_EQ(antes, j->explosiones->cantidad());
  delete j;
}

TEST(NextColour, ComesOnlyFromColoursStillOnTheBoard) {
  // Only green and yellow remain, so 50 draws must give only those two.
  Jugador* j = jugadorDesde({"VVVVVVVV", ".Y......"});
  for (int k = 0; k < 50; ++k) {
    COLOR c = j->ObtenerColorSiguiente();
    EXPECT_TRUE(c == VERDE || c == AMARILLO) << c;
  }
  delete j;
}

TEST(ScoreTest, HugeBurstsSaturateInsteadOfOverflowing) {
  Score s;
  // Each addition is far beyond int range; the total stops at 2147483647 instead of wrapping.
  s.AumentarPuntaje(potenciaDeDos(40));
  s.AumentarPuntaje(potenciaDeDos(40));
  EXPECT_EQ(2147483647, s.getPuntaje());
}

}  // namespace
