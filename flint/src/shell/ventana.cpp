#include "ventana.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "DisplayCheck.h"
#include "bola.h"
#include "dibujo.h"
#include "juego.h"
#include "logicaJuego.h"
#include "modeloCanion.h"
#include "texturas.h"

namespace {

constexpr int ANCHO = 1024, ALTO = 760;

bool isFirstDown = true;   // no right-button drag is under way
bool isFirstDownL = true;  // kept: set on every button release
int mouseX = 0, mouseY = 0, mouseX2 = 0, mouseY2 = 0;
float rotX = 0, rotY = 0;  // the drag's turn for this frame, degrees
const float preRotX = 0, preRotY = 0;

// Frame times come from a steady wall clock in milliseconds: the process
// clock counts processor time here, which the renderer's threads skew.
using Reloj = std::chrono::steady_clock;
Reloj::time_point ultimoTiempo, nuevoTiempo;

void vistaInicial() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glScalef(0.8f, 0.8f, 0.8f);
}

Tecla teclaDe(SDLKey k) {
  switch (k) {
    case SDLK_q: return Tecla::Q;
    case SDLK_k: return Tecla::K;
    case SDLK_l: return Tecla::L;
    case SDLK_SPACE: return Tecla::Espacio;
    case SDLK_c: return Tecla::C;
    case SDLK_o: return Tecla::O;
    case SDLK_p: return Tecla::P;
    case SDLK_n: return Tecla::N;
    case SDLK_r: return Tecla::R;
    case SDLK_t: return Tecla::T;
    case SDLK_UP: return Tecla::Arriba;
    case SDLK_a: return Tecla::A;
    case SDLK_d: return Tecla::D;
    case SDLK_w: return Tecla::W;
    case SDLK_s: return Tecla::S;
    case SDLK_z: return Tecla::Z;
    case SDLK_x: return Tecla::X;
    case SDLK_RIGHT: return Tecla::Derecha;
    case SDLK_LEFT: return Tecla::Izquierda;
    default: return Tecla::Otra;
  }
}

}  // namespace

void quitProgram(int arg) {
  SDL_Quit();
  std::exit(arg);
}

void setearVideoSDL() {
  // Without an X server SDL would fall back to the terminal's drivers, which
  // make no OpenGL window and paint over the terminal.
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    display::reportNoWindow("flint");
    std::exit(1);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (!SDL_SetVideoMode(ANCHO, ALTO, 32, SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF)) {
    std::fprintf(stderr, "[Video Error]: %s \n", SDL_GetError());
    quitProgram(1);
  }
  SDL_WM_SetCaption("Glintara", nullptr);
}

void inicializarOpenGL() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  vistaInicial();
  glPointSize(15);
  glClearColor(0, 0, 0, 0);
  glEnable(GL_DEPTH_TEST);
}

void prepararRecursos(int argc, char** argv) {
  // GLUT only draws the bitmap font; it reads no options of ours.
  int glutArgc = argc > 0 ? 1 : 0;
  glutInit(&glutArgc, argv);
  loadtex();
  iniciarEscena();
  ultimoTiempo = Reloj::now();
}

void eventHandler() {
  SDL_Event e;
  bool hubo = false;
  while (SDL_PollEvent(&e)) {
    hubo = true;
    switch (e.type) {
      case SDL_KEYDOWN:
        switch (teclaPresionada(teclaDe(e.key.keysym.sym))) {
          case Orden::Salir: quitProgram(0); break;
          case Orden::ReiniciarVista: vistaInicial(); break;
          case Orden::Ninguna: break;
        }
        break;
      case SDL_KEYUP:
        teclaSoltada(teclaDe(e.key.keysym.sym));
        break;
      case SDL_MOUSEMOTION:
        if (!isFirstDown) {
          mouseX2 = mouseX;
          mouseY2 = mouseY;
          rotY = static_cast<float>(e.motion.x - mouseX);
          rotX = static_cast<float>(e.motion.y - mouseY);
          mouseX = e.motion.x;
          mouseY = e.motion.y;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_RIGHT && isFirstDown) {
          isFirstDown = false;
          mouseX = e.button.x;
          mouseY = e.button.y;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        isFirstDown = true;
        isFirstDownL = true;
        rotX = rotY = 0;
        break;
      case SDL_QUIT:
        quitProgram(0);
        break;
      default:
        isFirstDown = true;
        rotX = rotY = 0;
        break;
    }
  }
  if (!hubo) rotX = rotY = 0;
}

void Dibujar() {
  glShadeModel(GL_SMOOTH);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  dibujarModelo(anguloCanion());

  nuevoTiempo = Reloj::now();
  const float ms = std::chrono::duration<float, std::milli>(nuevoTiempo - ultimoTiempo).count();
  ultimoTiempo = nuevoTiempo;

  drawTexto();
  ponerLuz();
  pasoJuego(ms);
  dibujarSiguiente();
  dibujarBolaEnVuelo();
  dibujarCaida();
  // The board's texture and polygon mode hold for the pieces too; the pieces
  // go before the board itself so that the renderer skips the board's pixels
  // they hide.
  prepararTablero();
  drawBola();
  drawBoard(limiteLados, limiteSuperior);

  // The drag turns the whole scene: the model-view keeps every turn until R.
  glRotatef(rotY + preRotY, 0, 1, 0);
  glRotatef(rotX + preRotX, 1, 0, 0);
  SDL_GL_SwapBuffers();
}

int correrJuego(int argc, char** argv) {
  cargarOjb();
  setearVideoSDL();
  inicializarOpenGL();
  iniciarEntornoJuego();
  prepararRecursos(argc, argv);
  for (;;) {
    eventHandler();
    Dibujar();
  }
}
