#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Lanzador.h"

namespace garnet {
namespace {

struct Mesa : ::testing::Test {
  Tablero tablero;
  Lanzador lanzador{tablero};
  void SetUp() override { lanzador.iniciar(); }

  // Runs the flight in small steps until it ends.
  Vuelo volar(unsigned ms = 5, int pasosMax = 100000) {
    Vuelo v = Vuelo::EnCurso;
    for (int i = 0; i < pasosMax && v == Vuelo::EnCurso; ++i) v = lanzador.avanzarDisparo(ms);
    return v;
  }
};

TEST_F(Mesa, AimTurnsInFiveDegreeStepsWithinItsLimits) {
  // One tap acts on press and release: 10 degrees.
  for (int tap = 0; tap < 5; ++tap) {
    lanzador.apuntar(-5);
    lanzador.apuntar(-5);
  }
  EXPECT_EQ(lanzador.anguloMira, 40.0f);
  EXPECT_NEAR(lanzador.direccionMira.x, std::cos(40.0 * 3.14159265 / 180.0), 1e-6);
  EXPECT_NEAR(lanzador.direccionMira.y, std::sin(40.0 * 3.14159265 / 180.0), 1e-6);
  for (int i = 0; i < 50; ++i) lanzador.apuntar(-5);
  EXPECT_EQ(lanzador.anguloMira, 5.0f);
  for (int i = 0; i < 50; ++i) lanzador.apuntar(+5);
  EXPECT_EQ(lanzador.anguloMira, 175.0f);
}

TEST_F(Mesa, AimIsKeptAcrossLevelsButTheShotIsReset) {
  lanzador.apuntar(+5);
  lanzador.disparar();
  lanzador.avanzarDisparo(100);
  lanzador.iniciar();
  EXPECT_EQ(lanzador.anguloMira, 95.0f);
  EXPECT_FALSE(lanzador.enVuelo);
  EXPECT_EQ(lanzador.posicionDisparo.x, 4.0f);
  EXPECT_EQ(lanzador.posicionDisparo.y, -2.0f);
}

TEST_F(Mesa, TurningTheAimDuringFlightLeavesTheShotAlone) {
  lanzador.disparar();
  lanzador.apuntar(+5);
  lanzador.disparar();  // already moving: nothing
  EXPECT_EQ(lanzador.anguloDisparo, 90.0f);
  lanzador.avanzarDisparo(100);
  EXPECT_NEAR(lanzador.posicionDisparo.x, 4.0f, 1e-5);
  EXPECT_NEAR(lanzador.posicionDisparo.y, -1.0f, 1e-5);
}

TEST_F(Mesa, StraightUpLandsNextToTheFirstBubbleWithinReach) {
  // Column 5 (x 4.33) is within 1.0 of the path x = 4; the shot is on its
  // left, so it takes the place up-left of an odd column: (2, 4).
  tablero.colocar(3, 5, colorDeCodigo(0));
  tablero.colocar(0, 0, colorDeCodigo(0));
  tablero.calcularVecinos();
  lanzador.cambiarColorDisparo(1);
  lanzador.disparar();
  EXPECT_EQ(volar(), Vuelo::Aterrizo);
  ASSERT_NE(tablero.bola(2, 4), nullptr);
  EXPECT_EQ(tablero.bola(2, 4)->color, colorDeCodigo(1));
  EXPECT_FALSE(lanzador.enVuelo);
}

TEST_F(Mesa, AnEmptyGridIsWonAtTheCeilingByTheFirstLanding) {
  lanzador.disparar();
  EXPECT_EQ(volar(), Vuelo::Gano);
  EXPECT_NE(tablero.bola(0, 5), nullptr);  // first column with x >= 4
}

TEST_F(Mesa, TheColourQueueMovesOnAtEveryLanding) {
  tablero.colocar(0, 0, colorDeCodigo(0));
  const Color* siguiente = lanzador.bolaSiguiente->color;
  EXPECT_EQ(siguiente, colorDeCodigo(lanzador.colorSiguiente));
  lanzador.disparar();
  ASSERT_EQ(volar(), Vuelo::Aterrizo);
  EXPECT_EQ(lanzador.bolaDisparo->color, siguiente);
  EXPECT_EQ(lanzador.bolaSiguiente->color, colorDeCodigo(lanzador.colorSiguiente));
  EXPECT_EQ(lanzador.posicionDisparo.y, -2.0f);
}

TEST_F(Mesa, TheRightLimitReflectsSixtyToOneHundredTwenty) {
  for (int i = 0; i < 6; ++i) lanzador.apuntar(-5);
  ASSERT_EQ(lanzador.anguloMira, 60.0f);
  lanzador.disparar();
  while (lanzador.posicionDisparo.x < 8.1f) ASSERT_EQ(lanzador.avanzarDisparo(5), Vuelo::EnCurso);
  EXPECT_EQ(lanzador.anguloDisparo, 120.0f);
  EXPECT_LT(lanzador.direccionDisparo.x, 0.0f);
  EXPECT_GT(lanzador.direccionDisparo.y, 0.0f);
}

TEST_F(Mesa, AShotPastALimitTurnsOnceOnItsWayBack) {
  // A full 16 ms step at a shallow angle carries the shot 0.3 beyond the
  // left limit; the shorter steps that follow, still beyond it but moving
  // inwards, must not turn it back out, or it would rise out of sight.
  tablero.colocar(0, 0, colorDeCodigo(0));
  tablero.calcularVecinos();
  lanzador.posicionDisparo = Punto{-0.45f, 3.0f, 0.0f};
  lanzador.anguloDisparo = 170.0f;
  lanzador.direccionDisparo = direccionDeAngulo(170.0f);
  lanzador.enVuelo = true;
  lanzador.velocidadDisparo = Lanzador::VELOCIDAD_MAX;
  ASSERT_EQ(lanzador.avanzarDisparo(16), Vuelo::EnCurso);
  EXPECT_LT(lanzador.posicionDisparo.x, -0.7f);
  EXPECT_EQ(lanzador.anguloDisparo, 10.0f);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(lanzador.avanzarDisparo(5), Vuelo::EnCurso);
    EXPECT_EQ(lanzador.anguloDisparo, 10.0f) << "step " << i;
  }
  EXPECT_LT(lanzador.posicionDisparo.x, -0.5f);  // still beyond, on its way back
  EXPECT_EQ(volar(), Vuelo::Aterrizo);
}

TEST_F(Mesa, TheSameHoldsAtTheRightLimit) {
  lanzador.posicionDisparo = Punto{8.0f, 3.0f, 0.0f};
  lanzador.anguloDisparo = 10.0f;
  lanzador.direccionDisparo = direccionDeAngulo(10.0f);
  lanzador.enVuelo = true;
  lanzador.velocidadDisparo = Lanzador::VELOCIDAD_MAX;
  ASSERT_EQ(lanzador.avanzarDisparo(16), Vuelo::EnCurso);
  EXPECT_GT(lanzador.posicionDisparo.x, 8.25f);
  EXPECT_EQ(lanzador.anguloDisparo, 170.0f);
  ASSERT_EQ(lanzador.avanzarDisparo(5), Vuelo::EnCurso);
  EXPECT_GT(lanzador.posicionDisparo.x, 8.1f);
  EXPECT_EQ(lanzador.anguloDisparo, 170.0f);
  // An empty grid: it lands at the ceiling once back inside, and wins.
  EXPECT_EQ(volar(), Vuelo::Gano);
}

// Four full rows of one colour; shots of another colour never burst them.
void llenarCuatroFilas(Tablero& t) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < Tablero::COLUMNAS; ++j) t.colocar(i, j, colorDeCodigo(0));
  t.calcularVecinos();
}

