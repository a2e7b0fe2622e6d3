// The board's stop rules: burst of a pair, spread, drop pass and slide, with
// their trace line by line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Tablero.h"

namespace {

using Lineas = std::vector<std::string>;

const char* const kSubeIzquierda = "Moviendo bola a casillero sup izquierdo porque hay lugar.";
const char* const kSubeDerecha = "Moviendo bola a casillero sup derecho porque hay lugar.";

Lineas subida() {
  Lineas v;
  for (int r = 8; r >= 1; --r) v.push_back("Cambiando bola a celda (" + std::to_string(r) + ",4)");
  return v;
}

Lineas unir(Lineas a, const Lineas& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Tablero, Geometria) {
  Mapa m(10, 8);
  EXPECT_EQ(2.0f, m.celda(0, 0)->x);
  EXPECT_EQ(38.0f, m.celda(0, 0)->y);
  EXPECT_EQ(30.0f, m.celda(9, 7)->x);
  EXPECT_EQ(2.0f, m.celda(9, 7)->y);
  EXPECT_TRUE(m.celda(0, 3)->desplazada);
  EXPECT_FALSE(m.celda(1, 3)->desplazada);
  EXPECT_EQ(m.celda(9, 4), m.celdaLanzador());
  EXPECT_EQ(nullptr, m.celda(10, 0));
  EXPECT_EQ(nullptr, m.celda(0, 8));
  EXPECT_EQ(nullptr, m.celda(-1, 0));
}

TEST(Tablero, VecinosEnFilasDesplazadasYNo) {
  Mapa m(10, 8);
  struct Caso {
    int r, c;
    int izq, arrIzq, arrDer, der;  // columns, -1 for none (row above for arr*)
  } casos[] = {
      {2, 3, 2, 3, 4, 4},     // shifted row: up-left is the same column
      {3, 3, 2, 2, 3, 4},     // unshifted row: up-left is one column left
      {3, 0, -1, -1, 0, 1},   // no up-left left of column 0
      {2, 7, 6, 7, -1, -1},   // no up-right right of the last column
      {0, 4, 3, -1, -1, 5},   // nothing above row 0
  };
  for (const Caso& k : casos) {
    const Vecinos v = m.vecinos(m.celda(k.r, k.c));
    auto col = [](Celda* c) { return c ? c->columna : -1; };
    SCOPED_TRACE(std::to_string(k.r) + "," + std::to_string(k.c));
    EXPECT_EQ(k.izq, col(v.izquierda));
    EXPECT_EQ(k.arrIzq, col(v.arribaIzquierda));
    EXPECT_EQ(k.arrDer, col(v.arribaDerecha));
    EXPECT_EQ(k.der, col(v.derecha));
    if (v.arribaIzquierda) {
      EXPECT_EQ(k.r - 1, v.arribaIzquierda->fila);
    }
    if (v.izquierda) {
      EXPECT_EQ(k.r, v.izquierda->fila);
    }
  }
}

// A straight shot climbs column 4, meets the green above row 1, and bursts
// with the red at its upper left; the spread visits an empty and a green cell.
TEST(Tablero, TiroRectoExplotaConSuPareja) {
  Traza t;
  auto m = tablero({"...r.v.."}, t.archivo());
  cargarLanzador(*m, ROJO);
  volar(*m);
  EXPECT_EQ(unir(subida(), {"colision", "deteniendo bola en 1,4", "Explotando burbuja (1, 4)",
                            "recursion: 0, 3", "Explotando burbuja (0, 3)", "recursion: 0, 2",
                            "recursion: 0, 4", "recursion: 0, 4", "recursion: 1, 3",
                            "recursion: 1, 5"}),
            t.lineas());
  EXPECT_EQ(2, m->puntos);
  EXPECT_EQ(".....v..", filasDe(*m)[0]);
  EXPECT_EQ("........", filasDe(*m)[1]);
  EXPECT_FALSE(m->enVuelo);
  EXPECT_EQ(-1, m->filaMovil);
  EXPECT_EQ(2u, m->explosiones.size());
  EXPECT_EQ(18.0f, m->explosiones[0]->x);  // the shot, snapped to (1, 4)
  EXPECT_EQ(34.0f, m->explosiones[0]->y);
  EXPECT_EQ(14.0f, m->explosiones[1]->x);  // (0, 3)
  EXPECT_EQ(38.0f, m->explosiones[1]->y);
  ASSERT_NE(nullptr, m->celdaLanzador()->burbuja);  // reloaded
}

// The same climb with no match: the shot slides up into the free place.
TEST(Tablero, TiroRectoSinParejaSubeALaDerecha) {
  Traza t;
  auto m = tablero({"...v.v.."}, t.archivo());
  cargarLanzador(*m, ROJO);
  volar(*m);
  EXPECT_EQ(unir(subida(), {"colision", "deteniendo bola en 1,4", "no hubo explosiones",
                            kSubeDerecha, "deteniendo bola en 0,4", "no hubo explosiones"}),
            t.lineas());
  EXPECT_EQ("...vrv..", filasDe(*m)[0]);
  EXPECT_EQ(0, m->puntos);
  EXPECT_TRUE(m->filaSuperiorVacia() == false);
}

// With an empty column above, the shot reaches the ceiling and stays there.
TEST(Tablero, TiroRectoHastaElTecho) {
  Traza t;
  auto m = tablero({"v......."}, t.archivo());
  cargarLanzador(*m, ROJO);
  volar(*m);
  Lineas esperado = subida();
  esperado.push_back("Cambiando bola a celda (0,4)");
  esperado.push_back("deteniendo bola en 0,4");
  esperado.push_back("no hubo explosiones");
  EXPECT_EQ(esperado, t.lineas());
  EXPECT_EQ("v...r...", filasDe(*m)[0]);
  EXPECT_EQ(38.0f, m->celda(0, 4)->burbuja->y);
}

TEST(Tablero, UnaParejaDaDosPuntosYNadaMiraHaciaAbajo) {
  Traza t;
  // A red only below (row 4 under row 3): no burst, the shot slides up.
  auto abajo = tablero({"", "", "", "", "...r...."}, t.archivo());
  detenerEn(*abajo, 3, 3, 'r');
  EXPECT_EQ(0, abajo->puntos);
  // A red beside: both burst.
  auto lado = tablero({"", "", "", "..r....."}, t.archivo());
  detenerEn(*lado, 3, 3, 'r');
  EXPECT_EQ(2, lado->puntos);
  EXPECT_EQ("........", filasDe(*lado)[3]);
}

// In an unshifted row the spread goes to (r-1, c) and (r-1, c+1): the red at
// (0, 2), the upper left of (1, 3) for the match test, is never reached.
TEST(Tablero, LaPropagacionNoVaArribaIzquierdaEnFilaSinDesplazar) {
  Traza t;
  auto m = tablero({"..rv....", "...r...."}, t.archivo());
  detenerEn(*m, 1, 4, 'r');
  EXPECT_EQ((Lineas{"deteniendo bola en 1,4", "Explotando burbuja (1, 4)", "recursion: 0, 3",
                    "recursion: 0, 4", "recursion: 1, 3", "Explotando burbuja (1, 3)",
                    "recursion: 0, 3", "recursion: 0, 4", "recursion: 1, 2", "recursion: 1, 4",
                    "recursion: 1, 5"}),
            t.lineas());
  EXPECT_EQ("..rv....", filasDe(*m)[0]);
  EXPECT_EQ(2, m->puntos);
}

TEST(Tablero, LaPropagacionSigueElGrupoEntero) {
  Traza t;
  // A red snake hanging from the ceiling, reached from its lower end.
  auto m = tablero({"..rrr...", "....r...", "...rr..."}, t.archivo());
  detenerEn(*m, 2, 5, 'r');
  EXPECT_EQ(7, m->puntos);
  EXPECT_EQ("........", filasDe(*m)[0]);
  EXPECT_EQ(7u, m->explosiones.size());
}

// The drop pass runs once, rows from the top: a bubble hanging from one set
// falling earlier in the pass falls too; two loose bubbles side by side hold
// each other; columns 0 and 7 and row 0 never drop.
TEST(Tablero, PasadaDeCaida) {
  Traza t;
  auto m = tablero({"........",
                    "...rr...",
                    "...v....",
                    "...a....",
                    "v.......",
                    "v.....vv",
                    "..aa...v"},
                   t.archivo());
  detenerEn(*m, 1, 5, 'r');
  const Lineas f = filasDe(*m);
  EXPECT_EQ("........", f[1]);
  EXPECT_EQ("...*....", f[2]);  // lost its support
  EXPECT_EQ("...*....", f[3]);  // hung from the one above, dropped in the same pass
  EXPECT_EQ("v.......", f[4]);  // column 0
  EXPECT_EQ("v.....vv", f[5]);  // column 0; column 6 leans on column 7
  EXPECT_EQ("..aa...v", f[6]);  // a loose pair holds itself up
  const Burbuja* cae = m->celda(2, 3)->burbuja.get();
  EXPECT_EQ(0.0f, cae->velocidad[0]);
  EXPECT_EQ(-2.0f, cae->velocidad[1]);
}

TEST(Tablero, SoloEnLaFilaSuperiorNoCae) {
  Traza t;
  auto m = tablero({"..v.....", "......rr"}, t.archivo());
  detenerEn(*m, 1, 5, 'r');
  EXPECT_EQ("..v.....", filasDe(*m)[0]);  // alone in row 0, still hanging
}

// A stop with free places above slides up-left first, repeatedly; each slide
// runs the whole stop again, and every stop reloads the launcher.
TEST(Tablero, DeslizaVariasVecesYRecargaCadaVez) {
  Traza t;
  auto m = tablero({}, t.archivo());
  m->colorActual = ROJO;
  m->colorSiguiente = VERDE;
  std::srand(7);
  int v[4];
  for (int& x : v) x = std::rand() % 3 + 1;
  std::srand(7);
  detenerEn(*m, 3, 4, 'a');
  EXPECT_EQ((Lineas{"deteniendo bola en 3,4", "no hubo explosiones", kSubeIzquierda,
                    "deteniendo bola en 2,3", "no hubo explosiones", kSubeIzquierda,
                    "deteniendo bola en 1,3", "no hubo explosiones", kSubeIzquierda,
                    "deteniendo bola en 0,2", "no hubo explosiones"}),
            t.lineas());
  EXPECT_EQ("..a.....", filasDe(*m)[0]);
  // Four reloads: the queue moved on four times.
  EXPECT_EQ(v[2], m->colorActual);
  EXPECT_EQ(v[3], m->colorSiguiente);
  EXPECT_EQ(*colorDeCodigo(v[1]), *m->celdaLanzador()->burbuja->color);
}

// Up-right when up-left is taken, then up-left again, where a pair bursts:
// the match test runs in every cell the slide reaches.
TEST(Tablero, DeslizaALaDerechaYExplotaArriba) {
  Traza t;
  auto m = tablero({"...r....", "....v..."}, t.archivo());
  detenerEn(*m, 2, 4, 'r');
  EXPECT_EQ((Lineas{"deteniendo bola en 2,4", "no hubo explosiones", kSubeDerecha,
                    "deteniendo bola en 1,5", "no hubo explosiones", kSubeIzquierda,
                    "deteniendo bola en 0,4", "Explotando burbuja (0, 4)", "recursion: 0, 3",
                    "Explotando burbuja (0, 3)", "recursion: 0, 2", "recursion: 0, 4",
                    "recursion: 0, 5"}),
            t.lineas());
  EXPECT_EQ(2, m->puntos);
}

TEST(Tablero, FilaSuperiorVacia) {
  Traza t;
  EXPECT_TRUE(tablero({"........", "rrvvaarr"}, t.archivo())->filaSuperiorVacia());
  EXPECT_FALSE(tablero({".......a"}, t.archivo())->filaSuperiorVacia());
  // A falling bubble in row 0 does not count.
  auto m = tablero({"...a...."}, t.archivo());
  m->celda(0, 3)->burbuja->asentada = false;
  EXPECT_TRUE(m->filaSuperiorVacia());
}

TEST(Tablero, RecargarSustituyeLaBurbujaDelLanzador) {
  Traza t;
  auto m = tablero({}, t.archivo());
  cargarLanzador(*m, ROJO);
  Burbuja* antes = m->celdaLanzador()->burbuja.get();
  m->colorActual = AZUL;
  m->recargar();
  Burbuja* despues = m->celdaLanzador()->burbuja.get();
  EXPECT_NE(antes, despues);
  EXPECT_EQ(colorAzul(), despues->color);
  EXPECT_TRUE(despues->asentada);
  EXPECT_EQ(18.0f, despues->x);
  EXPECT_EQ(2.0f, despues->y);
  EXPECT_GE(m->colorActual, 1);
  EXPECT_LE(m->colorSiguiente, 3);
}

}  // namespace
