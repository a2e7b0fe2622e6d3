// The shell without a window: keys (one bound key a frame), time scale and
// pause, aim in step with the launcher, the camera's mouse rules, level
// progression, and map files that give no map.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <string>

#include <GL/gl.h>

#include "InstanciaJuego.h"
#include "Recorder.h"
#include "SonidoJuego.h"

namespace {

const std::string kFixtures = AMBER_FIXTURES;

SDL_Event tecla(SDLKey k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event raton(Uint8 botones, int xrel, int yrel) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.state = botones;
  e.motion.xrel = static_cast<Sint16>(xrel);
  e.motion.yrel = static_cast<Sint16>(yrel);
  return e;
}

class Shell : public testing::Test {
 protected:
  void SetUp() override {
    juego.archivoMapas = kFixtures + "/dos_mapas.xml";
    juego.cargarNivel(0);
    juego.lanzador = std::make_unique<CargadorModelo>();
    juego.mapa->traza = nulo;
  }
  void TearDown() override { std::fclose(nulo); }

  // One frame's poll over the pending events; true to quit.
  bool cuadro() {
    return juego.procesarEventos(0, [this](SDL_Event& e) {
      if (cola.empty()) return false;
      e = cola.front();
      cola.pop_front();
      return true;
    });
  }
  // Presses k and runs one frame.
  bool pulsar(SDLKey k) {
    cola.push_back(tecla(k));
    return cuadro();
  }

  // A red bubble in the launcher.
  void cargarLanzadorRojo() {
    juego.mapa->colorActual = ROJO;
    juego.mapa->recargar();
  }

  // A resting bubble at (fila, columna).
  void detener(int fila, int columna) {
    juego.mapa->colocar(std::make_unique<Burbuja>(colorRojo()), fila, columna);
  }

