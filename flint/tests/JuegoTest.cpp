// Keys, restart and the frame's rules around the board.
#include <string>

#include "Entorno.h"

namespace {

using Juego = Entorno;

TEST_F(Juego, SpeedKeys) {
  velocidadJuego = 0.38f;
  teclaPresionada(Tecla::K);
  EXPECT_FLOAT_EQ(0.43f, velocidadJuego);  // tested before the step: may pass 0.4 once
  teclaPresionada(Tecla::K);
  EXPECT_FLOAT_EQ(0.43f, velocidadJuego);
  velocidadJuego = 0.05f;
  for (int k = 0; k < 10; ++k) teclaPresionada(Tecla::L);
  EXPECT_NEAR(0.02f, velocidadJuego, 1e-6);  // lowered only while above 0.02
  EXPECT_GT(velocidadJuego, 0.01f);
}

TEST_F(Juego, ToggleKeysAndLightColour) {
  const int colores[] = {1, 2, 3, 0, 1};
  for (int c : colores) {
    teclaPresionada(Tecla::Espacio);
    EXPECT_EQ(c, colorLuz);
  }
  const struct {
    Tecla tecla;
    bool* valor;
  } conmutadores[] = {{Tecla::C, &interpolado}, {Tecla::O, &wireFrame}, {Tecla::P, &detenido},
                      {Tecla::T, &textura}};
  for (const auto& c : conmutadores) {
    const bool antes = *c.valor;
    EXPECT_EQ(Orden::Ninguna, teclaPresionada(c.tecla));
    EXPECT_NE(antes, *c.valor);
    teclaPresionada(c.tecla);
    EXPECT_EQ(antes, *c.valor);
  }
  EXPECT_EQ(Orden::Salir, teclaPresionada(Tecla::Q));
  EXPECT_EQ(Orden::ReiniciarVista, teclaPresionada(Tecla::R));
  EXPECT_EQ(Orden::Ninguna, teclaPresionada(Tecla::Otra));
}

TEST_F(Juego, HeldKeysMoveTheLightAFrameAtATime) {
  const float x = position[0], y = position[1], dy = position2[1], cono = a;
  teclaPresionada(Tecla::D);
  teclaPresionada(Tecla::W);
  teclaPresionada(Tecla::Z);
  pasoJuego(5);
  pasoJuego(50);  // the same step whatever the frame's length
  teclaSoltada(Tecla::D);
  teclaSoltada(Tecla::W);
  teclaSoltada(Tecla::Z);
  pasoJuego(5);
  EXPECT_FLOAT_EQ(x + 0.02f, position[0]);
  EXPECT_FLOAT_EQ(y + 0.02f, position[1]);
  EXPECT_FLOAT_EQ(dy + 0.02f, position2[1]);
  EXPECT_FLOAT_EQ(cono - 1.0f, a);
  teclaPresionada(Tecla::X);
  teclaPresionada(Tecla::A);
  teclaPresionada(Tecla::S);
  pasoJuego(5);
  teclaSoltada(Tecla::X);
  teclaSoltada(Tecla::A);
  teclaSoltada(Tecla::S);
  EXPECT_FLOAT_EQ(cono - 0.5f, a);
  EXPECT_FLOAT_EQ(x + 0.01f, position[0]);
  EXPECT_FLOAT_EQ(y + 0.01f, position[1]);
}

// From its start at 30 degrees the cone opens half a degree a frame up to 90
// and narrows down to 0: GL refuses a cut-off outside 0..90 and keeps the
// last one, so a cone past 90 would not answer Z for many frames.
TEST_F(Juego, TheLightsConeStaysWithin0And90Degrees) {
  a = 30;
  teclaPresionada(Tecla::X);
  for (int k = 0; k < 200; ++k) pasoJuego(5);
  teclaSoltada(Tecla::X);
  EXPECT_FLOAT_EQ(90, a);
  teclaPresionada(Tecla::Z);
  pasoJuego(5);
  EXPECT_FLOAT_EQ(89.5f, a);  // the first frame back narrows it
  for (int k = 0; k < 300; ++k) pasoJuego(5);
  teclaSoltada(Tecla::Z);
  EXPECT_FLOAT_EQ(0, a);
  a = 30;
}

TEST_F(Juego, NRestartsOnlyAFinishedGame) {
  escribir("nivel1.xml", nivelXml({{0, 0, 1}, {0, 1, 2}}));
  nivel = 2;
  puntaje = 70;
  teclaPresionada(Tecla::N);
  EXPECT_EQ(2, nivel);
  EXPECT_EQ(70, puntaje);
  perd = true;
  sigueJuego = false;
  teclaPresionada(Tecla::P);
  teclaPresionada(Tecla::N);
  EXPECT_EQ(1, nivel);
  EXPECT_EQ(0, puntaje);
  EXPECT_TRUE(sigueJuego);
  EXPECT_FALSE(perd);
  EXPECT_FALSE(detenido);
  EXPECT_EQ(2, piezas());
  EXPECT_EQ(colorBola, siguienteColorBola);
  EXPECT_GE(colorBola, 1);
  EXPECT_LE(colorBola, 4);
  EXPECT_EQ(0, canionVector.x);
}

TEST_F(Juego, AMissingLevelIsReadAgainAtMostOnceASecond) {
  ::testing::internal::CaptureStderr();
  iniciarEntornoJuego();
  pasoJuego(300);
  escribir("nivel1.xml", nivelXml({{0, 4, 3}}));
  pasoJuego(300);
  pasoJuego(300);
  EXPECT_TRUE(noExistenFichas());  // not yet a second since the last try
  pasoJuego(150);
  EXPECT_FALSE(noExistenFichas());
  EXPECT_EQ(3, matriz[0][4]);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ("flint: nivel1.xml: no se puede abrir el archivo\n", err);  // told once
}

TEST_F(Juego, AfterTheLastLevelTheGameIsWonAndStaysOver) {
  nivel = 3;
  poner({{0, 5, 2}, {0, 6, 2}});
  escribir("nivel3.xml", nivelXml({{0, 1, 1}}));
  siguienteColorBola = 2;
  teclaPresionada(Tecla::Arriba);
  for (int k = 0; k < 1000 && !gan; ++k) pasoJuego(5);
  EXPECT_TRUE(gan);
  EXPECT_FALSE(sigueJuego);
  for (int k = 0; k < 300; ++k) pasoJuego(5);  // the board of level 3 comes back, unseen
  EXPECT_EQ(1, matriz[0][1]);
  teclaPresionada(Tecla::Arriba);
  for (int k = 0; k < 100; ++k) pasoJuego(5);
  EXPECT_TRUE(llego);  // no shot once the game is over
  EXPECT_EQ(10, puntaje);
}

}  // namespace
