#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Lanzador.h"
#include "Nivel.h"
#include "Particulas.h"

namespace garnet {
namespace {

// Hands out the given draws in turn, over and over.
Azar secuencia(std::vector<float> valores) {
  auto i = std::make_shared<std::size_t>(0);
  return [valores, i] { return valores[(*i)++ % valores.size()]; };
}

TEST(Particulas, OffUntilABurst) {
  Particulas p;
  EXPECT_FALSE(p.particulasActivas);
  p.iniciarParticulas(1, 2, 3, 1, 0, 1);
  EXPECT_TRUE(p.particulasActivas);
  p.detener();
  EXPECT_FALSE(p.particulasActivas);
}

// Draws are taken per particle in the order speed, theta, phi.
TEST(Particulas, ABurstAimsEachParticleFromItsThreeDraws) {
  struct Caso {
    float s, tita, fi;   // the three draws
    float vx, vy, vz;    // velocity they give
  };
  const float pi = 3.1415927f;
  const Caso casos[] = {
      {0.0f, 0.0f, 0.0f, 0.0f, 0.2f, 0.0f},                    // slowest, straight up
      {1.0f, 1.0f, 0.0f, 0.0f, -1.0f, 0.0f},                   // fastest, straight down
      {1.0f, 0.5f, 0.0f, 1.0f, std::cos(pi / 2), 0.0f},        // sideways along x
      {0.5f, 0.5f, 0.25f, 0.0f, 0.0f, 0.6f},                   // sideways along z
      {0.25f, 0.25f, 0.5f, -0.4f * std::sin(pi / 4), 0.4f * std::cos(pi / 4), 0.0f},
  };
  for (const Caso& c : casos) {
    Particulas p;
    p.iniciarParticulas(4, 5, 0, 0, 1, 0, secuencia({c.s, c.tita, c.fi}));
    for (const Particula& q : {p.particulas[0], p.particulas[Particulas::NUM - 1]}) {
      EXPECT_NEAR(q.vx, c.vx, 1e-5) << c.s << " " << c.tita << " " << c.fi;
      EXPECT_NEAR(q.vy, c.vy, 1e-5) << c.s << " " << c.tita << " " << c.fi;
      EXPECT_NEAR(q.vz, c.vz, 1e-5) << c.s << " " << c.tita << " " << c.fi;
    }
  }
}

TEST(Particulas, ASecondBurstRestartsAllAtTheNewPlace) {
  Particulas p;
  p.iniciarParticulas(1, 1, 0, 1, 0, 0);
  for (int i = 0; i < 30; ++i) p.avanzar();
  p.iniciarParticulas(7, 8, 0, 0, 0, 1);
  for (const Particula& q : p.particulas) {
    EXPECT_EQ(q.vida, 1.0f);
    EXPECT_EQ(q.desvanecimiento, 0.01f);
    EXPECT_EQ(q.x, 7.0f);
    EXPECT_EQ(q.y, 8.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.r, 0.0f);
    EXPECT_EQ(q.b, 1.0f);
    EXPECT_EQ(q.ax, 0.01f);
    EXPECT_EQ(q.ay, -0.08f);
    EXPECT_EQ(q.az, 0.0f);
  }
}

// With the platform's rand every particle leaves at 0.2 to 1.0 units a frame
// in every direction: a RAND_MAX other than 32767 must not blow them away.
TEST(Particulas, SpeedsStayBetweenTheirLimits) {
  Particulas p;
  p.iniciarParticulas(0, 0, 0, 1, 1, 1);
  bool arriba = false, abajo = false, izquierda = false, derecha = false;
  for (const Particula& q : p.particulas) {
    const float s = std::sqrt(q.vx * q.vx + q.vy * q.vy + q.vz * q.vz);
    EXPECT_GE(s, 0.2f - 1e-5f);
    EXPECT_LE(s, 1.0f + 1e-5f);
    arriba |= q.vy > 0.1f;
    abajo |= q.vy < -0.1f;
    izquierda |= q.vx < -0.1f;
    derecha |= q.vx > 0.1f;
  }
  EXPECT_TRUE(arriba && abajo && izquierda && derecha);
}

// Position moves by the velocity before the velocity takes the
// acceleration, once per frame.
TEST(Particulas, EachFrameMovesThenAcceleratesThenFades) {
  Particulas p;
  p.iniciarParticulas(4, 5, 0, 1, 0, 0, secuencia({0.0f, 0.0f, 0.0f}));  // v = (0, 0.2, 0)
  p.avanzar();
  const Particula& q = p.particulas[123];
  EXPECT_FLOAT_EQ(q.x, 4.0f);
  EXPECT_FLOAT_EQ(q.y, 5.2f);
  EXPECT_FLOAT_EQ(q.vx, 0.01f);
  EXPECT_FLOAT_EQ(q.vy, 0.12f);
  EXPECT_FLOAT_EQ(q.vida, 0.99f);
  p.avanzar();
  EXPECT_FLOAT_EQ(q.x, 4.01f);
  EXPECT_FLOAT_EQ(q.y, 5.32f);
  EXPECT_FLOAT_EQ(q.vy, 0.04f);
  for (int i = 0; i < 98; ++i) p.avanzar();
  EXPECT_NEAR(q.vida, 0.0f, 1e-4);
  EXPECT_TRUE(p.particulasActivas);  // the switch stays on; they are long gone below
  EXPECT_LT(q.y, -100.0f);
}

// The steps are stated per frame of a 60 Hz display: they come from the
// clock, whatever the frame rate, and a long stall counts as a few.
TEST(Particulas, StepsComeSixtyASecondFromTheClock) {
  struct Caso {
    std::vector<unsigned> ms;  // frame times
    int pasos;
  };
  const Caso casos[] = {
      {{50}, 3},                          // one slow frame: three steps
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 3},  // fast frames add up: 50 ms
      {{16, 16, 16, 16}, 3},               // 64 ms: the rest waits
      {{16, 16, 16, 16, 4}, 4},
      {{1000}, Particulas::PASOS_MAX},
      {{0xFFFFFFFFu, 16}, Particulas::PASOS_MAX},  // the clock wrapped
  };
  for (const Caso& c : casos) {
    Particulas reloj, pasoAPaso;
    reloj.iniciarParticulas(0, 0, 0, 1, 1, 1, secuencia({0.5f, 0.3f, 0.7f}));
    pasoAPaso.iniciarParticulas(0, 0, 0, 1, 1, 1, secuencia({0.5f, 0.3f, 0.7f}));
    for (unsigned ms : c.ms) reloj.avanzarTiempo(ms);
    for (int i = 0; i < c.pasos; ++i) pasoAPaso.avanzar();
    EXPECT_FLOAT_EQ(reloj.particulas[7].vida, pasoAPaso.particulas[7].vida) << c.ms.size();
    EXPECT_FLOAT_EQ(reloj.particulas[7].y, pasoAPaso.particulas[7].y) << c.ms.size();
  }
}

// The end-to-end test's level: a shot straight up lands at (3, 4), whose
// five neighbours each hang with a partner of their own colour. Every colour
// but cyan bursts there, throws the particles from the landing place in its
// colour, and leaves the top row, so the level goes on.
TEST(Particulas, TheBurstLevelBurstsStraightUpForFiveColours) {
  for (int codigo = 0; codigo < NUM_COLORES; ++codigo) {
    Tablero tablero;
    Lanzador lanzador(tablero);
    Particulas particulas;
    tablero.alEstallar = [&](const BolaJuego& b) {
      particulas.iniciarParticulas(b.x, b.y, b.z, b.color->r, b.color->g, b.color->b);
    };
    lanzador.iniciar();
    ASSERT_TRUE(leerNivel(std::string(GARNET_FIXTURES) + "/estallido.xml", tablero));
    lanzador.cambiarColorDisparo(codigo);
    lanzador.disparar();
    // Frames as long as a slow sanitizer build draws them.
    Vuelo v = Vuelo::EnCurso;
    for (int i = 0; i < 1000 && v == Vuelo::EnCurso; ++i) v = lanzador.avanzarDisparo(60);
    EXPECT_EQ(v, Vuelo::Aterrizo) << codigo;
    const bool cian = codigo == 5;
    EXPECT_EQ(particulas.particulasActivas, !cian) << codigo;
    EXPECT_EQ(tablero.puntaje > 0, !cian) << codigo;
    if (cian) {
      ASSERT_NE(tablero.bola(3, 4), nullptr);
      continue;
    }
    const Particula& p = particulas.particulas[0];
    EXPECT_NEAR(p.x, tablero.posicion(3, 4).x, 1e-5) << codigo;
    EXPECT_NEAR(p.y, tablero.posicion(3, 4).y, 1e-5) << codigo;
    EXPECT_EQ(p.r, colorDeCodigo(codigo)->r);
    EXPECT_EQ(p.g, colorDeCodigo(codigo)->g);
    EXPECT_EQ(p.b, colorDeCodigo(codigo)->b);
    for (int j = 0; j < Tablero::COLUMNAS; ++j) EXPECT_NE(tablero.bola(0, j), nullptr);
  }
}

}  // namespace
}  // namespace garnet
