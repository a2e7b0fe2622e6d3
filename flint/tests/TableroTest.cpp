// The board's rules: cells, groups, drops, score, levels, winning and losing.
#include <cmath>
#include <vector>

#include "Entorno.h"

namespace {

using Tablero = Entorno;

TEST_F(Tablero, NewBoardHasTheUnusableCellOfEveryOddRow) {
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j)
      EXPECT_EQ(i % 2 == 1 && j == 0 ? INUTIL : VACIA, matriz[i][j]) << i << "," << j;
  EXPECT_TRUE(noExistenFichas());
  EXPECT_FALSE(perdio());
}

TEST_F(Tablero, CellCentres) {
  const float r = radioBola;
  EXPECT_FLOAT_EQ(r - 0.8f, traducirCoordsX(0, 0, 0.8f));
  EXPECT_NEAR(0.7318f, traducirCoordsX(0, 11, 0.8f), 1e-4);
  EXPECT_NEAR(-0.0674f, traducirCoordsX(0, 5, 0.8f), 1e-4);  // the two middle cells
  EXPECT_NEAR(0.0658f, traducirCoordsX(0, 6, 0.8f), 1e-4);
  EXPECT_FLOAT_EQ(2 * r - 0.8f, traducirCoordsX(1, 1, 0.8f));  // odd rows start a radius left
  EXPECT_FLOAT_EQ(0.8f - r, traducirCoordsY(0, 0, 0.8f));
  for (int i = 1; i < FILAS; ++i)  // rows r * sqrt(3) apart
    EXPECT_NEAR(r * std::sqrt(3.0f), traducirCoordsY(i - 1, 0, 0.8f) - traducirCoordsY(i, 0, 0.8f), 1e-5);
}

// A placement on a prepared board: what vanishes, what falls, the score.
struct Colocacion {
  const char* nombre;
  std::vector<Celda> antes;
  Celda nueva;
  int iguales;                // size of the group found
  int eliminadas;             // pieces dropped
  int puntos;                 // score added
  std::vector<Celda> despues; // cells to check afterwards
};

TEST_F(Tablero, Placements) {
  const Colocacion casos[] = {
      {"three in a line vanish",
       {{0, 0, 1}, {0, 1, 1}, {0, 11, 2}},
       {0, 2, 1}, 3, 0, 10,
       {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 11, 2}}},
      {"two of a colour change nothing",
       {{0, 0, 1}, {0, 11, 2}},
       {0, 1, 1}, 2, 0, 0,
       {{0, 0, 1}, {0, 1, 1}, {0, 11, 2}}},
      {"three of another colour stay",
       {{0, 0, 1}, {0, 1, 1}, {0, 11, 2}},
       {0, 2, 3}, 1, 0, 0,
       {{0, 0, 1}, {0, 1, 1}, {0, 2, 3}}},
      {"a group holding four others: 10 x (3 + 4) - 20",
       {{0, 4, 1}, {0, 5, 1}, {1, 5, 2}, {1, 6, 2}, {2, 5, 2}, {2, 6, 4}, {0, 11, 4}},
       {0, 6, 1}, 3, 4, 50,
       {{0, 4, 0}, {0, 5, 0}, {0, 6, 0}, {1, 5, 0}, {1, 6, 0}, {2, 5, 0}, {2, 6, 0}, {0, 11, 4}}},
      {"pieces held by another piece of row 0 stay",
       {{0, 4, 1}, {0, 5, 1}, {0, 6, 3}, {1, 6, 2}, {0, 11, 4}},
       {0, 3, 1}, 3, 0, 10,
       {{0, 3, 0}, {0, 4, 0}, {0, 5, 0}, {0, 6, 3}, {1, 6, 2}}},
      {"a group on an odd row: beside and below left",
       {{0, 3, 2}, {0, 4, 2}, {1, 4, 3}, {2, 4, 3}, {0, 11, 4}},
       {1, 5, 3}, 3, 0, 10,
       {{1, 4, 0}, {1, 5, 0}, {2, 4, 0}, {0, 3, 2}}},
  };
  for (const Colocacion& c : casos) {
    SCOPED_TRACE(c.nombre);
    crearMatriz();
    puntaje = 0;
    for (const Celda& p : c.antes) matriz[p.fila][p.col] = p.valor;
    insertarFicha(c.nueva.fila, c.nueva.col, c.nueva.valor);
    EXPECT_EQ(c.iguales, cantidadFichasIguales);
    EXPECT_EQ(c.eliminadas, cantidadFichasEliminadas);
    EXPECT_EQ(c.puntos, puntaje);
    for (const Celda& p : c.despues) EXPECT_EQ(p.valor, matriz[p.fila][p.col]) << p.fila << "," << p.col;
    EXPECT_TRUE(sigueJuego);
    EXPECT_EQ(1, nivel);
  }
}

