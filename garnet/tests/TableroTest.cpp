/*
 * Tests of the bubble board: where each place sits, the neighbour table, where a landing shot is
 * put against a bubble or the ceiling, the same-colour group, bursts and drops on landing, the
 * HUD's score digits and the colour table. Each case builds a fresh Tablero and fills places
 * straight through colocar with colour codes from colorDeCodigo. Tests that read vecinos or drop
 * loose bubbles call calcularVecinos after filling and before asking. Different codes keep the
 * placed bubbles apart, so a check on colour or count shows which ones moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "Tablero.h"

namespace garnet {
namespace {

using Lugar = std::pair<int, int>;

// Fills every listed place with the colour of `codigo` (0 unless given); a nullptr from colocar
// fails the test and stops this helper at that place, though the calling test carries on.
void llenar(Tablero& t, std::initializer_list<Lugar> lugares, int codigo = 0) {
  for (const Lugar& l : lugares) ASSERT_NE(t.colocar(l.first, l.second, colorDeCodigo(codigo)), nullptr);
}

TEST(Posiciones, ColumnsAccumulateInSinglePrecisionAndOddColumnsSitHigher) {
  Tablero t;
  // Column spacing: 0.75 / cos 30° ≈ 0.866, so column 9 sits at 9 × 0.866 ≈ 7.794. The loop adds k
  // step by step in float rather than multiplying, so EXPECT_EQ can compare exactly.
  const float k = 1.5f * 0.5f / std::cos(30.0f * 3.1415927f / 180.0f);
  float x = 0.0f;
  for (int j = 0; j < Tablero::COLUMNAS; ++j) {
    EXPECT_EQ(t.posicion(0, j).x, x) << "column " << j;
    EXPECT_EQ(t.posicion(9, j).x, x);
    x += k;
  }
  EXPECT_NEAR(t.posicion(0, 9).x, 7.794f, 1e-3f);
  // Rows go down one unit from row 0 at y 9 to row 9 at y 0; odd columns sit half a unit higher in
  // every row.
  EXPECT_EQ(t.posicion(0, 0).y, 9.0f);
  EXPECT_EQ(t.posicion(0, 1).y, 9.5f);
  EXPECT_EQ(t.posicion(9, 0).y, 0.0f);
  EXPECT_EQ(t.posicion(9, 9).y, 0.5f);
  EXPECT_EQ(t.posicion(4, 3).z, 0.0f);
}

// Entry order for an even column: up, right, lower right, down, lower left, left. For an odd
// column: up, upper right, right, down, left, upper left. Neighbours get code 1 and the centre
// code 0: colour plays no part in the table.
TEST(Vecinos, EntriesFollowTheColumnParity) {
  struct Caso {
    Lugar centro;
    Lugar esperado[6];
  } casos[] = {
      {{4, 4}, {{3, 4}, {4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}}},
      {{4, 5}, {{3, 5}, {3, 6}, {4, 6}, {5, 5}, {4, 4}, {3, 4}}},
  };
  for (const Caso& c : casos) {
    Tablero t;
    llenar(t, {c.centro});
    for (const Lugar& l : c.esperado) llenar(t, {l}, 1);
    t.calcularVecinos();
    const BolaJuego* b = t.bola(c.centro.first, c.centro.second);
    for (int e = 0; e < 6; ++e) {
      ASSERT_NE(b->vecinos[e], nullptr) << "entry " << e;
      EXPECT_EQ(b->vecinos[e]->fila, c.esperado[e].first) << "entry " << e;
      EXPECT_EQ(b->vecinos[e]->columna, c.esperado[e].second) << "entry " << e;
    }
  }
}

// (0, 0) is in an even column: entry 0 would be row -1 and entry 1 is the filled (0, 1). The rest
// are column -1, or empty places below.
TEST(Vecinos, OutsideOrEmptyPlacesAreNull) {
  Tablero t;
  llenar(t, {{0, 0}, {0, 1}});
  t.calcularVecinos();
  const BolaJuego* b = t.bola(0, 0);
  EXPECT_EQ(b->vecinos[0], nullptr);
  EXPECT_EQ(b->vecinos[1], t.bola(0, 1));
  for (int e = 2; e < 6; ++e) EXPECT_EQ(b->vecinos[e], nullptr) << "entry " << e;
}

// Placement next to a touched bubble: start place by column parity and side,
// then the walk down the column.
TEST(PegarJunto, ChoosesThePlaceByParityAndSide) {
  // s is the shot's point 0.9 below the touched bubble: x equal to the bubble's counts as the left
  // side, x + 0.1 as the right. An even column tries its side in the same row, then walks down the
  // column; an odd column tries the row above first. Example "odd, right, upper and side taken":
  // (1, 6) and (2, 6) are full, so the walk goes on to (3, 6).
  struct Caso {
    const char* que;
    Lugar tocada;
    bool izquierda;
    std::initializer_list<Lugar> ocupadas;
    Lugar esperado;
  } casos[] = {
      {"even, left, free", {2, 4}, true, {}, {2, 3}},
      {"even, right, free", {2, 4}, false, {}, {2, 5}},
      {"even, right, side taken", {2, 4}, false, {{2, 5}}, {3, 5}},
      {"even, left, side and below taken", {2, 4}, true, {{2, 3}, {3, 3}, {4, 3}}, {5, 3}},
      {"odd, left, free", {2, 5}, true, {}, {1, 4}},
      {"odd, right, free", {2, 5}, false, {}, {1, 6}},
      {"odd, right, upper taken", {2, 5}, false, {{1, 6}}, {2, 6}},
      {"odd, right, upper and side taken", {2, 5}, false, {{1, 6}, {2, 6}}, {3, 6}},
      {"odd, top row, left free", {0, 3}, true, {}, {0, 2}},
      {"odd, top row, side taken: below itself", {0, 3}, true, {{0, 2}}, {1, 3}},
      {"odd, top row, side and below taken", {0, 3}, false, {{0, 4}, {1, 3}}, {2, 3}},
      {"column 0 from the left: below it", {3, 0}, true, {}, {4, 0}},
      {"column 9 from the right: below it", {3, 9}, false, {}, {4, 9}},
      {"column 9 from the right, below taken", {3, 9}, false, {{4, 9}}, {5, 9}},
  };
  for (const Caso& c : casos) {
    Tablero t;
    llenar(t, {c.tocada});
    llenar(t, c.ocupadas, 2);
    const BolaJuego* tocada = t.bola(c.tocada.first, c.tocada.second);
    // S.x equal to T.x counts as the left side.
    Punto s{c.izquierda ? tocada->x : tocada->x + 0.1f, tocada->y - 0.9f, 0};
    // Code 5 differs from the touched bubble (0) and the occupied places (2), so the colour check
    // finds the new bubble only.
    BolaJuego* nueva = t.pegarJunto(tocada, s, colorDeCodigo(5));
    ASSERT_NE(nueva, nullptr) << c.que;
    EXPECT_FALSE(t.perdida) << c.que;
    EXPECT_EQ(nueva->fila, c.esperado.first) << c.que;
    EXPECT_EQ(nueva->columna, c.esperado.second) << c.que;
    EXPECT_EQ(t.bola(c.esperado.first, c.esperado.second), nueva) << c.que;
    EXPECT_EQ(nueva->color, colorDeCodigo(5)) << c.que;
    // The placed bubble takes the x and y of its place's position.
    EXPECT_EQ(nueva->x, t.posicion(c.esperado.first, c.esperado.second).x) << c.que;
    EXPECT_EQ(nueva->y, t.posicion(c.esperado.first, c.esperado.second).y) << c.que;
  }
}

// When the walk runs past row 9 with no free place, pegarJunto returns nullptr, sets perdida and
// leaves the count unchanged. Example: (9, 4) from the right finds (9, 5) taken and has no row 10
// to go to.
TEST(PegarJunto, AFullColumnLosesAndPlacesNothing) {
  struct Caso {
    const char* que;
    Lugar tocada;
    bool izquierda;
    std::initializer_list<Lugar> ocupadas;
  } casos[] = {
      {"column 0 full below the touched bubble", {6, 0}, true, {{7, 0}, {8, 0}, {9, 0}}},
      {"touched bubble in row 9, column 0", {9, 0}, true, {}},
      {"even column, row 9, side taken", {9, 4}, false, {{9, 5}}},
      {"side column full down to row 9", {5, 2}, true, {{5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
  };
  for (const Caso& c : casos) {
    Tablero t;
    llenar(t, {c.tocada});
    llenar(t, c.ocupadas, 1);
    const int antes = t.contarBolas();
    const BolaJuego* tocada = t.bola(c.tocada.first, c.tocada.second);
    // Offsets of ±0.3 put the shot plainly on one side of the touched bubble.
    Punto s{c.izquierda ? tocada->x - 0.3f : tocada->x + 0.3f, tocada->y - 0.9f, 0};
    EXPECT_EQ(t.pegarJunto(tocada, s, colorDeCodigo(0)), nullptr) << c.que;
    EXPECT_TRUE(t.perdida) << c.que;
    EXPECT_EQ(t.contarBolas(), antes) << c.que;
  }
}

// y 9.6 is above row 0. The shot takes the first column whose x is at or right of its own: x5 -
// 0.01 gets column 5, 0.01 gets column 1 because column 0 sits at x 0. Past column 9's 7.794, x
// 8.5 still gets column 9.
TEST(PegarTecho, TakesTheFirstColumnAtOrRightOfTheShot) {
  Tablero t;
  const float x5 = t.posicion(0, 5).x;
  BolaJuego* b = t.pegarTecho(Punto{x5 - 0.01f, 9.6f, 0}, colorDeCodigo(3));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->fila, 0);
  EXPECT_EQ(b->columna, 5);
  EXPECT_EQ(t.pegarTecho(Punto{8.5f, 9.6f, 0}, colorDeCodigo(3))->columna, 9);
  EXPECT_EQ(t.pegarTecho(Punto{0.01f, 9.6f, 0}, colorDeCodigo(3))->columna, 1);
}

// The shot chooses column 5, which is full, and goes left to (0, 4), which is full too. It takes
// that place anyway: the count stays 2 and (0, 4) now has code 4.
TEST(PegarTecho, AnOccupiedPlaceSendsItLeftReplacingWhateverIsThere) {
  Tablero t;
  llenar(t, {{0, 5}, {0, 4}}, 1);
  const float x5 = t.posicion(0, 5).x;
  BolaJuego* b = t.pegarTecho(Punto{x5, 9.7f, 0}, colorDeCodigo(4));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->columna, 4);
  EXPECT_EQ(t.bola(0, 4)->color, colorDeCodigo(4));
  EXPECT_EQ(t.contarBolas(), 2);
}

// (4, 4) has another colour and (7, 7) is not connected, so only the six ring bubbles are
// collected. (3, 4) is the start and comes first.
TEST(Grupo, DepthFirstCollectsConnectedSameColourOnce) {
  Tablero t;
  // A red ring around a blue bubble: the fill must not revisit.
  llenar(t, {{3, 4}, {4, 5}, {5, 5}, {5, 4}, {5, 3}, {4, 3}}, 0);
  llenar(t, {{4, 4}}, 1);
  llenar(t, {{7, 7}}, 0);
  t.calcularVecinos();
  t.juntarIguales(t.bola(3, 4));
  EXPECT_EQ(t.grupo().size(), 6u);
  EXPECT_EQ(t.grupo().front(), t.bola(3, 4));
  // Entry order from (3,4): entry 2 is (4,5), and the fill goes deep from there.
  EXPECT_EQ(t.grupo()[1], t.bola(4, 5));
  EXPECT_EQ(t.grupo()[2], t.bola(5, 5));
}

// (0, 0), (0, 1) and the landing (1, 0) make three of code 2, at 2 points each: 6 points. The
// distant (0, 5) is the one bubble left, and aterrizar returns true for a burst.
TEST(Aterrizar, ThreeBurstForSixPointsAndTwoDoNot) {
  Tablero t;
  llenar(t, {{0, 0}, {0, 1}}, 2);
  llenar(t, {{0, 5}}, 2);
  BolaJuego* nueva = t.colocar(1, 0, colorDeCodigo(2));
  EXPECT_TRUE(t.aterrizar(nueva));
  EXPECT_EQ(t.puntaje, 6);
  EXPECT_EQ(t.contarBolas(), 1);
  EXPECT_EQ(t.bola(0, 0), nullptr);

  // Two of a colour do not burst: no points, both stay, and aterrizar returns false.
  Tablero dos;
  llenar(dos, {{0, 0}}, 2);
  nueva = dos.colocar(1, 0, colorDeCodigo(2));
  EXPECT_FALSE(dos.aterrizar(nueva));
  EXPECT_EQ(dos.puntaje, 0);
  EXPECT_EQ(dos.contarBolas(), 2);
}

TEST(Aterrizar, ABurstStartsTheEffectAtTheLandingBubble) {
  Tablero t;
  llenar(t, {{0, 2}, {0, 3}}, 4);
  BolaJuego* nueva = t.colocar(1, 2, colorDeCodigo(4));
  // Copied before landing, since the burst also takes the landing bubble.
  const float x = nueva->x, y = nueva->y;
  int llamadas = 0;
  t.alEstallar = [&](const BolaJuego& b) {
    ++llamadas;
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_EQ(b.color, colorDeCodigo(4));
  };
  t.aterrizar(nueva);
  EXPECT_EQ(llamadas, 1);
}

// Three of code 0 burst for 2 × 3 points. (3, 0), left with nothing above it, drops for 1 point: 7
// in all. Only (0, 6) remains.
TEST(Aterrizar, ABubbleHangingOnlyFromTheBurstDropsForOnePoint) {
  Tablero t;
  llenar(t, {{0, 0}, {1, 0}}, 0);
  llenar(t, {{3, 0}}, 1);  // hangs from (2, 0) only
  llenar(t, {{0, 6}}, 3);  // elsewhere, stays
  BolaJuego* nueva = t.colocar(2, 0, colorDeCodigo(0));
  EXPECT_TRUE(t.aterrizar(nueva));
  EXPECT_EQ(t.puntaje, 2 * 3 + 1);
  EXPECT_EQ(t.contarBolas(), 1);
  EXPECT_NE(t.bola(0, 6), nullptr);
}

// Marks only travel forward in row-major order: (3, 2) is marked by (4, 1)
// after its own visit, so it stays but does not hold (3, 3), which drops
// although it is connected to the top through it.
TEST(SoltarSueltas, MarksOnlyTravelForward) {
  Tablero t;
  llenar(t, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 2}, {3, 3}}, 1);
  t.calcularVecinos();
  // soltarSueltas returns how many bubbles dropped: only (3, 3), so eight placed leave seven.
  EXPECT_EQ(t.soltarSueltas(), 1);
  EXPECT_NE(t.bola(3, 2), nullptr);
  EXPECT_EQ(t.bola(3, 3), nullptr);
  EXPECT_EQ(t.contarBolas(), 7);
}

// The column 4 chain hangs from row 0 and stays. (6, 8) and (7, 8) reach no row-0 bubble, so both
// drop, leaving 3.
TEST(SoltarSueltas, KeepsWhatHangsFromRowZeroAndDropsIslands) {
  Tablero t;
  llenar(t, {{0, 4}, {1, 4}, {2, 4}}, 1);
  llenar(t, {{6, 8}, {7, 8}}, 2);
  t.calcularVecinos();
  EXPECT_EQ(t.soltarSueltas(), 2);
  EXPECT_EQ(t.contarBolas(), 3);
}

// centenas is not held to one digit: 1000 gives 10 and 1234 gives 12. decenas and unidades are the
// last two digits.
TEST(Puntaje, DigitsForTheHud) {
  struct Caso {
    int puntos, centenas, decenas, unidades;
  } casos[] = {{0, 0, 0, 0}, {7, 0, 0, 7}, {45, 0, 4, 5}, {123, 1, 2, 3}, {999, 9, 9, 9},
               {1000, 10, 0, 0}, {1234, 12, 3, 4}};
  for (const Caso& c : casos) {
    Tablero t;
    t.sumarPuntos(c.puntos);
    EXPECT_EQ(t.puntaje, c.puntos);
    EXPECT_EQ(t.centenas, c.centenas) << c.puntos;
    EXPECT_EQ(t.decenas, c.decenas) << c.puntos;
    EXPECT_EQ(t.unidades, c.unidades) << c.puntos;
  }
}

// Each landing bursts all three of code 5 for 6 points, so the grid is empty after the first and
// can be filled again: 12 in all. vaciar sets the score and its digits back to 0.
TEST(Puntaje, AccumulatesOverLandingsAndAClearedGridIsEmpty) {
  Tablero t;
  llenar(t, {{0, 0}, {0, 1}}, 5);
  t.aterrizar(t.colocar(1, 1, colorDeCodigo(5)));
  EXPECT_EQ(t.contarBolas(), 0);
  llenar(t, {{0, 0}, {0, 1}}, 5);
  t.aterrizar(t.colocar(1, 1, colorDeCodigo(5)));
  EXPECT_EQ(t.puntaje, 12);
  EXPECT_EQ(t.decenas, 1);
  EXPECT_EQ(t.unidades, 2);
  t.vaciar();
  EXPECT_EQ(t.puntaje, 0);
  EXPECT_EQ(t.unidades, 0);
}

// Codes 0 to 5 are valid; 6 and -1 give nullptr. codigoDeColor and == both work on a copy, so
// colours are matched by value and not by address.
TEST(Colores, CodesNamesAndValueEquality) {
  EXPECT_STREQ(nombreDeColor(0), "Rojo");
  EXPECT_STREQ(nombreDeColor(5), "Celeste");
  EXPECT_EQ(colorDeCodigo(6), nullptr);
  EXPECT_EQ(colorDeCodigo(-1), nullptr);
  const Color copia = *colorDeCodigo(3);
  EXPECT_EQ(codigoDeColor(&copia), 3);
  EXPECT_TRUE(copia == *colorDeCodigo(3));
  EXPECT_FALSE(*colorDeCodigo(0) == *colorDeCodigo(4));
}

}  // namespace
}  // namespace garnet
