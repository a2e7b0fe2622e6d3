// The cannon, the ball's flight and the two contacts.
#include <algorithm>
#include <cmath>

#include "Entorno.h"

namespace {

using Bola = Entorno;

constexpr float r = radioBola;

TEST_F(Bola, MoverMirrorsOnTheRightLimit) {
  bolaObj b(0.72f, 0.1f, 0.02f, 0.01f);
  EXPECT_TRUE(b.mover());
  // 0.74 is past 0.8 - r: put back to 0.8 - r - (0.74 + mx - (0.8 - r)).
  const float e = 0.74f + 0.02f - (0.8f - r);
  EXPECT_FLOAT_EQ(0.8f - e - r, b.position.x);
  EXPECT_FLOAT_EQ(0.11f, b.position.y);
  EXPECT_LT(b.position.x, 0.8f - r);
}

TEST_F(Bola, MoverMirrorsOnTheLeftLimit) {
  bolaObj b(-0.72f, 0.1f, -0.02f, 0.01f);
  EXPECT_TRUE(b.mover());
  const float e = -0.02f + -0.74f + 0.8f - r;
  EXPECT_FLOAT_EQ(r + (-0.8f - e), b.position.x);
  EXPECT_GT(b.position.x - r, -0.8f);
}

TEST_F(Bola, MoverStopsAtTheTop) {
  bolaObj b(0.1f, 0.72f, 0.01f, 0.02f);
  EXPECT_FALSE(b.mover());
  EXPECT_FLOAT_EQ(0.8f, b.position.y);
  EXPECT_EQ(0, b.moveVector.x);
  EXPECT_EQ(0, b.moveVector.y);
  bolaObj libre(0.1f, 0.1f, 0.01f, 0.02f);
  EXPECT_FALSE(libre.mover());
  EXPECT_FLOAT_EQ(0.12f, libre.position.y);
}

// The cell taken when a ball centred at (bx, by) touches the piece (i, j).
TEST_F(Bola, ContactTargets) {
  const struct {
    int i, j;
    float dx, dy;  // ball centre relative to the piece's
    int fila, col;
  } casos[] = {
      {4, 5, 0.05f, -0.1f, 5, 6},   // even row, below right
      {4, 5, -0.05f, -0.1f, 5, 5},  // even row, below left
      {4, 5, 0.0f, -0.1f, 5, 5},    // even row, straight below: left
      {5, 5, 0.05f, -0.1f, 6, 5},   // odd row, below right
      {5, 5, -0.05f, -0.1f, 6, 4},  // odd row, below left
      {4, 5, 0.12f, 0.0f, 4, 6},    // beside, right
      {4, 5, -0.12f, 0.0f, 4, 4},   // beside, left
      {4, 5, 0.0f, 0.0f, 4, 4},     // same height, same x: left
      {4, 5, 0.05f, -r / 2 + 0.001f, 4, 6},  // just above half a radius below: beside
      {4, 5, 0.05f, 0.1f, 4, 6},    // above: the same row
      {0, 11, 0.0005f, -0.1f, 1, 12},   // off the grid to the right (kept inside later)
      {14, 3, 0.05f, -0.1f, 15, 4},     // below the last row
  };
  for (const auto& c : casos) {
    const float x0 = traducirCoordsX(c.i, c.j, 0.8f), y0 = traducirCoordsY(c.i, 0, 0.8f);
    int fila = -9, col = -9;
    objetivoContacto(c.i, c.j, x0 + c.dx, y0 + c.dy, fila, col);
    EXPECT_EQ(c.fila, fila) << c.i << "," << c.j << " " << c.dx << "," << c.dy;
    EXPECT_EQ(c.col, col) << c.i << "," << c.j << " " << c.dx << "," << c.dy;
  }
}

// Flies the ball in frames of `ms` until it lands or `limite` frames pass.
int volar(float ms, int limite = 2000) {
  int k = 0;
  while (!llego && k < limite) {
    pasoJuego(ms);
    ++k;
  }
  return k;
}

TEST_F(Bola, StraightUpThroughAnEmptyBoardTakesColumnFive) {
  poner({{0, 0, 2}});
  siguienteColorBola = 1;
  teclaPresionada(Tecla::Arriba);
  pasoJuego(5);
  ASSERT_FALSE(llego);
  EXPECT_EQ(1, colorBola);
  volar(5);
  EXPECT_TRUE(llego);
  EXPECT_TRUE(esperandoSalida);
  EXPECT_EQ(1, matriz[0][5]);
  EXPECT_EQ(2, piezas());
}

TEST_F(Bola, ABallMeetingAPieceTakesTheCellBelowOnItsSide) {
  // Straight up at x = 0, the ball meets (0, 5) (centre at -0.067) from
  // below and to its right: it takes (1, 6).
  poner({{0, 5, 3}});
  siguienteColorBola = 2;
  teclaPresionada(Tecla::Arriba);
  pasoJuego(5);
  volar(5);
  EXPECT_EQ(2, matriz[1][6]);
  EXPECT_EQ(3, matriz[0][5]);
}

TEST_F(Bola, FlightRebounds) {
  canionVector = Vector2D(0.8f, 0.6f);  // aimed right of vertical
  siguienteColorBola = 4;
  poner({{0, 0, 1}});
  teclaPresionada(Tecla::Arriba);
  bool rebotada = false, izquierda = false;
  for (int k = 0; k < 2000 && (k == 0 || !llego); ++k) {
    pasoJuego(5);
    if (rebote) rebotada = true;
    if (rebotada && direccionbola.x < 0) izquierda = true;
    ASSERT_LE(bola.position.x, 0.8f - r + 0.001f);
    ASSERT_GE(bola.position.x, -0.8f + r - 0.001f);
  }
  EXPECT_TRUE(rebotada);
  EXPECT_TRUE(izquierda);  // mirrored after the right limit
  EXPECT_TRUE(llego);
}

TEST_F(Bola, HoldingRightStopsNear64Degrees) {
  derechaPressed = true;
  for (int k = 0; k < 3000; ++k) pasoJuego(16);
  derechaPressed = false;
  Vector2D n = canionVector;
  n.normalise();
  EXPECT_GE(n.x, 0.9f);
  EXPECT_LT(n.x, 0.905f);
  EXPECT_NEAR(-64.2f, anguloCanion(), 0.5f);  // right of vertical is negative
  const Vector2D antes = canionVector;
  derechaPressed = true;
  pasoJuego(16);
  EXPECT_EQ(antes.x, canionVector.x);  // no further
  derechaPressed = false;
  izquierdaPressed = true;
  pasoJuego(16);
  EXPECT_NE(antes.x, canionVector.x);  // but back to the left
}

TEST_F(Bola, NoShotWhilePiecesFallButTheRequestIsKept) {
  // A shot that drops a piece, then at once a fire request.
  poner({{0, 4, 1}, {0, 6, 1}, {1, 5, 2}, {0, 11, 4}});
  insertarFicha(0, 5, 1);
  ASSERT_EQ(1, cantidadFichasEliminadas);
  pasoJuego(10);
  EXPECT_TRUE(cayendo);
  teclaPresionada(Tecla::Arriba);
  pasoJuego(10);
  EXPECT_TRUE(llego);
  int cuadros = 0;
  for (; cuadros < 200 && llego; ++cuadros) pasoJuego(10);
  EXPECT_FALSE(cayendo);
  EXPECT_FALSE(llego);  // fired once the fall ended, about half a second later
  EXPECT_GT(cuadros, 45);
}

TEST_F(Bola, PauseFreezesTheBallAndTheCannonButKeepsAFireRequest) {
  poner({{0, 0, 1}});
  teclaPresionada(Tecla::P);
  teclaPresionada(Tecla::Arriba);
  derechaPressed = true;
  const Vector2D aim = canionVector;
  for (int k = 0; k < 50; ++k) pasoJuego(10);
  EXPECT_FALSE(llego);  // fired, as requested
  EXPECT_FLOAT_EQ(SALIDA_Y, bola.position.y);
  EXPECT_EQ(aim.x, canionVector.x);
  teclaPresionada(Tecla::P);
  pasoJuego(10);
  EXPECT_GT(bola.position.y, SALIDA_Y);
  EXPECT_NE(aim.x, canionVector.x);
}

// A stall of a second in the middle of a flight plays as that second of
// smooth play would: the ball rebounds from the left limit, meets the column
// of pieces and lands where frames of 3 ms put it, never outside the field.
// (The aim keeps the landing clear of the steps' size: frames of 1 to 16 ms
// all land it there.)
TEST_F(Bola, AStallOfASecondLandsTheBallAsShortFramesWould) {
  const Celda tablero[] = {{0, 0, 2}, {0, 1, 2}, {1, 1, 3}, {2, 1, 4}, {3, 1, 1}, {4, 1, 2}};
  velocidadJuego = 0.3f;  // 3 units a second: the flight ends within the second
  auto disparar = [&] {
    crearMatriz();
    for (const Celda& c : tablero) matriz[c.fila][c.col] = c.valor;
    canionVector = Vector2D(-0.6f, 0.7f);
    siguienteColorBola = 3;
    llego = true;
    teclaPresionada(Tecla::Arriba);
    for (int k = 0; k < 30; ++k) pasoJuego(3);
    ASSERT_FALSE(llego);
  };
  disparar();
  bool rebotada = false;
  for (int k = 0; k < 2000 && !llego; ++k) {
    pasoJuego(3);
    rebotada = rebotada || rebote;
  }
  ASSERT_TRUE(llego);
  EXPECT_TRUE(rebotada);
  int corto[FILAS][COLUMNAS];
  std::copy(&matriz[0][0], &matriz[0][0] + FILAS * COLUMNAS, &corto[0][0]);
  EXPECT_EQ(7, piezas());
  EXPECT_EQ(3, matriz[5][1]);  // below the column's last piece

  disparar();
  pasoJuego(1000);
  EXPECT_TRUE(llego);
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j) EXPECT_EQ(corto[i][j], matriz[i][j]) << i << "," << j;
}

// A frame of any length costs at most a second of play.
TEST_F(Bola, AFrameLongerThanASecondCountsAsOne) {
  poner({{0, 0, 1}});
  velocidadJuego = 0.02f;  // 0.2 units a second: still flying after it
  teclaPresionada(Tecla::Arriba);
  pasoJuego(10);
  pasoJuego(1e9f);  // a machine woken from sleep
  EXPECT_FALSE(llego);
  EXPECT_NEAR(SALIDA_Y + 1000 * 0.02f / 100, bola.position.y, 1e-3);
}

}  // namespace