TEST(Parada, AStalledFrameFliesTheShotAsSmoothPlayWould) {
  // A frame of seconds (the window dragged, the machine busy) used to move
  // the shot in one jump: past the bubbles and up to the ceiling, where it
  // took the place of a bubble. Each aim, with rebounds or without, must land
  // where 16 ms frames land it.
  for (int giros : {0, 1, 3, 7, -2, -6, -15}) {
    Tablero suave, parado;
    Lanzador a{suave}, b{parado};
    for (Tablero* t : {&suave, &parado}) llenarCuatroFilas(*t);
    for (Lanzador* l : {&a, &b}) {
      l->iniciar();
      l->cambiarColorDisparo(1);
      for (int i = 0; i < std::abs(giros); ++i) l->apuntar(giros > 0 ? +5 : -5);
      l->disparar();
    }
    Vuelo va = Vuelo::EnCurso;
    for (int i = 0; i < 10000 && va == Vuelo::EnCurso; ++i) va = a.avanzarDisparo(16);
    const Vuelo vb = b.avanzarDisparo(5000);
    EXPECT_EQ(vb, Vuelo::Aterrizo) << "aim " << giros;
    EXPECT_EQ(va, vb) << "aim " << giros;
    EXPECT_EQ(parado.contarBolas(), 41) << "aim " << giros;
    for (int i = 0; i < Tablero::FILAS; ++i) {
      for (int j = 0; j < Tablero::COLUMNAS; ++j) {
        const BolaJuego *x = suave.bola(i, j), *y = parado.bola(i, j);
        ASSERT_EQ(x == nullptr, y == nullptr) << "aim " << giros << " at " << i << "," << j;
        if (x) {
          EXPECT_EQ(x->color, y->color) << "aim " << giros << " at " << i << "," << j;
        }
      }
    }
  }
}