TEST_F(Tablero, DroppedPiecesFallFromTheirCellsAndTheFallEnds) {
  poner({{0, 4, 1}, {0, 5, 1}, {1, 5, 2}, {0, 11, 4}});
  insertarFicha(0, 6, 1);
  ASSERT_EQ(1, cantidadFichasEliminadas);
  EXPECT_FLOAT_EQ(traducirCoordsX(1, 5, 0.8f), caen[1][5].x);
  EXPECT_FLOAT_EQ(traducirCoordsY(1, 0, 0.8f), caen[1][5].y);
  EXPECT_EQ(0, caen[0][4].x);  // a piece of the group does not fall, it vanishes

  // 0.18 speed: 0.0018 of the fall a millisecond; it ends once past 1.
  avanzarCaida(10, 0.18f);
  EXPECT_TRUE(cayendo);
  int cuadros = 1;
  while (cayendo && cuadros < 1000) {
    avanzarCaida(10, 0.18f);
    ++cuadros;
  }
  EXPECT_EQ(57, cuadros);  // past 1.0 after 56 frames; the 57th ends it
  EXPECT_EQ(0, caen[1][5].y);
  EXPECT_NEAR(0.018f, tcaida, 1e-6);  // the ending frame still adds its step
}

TEST_F(Tablero, EmptyingRowZeroLoadsTheNextLevelAndKeepsTheScore) {
  escribir("nivel3.xml", nivelXml({{0, 2, 3}, {0, 3, 3}, {1, 3, 4}}));
  nivel = 2;
  puntaje = 40;
  poner({{0, 0, 1}, {0, 1, 1}});
  insertarFicha(0, 2, 1);
  EXPECT_EQ(3, nivel);
  EXPECT_EQ(50, puntaje);
  EXPECT_TRUE(sigueJuego);
  EXPECT_EQ(3, piezas());
  EXPECT_EQ(3, matriz[0][2]);
  EXPECT_EQ(4, matriz[1][3]);
  EXPECT_EQ(INUTIL, matriz[1][0]);  // a cleared board under the new level
}

TEST_F(Tablero, EmptyingLevelThreeWins) {
  nivel = 3;
  poner({{0, 0, 2}, {0, 1, 2}, {1, 1, 3}});
  insertarFicha(0, 2, 2);
  EXPECT_TRUE(gan);
  EXPECT_FALSE(perd);
  EXPECT_FALSE(sigueJuego);
  EXPECT_EQ(3, nivel);
  EXPECT_EQ(20, puntaje);  // 10 x (3 + 1 dropped) - 20
}

// A chain down column 6 from row 0 to row 12: red, then two blue at the end.
void cadena() {
  for (int i = 0; i <= 12; ++i) matriz[i][6] = i >= 11 ? 1 : 2;
  matriz[0][10] = 3;
}

TEST_F(Tablero, RestingInRowThirteenLoses) {
  cadena();
  insertarFicha(13, 6, 2);
  EXPECT_TRUE(perd);
  EXPECT_FALSE(gan);
  EXPECT_FALSE(sigueJuego);
}

TEST_F(Tablero, CompletingAGroupThatClearsRowThirteenDoesNotLose) {
  cadena();
  insertarFicha(13, 6, 1);
  EXPECT_FALSE(perd);
  EXPECT_TRUE(sigueJuego);
  EXPECT_EQ(10, puntaje);
  EXPECT_EQ(VACIA, matriz[13][6]);
}

// Each target on a board of one piece far away: the ball takes exactly one
// cell, the nearest usable one (odd rows start at column 1), and falls from
// there when nothing holds it.
TEST_F(Tablero, TargetsOutsideTheGridTakeTheNearestUsableCell) {
  const struct {
    int fila, col;
    int esperaFila, esperaCol;
  } casos[] = {{1, 12, 1, 11}, {4, -1, 4, 0}, {3, -1, 3, 1}, {15, 3, 14, 3}, {15, 12, 14, 11},
               {-1, 5, 0, 5}};
  for (const auto& c : casos) {
    crearMatriz();
    poner({{0, 11, 4}});
    insertarFicha(c.fila, c.col, 3);
    for (int i = 0; i < FILAS; ++i)
      for (int j = 0; j < COLUMNAS; ++j) {
        const bool tomada = matriz[i][j] == 3 || caen[i][j].y != 0;
        EXPECT_EQ(i == c.esperaFila && j == c.esperaCol, tomada)
            << c.fila << "," << c.col << " -> " << i << "," << j;
      }
    EXPECT_EQ(4, matriz[0][11]);
  }
}

TEST_F(Tablero, NeighboursOfEvenAndOddRows) {
  // One piece; the cells that see it as a neighbour and some that do not.
  const struct {
    Celda pieza;
    int fila, col;
    bool vecino;
  } casos[] = {
      {{0, 6, 1}, 1, 6, true},  {{0, 6, 1}, 1, 7, true},  // odd row: above, above left
      {{0, 6, 1}, 1, 5, false}, {{0, 6, 1}, 0, 5, true},  {{0, 6, 1}, 0, 4, false},
      {{1, 6, 1}, 0, 6, true},  {{1, 6, 1}, 0, 5, true},  // even row: below, below right
      {{1, 6, 1}, 0, 7, false}, {{1, 6, 1}, 2, 5, true},  {{1, 6, 1}, 2, 7, false},
  };
  for (const auto& c : casos) {
    crearMatriz();
    matriz[c.pieza.fila][c.pieza.col] = c.pieza.valor;
    EXPECT_EQ(c.vecino, existeVecino(c.fila, c.col)) << c.fila << "," << c.col;
  }
}

}  // namespace