  std::FILE* nulo = std::fopen("/dev/null", "w");
  InstanciaJuego juego;
  std::deque<SDL_Event> cola;
};

TEST_F(Shell, UnaTeclaPorCuadro) {
  cola = {raton(0, 3, 3), tecla(SDLK_LEFT), tecla(SDLK_x), tecla(SDLK_LEFT), tecla(SDLK_t)};
  EXPECT_FALSE(cuadro());
  EXPECT_EQ(1, juego.mapa->indiceMira);
  EXPECT_EQ(3u, cola.size());  // the rest waits
  EXPECT_FALSE(cuadro());      // x is not bound: the poll goes on to Left
  EXPECT_EQ(0, juego.mapa->indiceMira);
  EXPECT_TRUE(juego.texturas);
  EXPECT_FALSE(cuadro());
  EXPECT_FALSE(juego.texturas);
  EXPECT_FALSE(cuadro());  // nothing left
}

TEST_F(Shell, SalirConQOCerrando) {
  EXPECT_TRUE(pulsar(SDLK_q));
  SDL_Event cerrar{};
  cerrar.type = SDL_QUIT;
  cola = {cerrar};
  EXPECT_TRUE(cuadro());
}

TEST_F(Shell, VeinticincoVecesDPausaYPRestaura) {
  for (int i = 0; i < 24; ++i) pulsar(SDLK_d);
  EXPECT_EQ(1.0f, juego.velocidadJuego);
  pulsar(SDLK_d);
  EXPECT_EQ(0.0f, juego.velocidadJuego);
  EXPECT_EQ(0, juego.msDeJuego(1000));
  // Paused: d, e, aim and fire are refused (the keys are still used up).
  pulsar(SDLK_d);
  pulsar(SDLK_e);
  pulsar(SDLK_LEFT);
  pulsar(SDLK_UP);
  EXPECT_EQ(0.0f, juego.velocidadJuego);
  EXPECT_EQ(2, juego.mapa->indiceMira);
  EXPECT_EQ(0.0f, juego.lanzador->angulo);
  EXPECT_FALSE(juego.mapa->enVuelo);
  pulsar(SDLK_p);
  EXPECT_EQ(25.0f, juego.velocidadJuego);  // the scale stored at the start
  pulsar(SDLK_e);
  pulsar(SDLK_p);
  EXPECT_EQ(0.0f, juego.velocidadJuego);
  pulsar(SDLK_p);
  EXPECT_EQ(26.0f, juego.velocidadJuego);
}

TEST_F(Shell, MsDeJuego) {
  EXPECT_EQ(400, juego.msDeJuego(16));
  juego.velocidadJuego = 0.5f;
  EXPECT_EQ(8, juego.msDeJuego(17));  // truncated
  juego.velocidadJuego = 2000;
  EXPECT_EQ(INT_MAX, juego.msDeJuego(4000000000u));
}

TEST_F(Shell, LaMiraYElLanzadorVanAlPaso) {
  for (int i = 0; i < 5; ++i) pulsar(SDLK_LEFT);
  EXPECT_EQ(22.5f, juego.lanzador->angulo);
  EXPECT_EQ(0, juego.mapa->indiceMira);
  EXPECT_EQ(-0.5f, juego.mapa->direccion[0]);
  const float angulos[] = {11.25f, 0, -11.25f, -22.5f, -22.5f, -22.5f};
  const int indices[] = {1, 2, 3, 4, 4, 4};
  for (int i = 0; i < 6; ++i) {
    pulsar(SDLK_RIGHT);
    EXPECT_EQ(angulos[i], juego.lanzador->angulo);
    EXPECT_EQ(indices[i], juego.mapa->indiceMira);
  }
  pulsar(SDLK_DOWN);  // bound, does nothing
  EXPECT_EQ(4, juego.mapa->indiceMira);
  pulsar(SDLK_UP);
  EXPECT_TRUE(juego.mapa->enVuelo);
  EXPECT_EQ(0.5f, juego.mapa->celdaLanzador()->burbuja->velocidad[0]);
}

TEST_F(Shell, InterruptoresYLuces) {
  for (SDLKey k : {SDLK_1, SDLK_2, SDLK_3, SDLK_t, SDLK_w, SDLK_r}) pulsar(k);
  EXPECT_FALSE(juego.focos[0]->encendida);
  EXPECT_FALSE(juego.focos[1]->encendida);
  EXPECT_TRUE(juego.rotarLuces);
  EXPECT_FALSE(juego.texturas);
  EXPECT_TRUE(juego.alambre);
  EXPECT_TRUE(juego.sombreadoPlano);
  EXPECT_TRUE(juego.iluminacion);
  pulsar(SDLK_2);
  EXPECT_TRUE(juego.focos[1]->encendida);
  EXPECT_FALSE(juego.focos[0]->encendida);
  EXPECT_EQ(GL_LIGHT0, static_cast<GLenum>(juego.focos[0]->idLuz));
  EXPECT_EQ(1.0f, juego.focos[1]->posicion[0]);
  EXPECT_EQ(-1.0f, juego.focos[1]->posicion[1]);
  EXPECT_EQ(0.0f, juego.focos[1]->posicion[3]);
  EXPECT_EQ(0.3f, juego.focos[1]->ambiente[2]);
}

TEST_F(Shell, ElBotonDerechoOrbita) {
  CamaraEsferica& c = *juego.camara;
  EXPECT_EQ(18.0f, c.puntoPedido[0]);
  EXPECT_EQ(100.0f, c.puntoPedido[2]);
  cola = {raton(SDL_BUTTON(SDL_BUTTON_RIGHT), 64, 0)};
  cuadro();
  EXPECT_FLOAT_EQ(-7, c.puntoPedido[0]);  // a = -25
  EXPECT_FLOAT_EQ(18, c.puntoPedido[1]);
  EXPECT_FLOAT_EQ(75, c.puntoPedido[2]);
  EXPECT_FLOAT_EQ(70, std::hypot(c.desplazamiento[0], c.desplazamiento[2]));
  // Far moves are held to the limits.
  cola = {raton(SDL_BUTTON(SDL_BUTTON_RIGHT), 0, 2000)};
  cuadro();
  EXPECT_FLOAT_EQ(90, c.puntoPedido[1]);
  cola = {raton(SDL_BUTTON(SDL_BUTTON_RIGHT), 3000, -3000)};
  cuadro();
  for (float v : c.puntoPedido) {
    EXPECT_GE(v, -30);
  }
  EXPECT_LE(c.puntoPedido[1], 90);
  EXPECT_LE(c.puntoPedido[2], 90);
  // Without a button nothing moves.
  const float antes = c.puntoPedido[0];
  cola = {raton(0, 50, 50)};
  cuadro();
  EXPECT_EQ(antes, c.puntoPedido[0]);
}

// Home: after any orbit and zoom the camera is exactly where a new game
// starts it.
TEST_F(Shell, LaCamaraVuelveAlInicio) {
  testing::internal::CaptureStdout();
  cola = {raton(SDL_BUTTON(SDL_BUTTON_RIGHT), 64, -30), raton(SDL_BUTTON(SDL_BUTTON_LEFT), 0, 96),
          raton(SDL_BUTTON(SDL_BUTTON_RIGHT) | SDL_BUTTON(SDL_BUTTON_LEFT), -200, 300)};
  cuadro();
  testing::internal::GetCapturedStdout();
  const CamaraEsferica& c = *juego.camara;
  ASSERT_NE(70.0f, c.radio);
  juego.camaraAlInicio();
  InstanciaJuego nuevo;
  const CamaraEsferica& n = *nuevo.camara;
  EXPECT_EQ(n.radio, c.radio);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(n.puntoPedido[i], c.puntoPedido[i]) << i;
    EXPECT_EQ(n.desplazamiento[i], c.desplazamiento[i]) << i;
  }
}

