// The arrow, the magazine and its transition, and the wall rebound.
#include <gtest/gtest.h>

#include <cmath>

#include "Tablero.h"

namespace dolomite {
namespace {

const Evento RIGHT_DOWN = eventoTecla(Evento::TECLA_ABAJO, tecla::DERECHA);
const Evento RIGHT_UP = eventoTecla(Evento::TECLA_ARRIBA, tecla::DERECHA);
const Evento LEFT_DOWN = eventoTecla(Evento::TECLA_ABAJO, tecla::IZQUIERDA);
const Evento LEFT_UP = eventoTecla(Evento::TECLA_ARRIBA, tecla::IZQUIERDA);

TEST(Flecha, TurnsWhileAKeyIsHeldAndStopsAt85) {
  Flecha f;
  f.handleEvent(RIGHT_DOWN);
  f.advance(300);
  EXPECT_NEAR(f.angle, 30, 1e-4);
  f.advance(700);  // 100 degrees in all
  EXPECT_EQ(f.angle, 85);
  f.handleEvent(LEFT_UP);  // another key's release does not stop it
  EXPECT_EQ(f.turning, Flecha::HORARIO);
  f.handleEvent(LEFT_DOWN);
  f.advance(2000);
  EXPECT_EQ(f.angle, -85);
  f.handleEvent(RIGHT_UP);
  EXPECT_EQ(f.turning, Flecha::ANTIHORARIO);
  f.handleEvent(LEFT_UP);
  f.advance(500);
  EXPECT_EQ(f.angle, -85);
  EXPECT_EQ(f.turning, Flecha::QUIETO);
}

TEST(Flecha, FiresTheLoadedBallAlongItsDirectionOnce) {
  Flecha f;
  f.angle = 30;
  auto b = std::make_shared<Bola>(colores::ROJO, f.position);
  f.loaded = b;
  f.handleEvent(FIRE);
  EXPECT_NEAR(b->velocity.x, 0.0015f, 1e-7);
  EXPECT_NEAR(b->velocity.y, 0.0025981f, 1e-7);
  EXPECT_EQ(f.loaded, nullptr);
  // Again: nothing is loaded, nothing changes.
  b->velocity = {};
  f.handleEvent(FIRE);
  EXPECT_EQ(b->velocity.x, 0);
  EXPECT_EQ(b->velocity.y, 0);
}

TEST(Reserva, ReloadCarriesTheBallsLinearlyThenLoadsTheArrow) {
  Flecha f;
  float r = 0.1f;  // white, then red, then green...
  Reserva m(&f, [&r] {
    const float v = r;
    r += 0.2f;
    return v;
  });
  EXPECT_EQ(m.current()->colour(), colores::BLANCO);
  EXPECT_EQ(m.next()->colour(), colores::ROJO);
  auto primera = m.current(), segunda = m.next();

  m.reload();
  m.advance(375);  // half way
  EXPECT_NEAR(primera->position.x, -0.5f, 1e-6);
  EXPECT_NEAR(primera->position.y, -1.9f, 1e-6);
  EXPECT_NEAR(primera->position.z, 0.25f, 1e-6);
  EXPECT_NEAR(segunda->position.x, -1.5f, 1e-6);
  EXPECT_EQ(f.loaded, nullptr);  // the fire key would do nothing yet
  m.advance(375);  // 750: on the arrow, loaded once the time is past
  EXPECT_NEAR(primera->position.y, -1.8f, 1e-6);
  EXPECT_EQ(f.loaded, nullptr);
  m.advance(1);
  EXPECT_EQ(f.loaded, primera);
  EXPECT_EQ(m.current(), segunda);
  EXPECT_EQ(m.next()->colour(), colores::VERDE);
  EXPECT_FALSE(m.reloading());
  // The new current ball waits at its spot until the next reload.
  m.advance(100);
  EXPECT_EQ(segunda->position.x, -1);
  EXPECT_EQ(m.next()->position.x, -2);
  EXPECT_NEAR(primera->position.y, -1.8f, 1e-6);
}

TEST(Reserva, ReloadNeverEndsWhileTimeStandsStill) {
  Flecha f;
  Reserva m(&f, fijo(0.5f));
  m.reload();
  for (int i = 0; i < 100; ++i) m.advance(0);
  EXPECT_TRUE(m.reloading());
  EXPECT_EQ(f.loaded, nullptr);
  // A long step ends it at once.
  m.advance(100000);
  EXPECT_EQ(f.loaded.get() != nullptr, true);
  TransicionLineal t;
  t.advance(100);
  EXPECT_EQ(t.time, 0);  // not running
}

TEST(Reserva, MagazineColoursAreTheFiveOfTheShot) {
  const float cuts[] = {0.0f, 0.19f, 0.2f, 0.39f, 0.4f, 0.6f, 0.8f, 1.0f};
  const Color want[] = {colores::BLANCO, colores::BLANCO, colores::ROJO, colores::ROJO,
                        colores::VERDE,  colores::AZUL,   colores::GRIS, colores::GRIS};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(colorAlAzar(fijo(cuts[i])), want[i]) << cuts[i];
  // The C library's numbers reach all five.
  std::srand(7);
  Azar a = azarEstandar();
  int vistos[5] = {};
  for (int i = 0; i < 1000; ++i) {
    const Color c = colorAlAzar(a);
    for (int k = 0; k < 5; ++k)
      if (c == colorAlAzar(fijo(0.1f + 0.2f * k))) ++vistos[k];
  }
  for (int k = 0; k < 5; ++k) EXPECT_GT(vistos[k], 120) << k;
}

TEST(Pared, TurnsTheBallBackOnlyWhenMovingTowardsIt) {
  const Pared right(1.5f), left(-1.5f);
  struct Case {
    float x, vx;
    const Pared* wall;
    float after;
  } cases[] = {
      {1.36f, 0.002f, &right, -0.002f},   // past 1.35, moving right
      {1.34f, 0.002f, &right, 0.002f},    // not there yet
      {1.40f, -0.002f, &right, -0.002f},  // already coming back
      {-1.36f, -0.002f, &left, 0.002f},
      {-1.34f, -0.002f, &left, -0.002f},
      {-1.60f, 0.002f, &left, 0.002f},
  };
  for (const Case& c : cases) {
    Bola b(colores::ROJO, {c.x, 0, 0});
    b.velocity = {c.vx, 0.001f, 0};
    c.wall->rebound(b);
    EXPECT_EQ(b.velocity.x, c.after) << c.x << " " << c.vx;
    EXPECT_EQ(b.position.x, c.x);  // the position is not corrected
  }
}

}  // namespace
}  // namespace dolomite