TEST_F(Mesa, AboveTheCeilingOutsideTheFieldItKeepsRising) {
  lanzador.posicionDisparo = Punto{-0.2f, 9.6f, 0.0f};
  lanzador.anguloDisparo = 95.0f;
  lanzador.direccionDisparo = direccionDeAngulo(95.0f);
  lanzador.enVuelo = true;
  EXPECT_EQ(lanzador.avanzarDisparo(10), Vuelo::EnCurso);
  EXPECT_EQ(tablero.contarBolas(), 0);
  EXPECT_GT(lanzador.posicionDisparo.y, 9.6f);
}

TEST_F(Mesa, SpeedIsPerMillisecondWithinItsLimits) {
  for (int i = 0; i < 3; ++i) lanzador.cambiarVelocidad(+0.003f);
  EXPECT_FLOAT_EQ(lanzador.velocidadDisparo, 0.019f);
  lanzador.cambiarVelocidad(+0.003f);
  EXPECT_FLOAT_EQ(lanzador.velocidadDisparo, 0.019f);
  lanzador.disparar();
  lanzador.avanzarDisparo(500);
  EXPECT_NEAR(lanzador.posicionDisparo.y, -2.0f + 9.5f, 1e-4);
  for (int i = 0; i < 20; ++i) lanzador.cambiarVelocidad(-0.003f);
  EXPECT_FLOAT_EQ(lanzador.velocidadDisparo, 0.001f);
  lanzador.cambiarVelocidad(+0.003f);
  EXPECT_NEAR(lanzador.velocidadDisparo, 0.004f, 1e-6);
}

TEST_F(Mesa, AFullColumnLosesTheLevel) {
  // The straight shot first reaches (9, 4) from its right; the place beside
  // it, (9, 5), is taken, and below it is row 10.
  tablero.colocar(9, 4, colorDeCodigo(1));
  tablero.colocar(9, 5, colorDeCodigo(3));
  tablero.calcularVecinos();
  lanzador.disparar();
  EXPECT_EQ(volar(), Vuelo::Perdio);
  EXPECT_FALSE(lanzador.enVuelo);
  EXPECT_FALSE(tablero.perdida);
  EXPECT_EQ(tablero.contarBolas(), 2);
}

TEST_F(Mesa, NothingMovesWithoutAShot) {
  EXPECT_EQ(lanzador.avanzarDisparo(1000), Vuelo::Quieto);
  EXPECT_EQ(lanzador.posicionDisparo.y, -2.0f);
}

}  // namespace
}  // namespace garnet