// Through the shell: the shot and its burst, the level cleared, and P with
// its cues; D down to 0 stops the sound without one. Nothing new starts
// while the game stands still.
TEST_F(Shell, LoQuePasaSeOye) {
  sound::Recorder grabadora;
  juego.sonido = std::make_unique<SonidoJuego>(grabadora);
  juego.hud = std::make_unique<Hud>();
  // A top row of one red at (0, 3): a red shot straight up bursts with it
  // ...
  for (int j : {0, 2, 3}) juego.mapa->celda(0, j)->quitarBurbuja();
  detener(0, 3);
  cargarLanzadorRojo();
  pulsar(SDLK_UP);
  for (int k = 0; k < 200 && juego.hud->nivel() == 0; ++k) {
    juego.avanzar(400);
    juego.sonar();
  }
  // ... and the top row is empty: the level is cleared.
  EXPECT_EQ(1, juego.hud->nivel());
  EXPECT_EQ((std::vector<std::string>{"shot", "burst-small", "win"}), grabadora.started());

  grabadora.clear();
  pulsar(SDLK_p);
  juego.sonar();
  pulsar(SDLK_p);
  juego.sonar();
  for (int i = 0; i < 26; ++i) pulsar(SDLK_d);
  juego.sonar();
  juego.mapa->sucesos.push_back({Suceso::ESTALLIDO, 4});  // a stopped game
  juego.avanzar(0);
  juego.sonar();
  pulsar(SDLK_p);
  juego.sonar();
  EXPECT_EQ((std::vector<std::string>{"pause", "resume", "resume"}), grabadora.started());
  EXPECT_EQ(2, grabadora.count(sound::Event::Pause));  // the second, at 0, quietly
}

