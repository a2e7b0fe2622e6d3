// The burst effect: particle start values, motion in whole 10 ms steps,
// gravity and fading once per advance, and the board's removal at 80 game
// seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "Tablero.h"

namespace {

TEST(Explosion, ValoresIniciales) {
  std::srand(3);
  EfectoExplosion e(14, 38);
  EXPECT_EQ(14.0f, e.x);
  EXPECT_EQ(38.0f, e.y);
  EXPECT_EQ(0.0f, e.edad);
  std::set<float> xi;
  for (const Particula& p : e.particulas) {
    EXPECT_TRUE(p.activa);
    EXPECT_EQ(1.0f, p.vida);
    EXPECT_GE(p.desvanecer, 0.003f);
    EXPECT_LE(p.desvanecer, 0.1021f);
    EXPECT_EQ(1.0f, p.r);
    EXPECT_EQ(0.5f, p.g);
    EXPECT_EQ(0.5f, p.b);
    EXPECT_EQ(0.0f, p.x);
    EXPECT_EQ(0.0f, p.z);
    EXPECT_GE(p.xi, -260.0f);
    EXPECT_LE(p.xi, 230.0f);
    EXPECT_GE(p.yi, -250.0f);
    EXPECT_LE(p.yi, 240.0f);
    EXPECT_GE(p.zi, -250.0f);
    EXPECT_LE(p.zi, 240.0f);
    EXPECT_EQ(0.0f, std::fmod(p.xi, 10.0f));
    EXPECT_EQ(-0.8f, p.yg);
    EXPECT_EQ(0.0f, p.xg);
    xi.insert(p.xi);
  }
  EXPECT_EQ(50u, xi.size());  // every value of the range shows up
  // Values drawn in particle order, desvanecer, xi, yi, zi for each.
  std::srand(3);
  const int d = std::rand() % 100, x = std::rand() % 50, y = std::rand() % 50;
  EXPECT_EQ(d / 1000.0f + 0.003f, e.particulas[0].desvanecer);
  EXPECT_EQ((x - 26) * 10.0f, e.particulas[0].xi);
  EXPECT_EQ((y - 25) * 10.0f, e.particulas[0].yi);
}

TEST(Explosion, AvanceEnPasosDeDiezMilisegundos) {
  EfectoExplosion e(0, 0);
  Particula& p = e.particulas[0];
  p.xi = 250;
  p.yi = -100;
  p.zi = 50;
  p.desvanecer = 0.01f;
  // 9 ms: no whole step, but gravity and fading still apply.
  e.actualizar(9);
  EXPECT_EQ(0.0f, p.x);
  EXPECT_EQ(0.0f, p.y);
  EXPECT_FLOAT_EQ(-100.8f, p.yi);
  EXPECT_FLOAT_EQ(0.99f, p.vida);
  EXPECT_FLOAT_EQ(0.009f, e.edad);
  // 400 ms: 40 steps of xi / 20000, then gravity once.
  e.actualizar(400);
  EXPECT_FLOAT_EQ(0.5f, p.x);
  EXPECT_FLOAT_EQ(40 * -100.8f / 20000, p.y);
  EXPECT_FLOAT_EQ(0.1f, p.z);
  EXPECT_FLOAT_EQ(-101.6f, p.yi);
  EXPECT_FLOAT_EQ(0.98f, p.vida);
  EXPECT_FLOAT_EQ(0.409f, e.edad);
  // A particle that is not active stays as it is.
  Particula& q = e.particulas[1];
  q.activa = false;
  const float x = q.x, vida = q.vida;
  e.actualizar(400);
  EXPECT_EQ(x, q.x);
  EXPECT_EQ(vida, q.vida);
}

TEST(Explosion, CadaBurbujaExplotadaTieneLaSuya) {
  Traza t;
  auto m = tablero({"rrrr....", "rv......"}, t.archivo());
  detenerEn(*m, 1, 2, 'r');
  // The shot and the four reds of row 0; (1, 0) is below them: nothing
  // spreads downward.
  ASSERT_EQ(5u, m->explosiones.size());
  std::set<std::pair<float, float>> centros;
  for (auto& e : m->explosiones) centros.insert({e->x, e->y});
  const std::set<std::pair<float, float>> esperado = {
      {10, 34}, {2, 38}, {6, 38}, {10, 38}, {14, 38}};
  EXPECT_EQ(esperado, centros);
}

// The board destroys each effect when its age reaches 80 game seconds and
// leaves its slot empty; later bursts are appended.
TEST(Explosion, ElTableroLasQuitaALosOchentaSegundos) {
  Traza t;
  auto m = tablero({"r......."}, t.archivo());
  detenerEn(*m, 0, 1, 'r');
  ASSERT_EQ(2u, m->explosiones.size());
  m->actualizar(79999);
  EXPECT_NE(nullptr, m->explosiones[0]);
  m->crearExplosion(5, 5);
  m->actualizar(1);
  EXPECT_EQ(nullptr, m->explosiones[0]);
  EXPECT_EQ(nullptr, m->explosiones[1]);
  ASSERT_EQ(3u, m->explosiones.size());
  EXPECT_NE(nullptr, m->explosiones[2]);
  m->actualizar(80000);
  EXPECT_EQ(nullptr, m->explosiones[2]);
  m->actualizar(400);  // empty slots are skipped
}

}  // namespace
