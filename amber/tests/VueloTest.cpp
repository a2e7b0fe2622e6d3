// Aim, fire, the flight from cell to cell, walls, the ceiling and falling
// bubbles.
#include <gtest/gtest.h>

#include <algorithm>

#include "Tablero.h"

namespace {

// Puts a moving bubble into (fila, columna) at (x, y), as a cell change would.
Burbuja* enVueloEn(Mapa& m, int fila, int columna, float x, float y, float vx = 0,
                   float vy = 1) {
  auto b = std::make_unique<Burbuja>(colorAzul());
  b->x = x;
  b->y = y;
  b->fijarVelocidad(vx, vy, 0);
  Burbuja* p = b.get();
  m.celda(fila, columna)->recibirBurbuja(std::move(b));
  return p;
}

TEST(Mira, CincoPasosConSusLimites) {
  Mapa m(10, 8);
  const float izquierda[] = {-0.25f, -0.5f, -0.5f};
  for (float dx : izquierda) {
    m.apuntarIzquierda();
    EXPECT_EQ(dx, m.direccion[0]);
  }
  EXPECT_EQ(0, m.indiceMira);
  const float derecha[] = {-0.25f, 0.0f, 0.25f, 0.5f, 0.5f, 0.5f};
  for (float dx : derecha) {
    m.apuntarDerecha();
    EXPECT_EQ(dx, m.direccion[0]);
    EXPECT_EQ(1.0f, m.direccion[1]);
  }
  EXPECT_EQ(4, m.indiceMira);
}

TEST(Disparo, UnoCadaVez) {
  Traza t;
  auto m = tablero({"v......."}, t.archivo());
  cargarLanzador(*m, ROJO);
  m->apuntarDerecha();
  m->disparar();
  Burbuja* tiro = m->celdaLanzador()->burbuja.get();
  EXPECT_TRUE(m->enVuelo);
  EXPECT_EQ(9, m->filaMovil);
  EXPECT_EQ(4, m->columnaMovil);
  EXPECT_EQ(0.25f, tiro->velocidad[0]);
  EXPECT_EQ(1.0f, tiro->velocidad[1]);
  EXPECT_TRUE(tiro->asentada);
  m->apuntarDerecha();
  m->disparar();  // ignored while the shot flies
  EXPECT_EQ(0.25f, tiro->velocidad[0]);
}

TEST(Disparo, SinBurbujaEnElLanzadorNoSeBloquea) {
  Traza t;
  auto m = tablero({}, t.archivo());
  m->disparar();
  EXPECT_FALSE(m->enVuelo);
}

struct CasoBorde {
  int fila, columna;
  float x, y;
  Mapa::Borde borde;
};

// Walls at x <= 1.9 and x >= 28.1 in unshifted rows, at x <= -1.9 and
// x >= 31.9 in shifted rows; bottom at y <= 1.9, ceiling at y >= 36.1; the
// walls are tested first.
TEST(Vuelo, TocaBorde) {
  const CasoBorde casos[] = {
      {5, 0, 1.9f, 18, Mapa::BORDE_IZQUIERDO},   {5, 0, 2.0f, 18, Mapa::SIN_BORDE},
      {4, 0, -1.9f, 18, Mapa::BORDE_IZQUIERDO},  {4, 0, -1.0f, 18, Mapa::SIN_BORDE},
      {5, 6, 28.2f, 18, Mapa::BORDE_DERECHO},    {5, 6, 28.0f, 18, Mapa::SIN_BORDE},
      {4, 6, 32.0f, 18, Mapa::BORDE_DERECHO},    {4, 6, 31.0f, 18, Mapa::SIN_BORDE},
      {9, 3, 14, 1.9f, Mapa::BORDE_INFERIOR},    {9, 3, 14, 2.0f, Mapa::SIN_BORDE},
      {0, 3, 14, 36.2f, Mapa::BORDE_SUPERIOR},   {1, 3, 14, 36.0f, Mapa::SIN_BORDE},
      {1, 0, 1.0f, 37.0f, Mapa::BORDE_IZQUIERDO},
  };
  for (const CasoBorde& k : casos) {
    Traza t;
    auto m = tablero({}, t.archivo());
    Burbuja* b = enVueloEn(*m, k.fila, k.columna, k.x, k.y);
    SCOPED_TRACE("(" + std::to_string(k.fila) + "," + std::to_string(k.columna) + ") x " +
                 std::to_string(k.x) + " y " + std::to_string(k.y));
    EXPECT_EQ(k.borde, m->tocaBorde(b));
  }
}

struct CasoSalto {
  int fila, columna;
  float dx, dy;
  int filaDestino, columnaDestino;  // -1: no hop
};

TEST(Vuelo, CambiarCelda) {
  const CasoSalto casos[] = {
      {5, 3, 1.99f, 0, -1, -1},  // trunc(1.99) = 1: not far enough
      {5, 3, 2.0f, 0, 5, 4},     // right
      {5, 3, 0, 2.5f, 4, 3},     // up
      {5, 3, -2.5f, 2.5f, 4, 2}, // diagonal
      {5, 3, 0, -2.0f, 6, 3},    // down
      {0, 3, 0, 2.5f, -1, -1},   // above row 0
      {4, 6, 2.5f, 0, -1, -1},   // into the last column
      {4, 0, -2.5f, 0, -1, -1},  // left of column 0
      {9, 2, 0, -2.5f, -1, -1},  // below the last row
  };
  for (const CasoSalto& k : casos) {
    Traza t;
    auto m = tablero({}, t.archivo());
    Celda* c = m->celda(k.fila, k.columna);
    Burbuja* b = enVueloEn(*m, k.fila, k.columna, c->x + k.dx, c->y + k.dy);
    SCOPED_TRACE("(" + std::to_string(k.fila) + "," + std::to_string(k.columna) + ") by " +
                 std::to_string(k.dx) + ", " + std::to_string(k.dy));
    Celda* destino = m->cambiarCelda(b);
    if (k.filaDestino < 0) {
      EXPECT_EQ(nullptr, destino);
      EXPECT_EQ(b, c->burbuja.get());
      EXPECT_EQ("", t.texto());
      continue;
    }
    ASSERT_NE(nullptr, destino);
    EXPECT_EQ(k.filaDestino, destino->fila);
    EXPECT_EQ(k.columnaDestino, destino->columna);
    EXPECT_EQ(b, destino->burbuja.get());
    EXPECT_EQ(nullptr, c->burbuja);
    EXPECT_EQ(c->x + k.dx, b->x);  // keeps its position
    EXPECT_EQ(destino->desplazada, b->desplazada);
    EXPECT_EQ(k.filaDestino, m->filaMovil);
    EXPECT_EQ(k.columnaDestino, m->columnaMovil);
    EXPECT_EQ("Cambiando bola a celda (" + std::to_string(k.filaDestino) + "," +
                  std::to_string(k.columnaDestino) + ")\n",
              t.texto());
  }
}

TEST(Vuelo, NoEntraEnUnaCeldaOcupadaPeroSiEnUnaConBurbujaCayendo) {
  Traza t;
  auto m = tablero({"", "", "", "", "...v"}, t.archivo());
  Burbuja* b = enVueloEn(*m, 5, 3, 14, 18 + 2.5f);
  EXPECT_EQ(nullptr, m->cambiarCelda(b));
  m->celda(4, 3)->burbuja->asentada = false;  // now it falls: the place is free
  EXPECT_EQ(m->celda(4, 3), m->cambiarCelda(b));
  EXPECT_EQ(b, m->celda(4, 3)->burbuja.get());
}

// chocaArriba looks at (r-1, c-1) and (r-1, c) in shifted rows and at
// (r-1, c) and (r-1, c+1) in the others, once the bubble is above its
// cell's centre.
TEST(Vuelo, ChocaArriba) {
  struct Caso {
    int fila, columna;
    std::vector<std::string> tablero;
    float dy;
    bool choca;
  } casos[] = {
      {2, 4, {"", "...v"}, 0.5f, true},
      {2, 4, {"", "....v"}, 0.5f, true},
      {2, 4, {"", ".....v"}, 0.5f, false},
      {3, 4, {"", "", "...v"}, 0.5f, false},
      {3, 4, {"", "", ".....v"}, 0.5f, true},
      {3, 4, {"", "", "....v"}, 0.0f, false},  // not above the centre
      {0, 4, {"....v"}, 0.5f, false},          // row 0: the ceiling's business
      {2, 0, {"v"}, 0.5f, false},              // j < 0
      {3, 7, {"", "", "......vv"}, 0.5f, false},  // j at the last column
  };
  for (auto& k : casos) {
    Traza t;
    auto m = tablero(k.tablero, t.archivo());
    Celda* c = m->celda(k.fila, k.columna);
    Burbuja* b = enVueloEn(*m, k.fila, k.columna, c->x, c->y + k.dy);
    SCOPED_TRACE("(" + std::to_string(k.fila) + "," + std::to_string(k.columna) + ")");
    EXPECT_EQ(k.choca, m->chocaArriba(b));
    EXPECT_EQ(k.choca ? "colision\n" : "", t.texto());
  }
}

// Aimed right, the shot rebounds off the right wall, goes on to the left,
// and never enters the last column.
TEST(Vuelo, RebotaEnLaParedDerecha) {
  Traza t;
  auto m = tablero({"v......."}, t.archivo());
  cargarLanzador(*m, ROJO);
  m->apuntarDerecha();
  m->apuntarDerecha();
  m->disparar();
  Burbuja* tiro = m->celdaLanzador()->burbuja.get();
  bool reboto = false;
  float xMax = 0;
  for (int n = 0; n < 1000 && m->enVuelo; ++n) {
    m->actualizar(400);
    if (!m->enVuelo) break;
    EXPECT_NE(7, m->columnaMovil);
    xMax = std::max(xMax, tiro->x);
    if (tiro->velocidad[0] < 0) reboto = true;
  }
  EXPECT_FALSE(m->enVuelo);
  EXPECT_TRUE(reboto);
  EXPECT_GE(xMax, 28.1f);
  EXPECT_LE(xMax, 32.5f);
}

// A bubble still past a wall after turning (a short step after a long one)
// goes on away from it instead of turning back in.
TEST(Vuelo, DespuesDeRebotarSaleDeLaPared) {
  Traza t;
  auto m = tablero({}, t.archivo());
  Burbuja* b = enVueloEn(*m, 5, 6, 28.5f, 18, 0.5f, 0);
  for (int n = 0; n < 20; ++n) m->celda(5, 6)->actualizar(100);
  EXPECT_LT(b->velocidad[0], 0);
  EXPECT_LT(b->x, 28.1f);
}

// A stall of a second (25 000 game ms) in one frame: the straight shot ends
// where frames at the usual pace take it, and an angled one never leaves
// the walls or the ceiling.
TEST(Vuelo, UnCuadroMuyLargo) {
  Traza normal, largo;
  auto a = tablero({"v......."}, normal.archivo());
  auto b = tablero({"v......."}, largo.archivo());
  cargarLanzador(*a, ROJO);
  cargarLanzador(*b, ROJO);
  volar(*a, 400);
  b->disparar();
  b->actualizar(25000);
  volar(*b, 400);
  EXPECT_EQ(filasDe(*a), filasDe(*b));
  EXPECT_EQ(normal.lineas(), largo.lineas());

  Traza t;
  auto m = tablero({"v......."}, t.archivo());
  cargarLanzador(*m, VERDE);
  m->apuntarIzquierda();
  m->apuntarIzquierda();
  m->disparar();
  for (int n = 0; n < 5 && m->enVuelo; ++n) {
    m->actualizar(25000);
    if (!m->enVuelo) break;
    ASSERT_GE(m->filaMovil, 0);
    const Burbuja* tiro = m->celda(m->filaMovil, m->columnaMovil)->burbuja.get();
    ASSERT_NE(nullptr, tiro);
    EXPECT_GE(tiro->x, -2.5f);
    EXPECT_LE(tiro->x, 32.5f);
    EXPECT_LE(tiro->y, 38.0f);
  }
  EXPECT_FALSE(m->enVuelo);
}

// Falling bubbles pass over taken cells and leave through the bottom.
TEST(Caida, AtraviesaYSaleAbajo) {
  Traza t;
  auto m = tablero({"", "", "", "", "", "", "", "...a", "...v"}, t.archivo());
  Burbuja* cae = m->celda(7, 3)->burbuja.get();
  cae->fijarVelocidad(0, -2, 0);
  cae->asentada = false;
  for (int n = 0; n < 100; ++n) m->actualizar(400);
  EXPECT_EQ(nullptr, m->celda(7, 3)->burbuja);
  EXPECT_EQ(nullptr, m->celda(9, 3)->burbuja);
  EXPECT_EQ("...v....", filasDe(*m)[8]);
  EXPECT_EQ("", t.texto());
}

// Just after hopping into a cell, a falling bubble above that cell's centre
// with a settled bubble in a tested cell stops there, by the same rules as a
// shot (here it slides up once); it stays unsettled, its cell still counts
// as free, and the stop reloads the launcher.
TEST(Caida, SeDetieneBajoUnaBurbuja) {
  Traza t;
  auto m = tablero({"", "", "", "..vv", "...av"}, t.archivo());
  Burbuja* cae = m->celda(4, 3)->burbuja.get();
  cae->fijarVelocidad(0, -2, 0);
  cae->asentada = false;
  m->enVuelo = true;
  for (int n = 0; n < 20 && m->enVuelo; ++n) m->actualizar(400);
  EXPECT_EQ((std::vector<std::string>{"Cambiando bola a celda (5,3)", "colision",
                                      "deteniendo bola en 5,3", "no hubo explosiones",
                                      "Moviendo bola a casillero sup izquierdo porque hay lugar.",
                                      "deteniendo bola en 4,2", "no hubo explosiones"}),
            t.lineas());
  EXPECT_FALSE(m->enVuelo);
  EXPECT_EQ(cae, m->celda(4, 2)->burbuja.get());
  EXPECT_FALSE(cae->asentada);
  EXPECT_FALSE(cae->enMovimiento());
  EXPECT_FALSE(m->celda(4, 2)->ocupada());
  EXPECT_NE(nullptr, m->celdaLanzador()->burbuja);
}

}  // namespace