TEST_F(Shell, ElBotonIzquierdoAcercaDentroDeSusLimites) {
  CamaraEsferica& c = *juego.camara;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  cola = {raton(SDL_BUTTON(SDL_BUTTON_LEFT), 0, 96)};
  cuadro();
  EXPECT_FLOAT_EQ(120, c.radio);  // b = 50
  cola = {raton(SDL_BUTTON(SDL_BUTTON_LEFT), 0, 1000)};
  cuadro();
  EXPECT_EQ(220, c.radio);
  cola = {raton(SDL_BUTTON(SDL_BUTTON_LEFT), 0, -1000)};
  cuadro();
  EXPECT_EQ(10, c.radio);
  EXPECT_FLOAT_EQ(10, std::hypot(c.desplazamiento[0], c.desplazamiento[1], c.desplazamiento[2]));
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(
      "Zoom Y =, direncia coordenadas=50\n"
      "Zoom Y =, direncia coordenadas=520.833\n"
      "Zoom Y =, direncia coordenadas=-520.833\n",
      salida);
}

TEST_F(Shell, NivelSuperadoSeGuardaConDiezMasYSeCargaElSiguiente) {
  juego.hud = std::make_unique<Hud>();
  for (int i = 0; i < 3; ++i) pulsar(SDLK_LEFT);  // the launcher turned
  juego.mapa->puntos = 7;
  for (int j = 0; j < 8; ++j) juego.mapa->celda(0, j)->quitarBurbuja();
  juego.mapa->crearExplosion(14, 38);  // the last burst, still in the air
  juego.mapa->explosiones.push_back(nullptr);
  juego.avanzar(0);
  EXPECT_EQ(1, juego.hud->nivel());
  EXPECT_EQ(17, juego.hud->puntosAcumulados);
  EXPECT_EQ(0, juego.mapa->puntos);  // a new board
  ASSERT_EQ(1u, juego.mapa->explosiones.size());  // that took over the live burst
  EXPECT_EQ(14.0f, juego.mapa->explosiones[0]->x);
  EXPECT_EQ('a', juego.mapa->celda(0, 0)->burbuja->color == colorAzul() ? 'a' : '?');
  // The new board aims straight up: so does the launcher.
  EXPECT_EQ(2, juego.mapa->indiceMira);
  EXPECT_EQ(0.0f, juego.lanzador->angulo);
  juego.mapa->puntos = 3;
  juego.hud->fijarPuntos(juego.mapa->puntos);
  EXPECT_EQ("NIVEL: 1", juego.hud->lineaNivel());
  EXPECT_EQ("PUNTOS: 20", juego.hud->lineaPuntos());
}

// A missing, damaged or empty map file leaves an empty board and says so
// once on standard error; the empty board is not cleared again and again.
TEST_F(Shell, SinMapasNoSeCuentanNiveles) {
  const std::string archivos[] = {"no-existe.xml", "vacio.xml", "sin_mapas.xml"};
  for (const std::string& a : archivos) {
    InstanciaJuego j;
    j.archivoMapas = kFixtures + "/" + a;
    j.hud = std::make_unique<Hud>();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    j.cargarNivel(0);
    for (int k = 0; k < 5; ++k) j.avanzar(400);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_EQ(0, j.hud->nivel()) << a;
    EXPECT_NE(std::string::npos, err.find(a)) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
  }
}

// Past the last map every level is the same board: one that is clear when
// loaded is not counted again in every frame; a map whose top row is empty
// still counts once.
TEST_F(Shell, UnTableroVacioRepetidoNoSeCuenta) {
  juego.archivoMapas = kFixtures + "/fila_superior_vacia.xml";
  juego.hud = std::make_unique<Hud>();
  juego.cargarNivel(0);
  for (int k = 0; k < 5; ++k) juego.avanzar(0);
  // Levels 0 and 1 are cleared once each; level 2 is the same board as
  // level 1 (there is no map 2): it stays.
  EXPECT_EQ(2, juego.hud->nivel());
  EXPECT_EQ(20, juego.hud->puntosAcumulados);
  EXPECT_NE(nullptr, juego.mapa->celda(1, 1)->burbuja);
  // Once its top row has held a bubble, emptying it again clears the level.
  detener(0, 3);
  juego.avanzar(0);
  EXPECT_EQ(2, juego.hud->nivel());
  juego.mapa->celda(0, 3)->quitarBurbuja();
  juego.avanzar(0);
  EXPECT_EQ(3, juego.hud->nivel());
}

}  // namespace
