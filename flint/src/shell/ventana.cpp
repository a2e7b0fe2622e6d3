#include "ventana.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Comforts.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Player.h"
#include "Settings.h"
#include "SoundEvent.h"
#include "bola.h"
#include "dibujo.h"
#include "juego.h"
#include "logicaJuego.h"
#include "modeloCanion.h"
#include "sonidos.h"
#include "sucesos.h"
#include "teclas.h"
#include "texturas.h"

namespace {

constexpr int ANCHO = 1024, ALTO = 760;

bool isFirstDown = true;   // no right-button drag is under way
bool isFirstDownL = true;  // kept: set on every button release
int mouseX = 0, mouseY = 0, mouseX2 = 0, mouseY2 = 0;
float rotX = 0, rotY = 0;  // the drag's turn for this frame, degrees
const float preRotX = 0, preRotY = 0;

// The player's choices (sound, colour marks, full screen): the settings file
// once correrJuego has read it, else kept in memory only. Declared before
// the two that use it, so that it outlives them at exit.
settings::Settings preferencias;
// The keys every edition shares (F1 help, F2 sound, F3 marks, F11 full
// screen, Home), the window and the frame's presentation.
std::unique_ptr<comforts::Comforts> comodidades;
std::unique_ptr<sound::Player> reproductor;
std::vector<Anotado> sucesosCuadro;  // what the rules did this frame
bool ayudaVista = false;             // the key help showed in the last frame

// Frame times in whole milliseconds of game time, a wall clock that stands
// still while the key help shows (the process clock counts processor time
// here, which the renderer's threads skew).
Uint32 ultimoTiempo = 0, nuevoTiempo = 0;

// Each piece colour's mark for colour-blind players.
comforts::MarkShape marcaDeColor[ULTIMO_COLOR + 1];

void marcar(int color, float x, float y, float z) {
  if (color >= PRIMER_COLOR && color <= ULTIMO_COLOR)
    comodidades->drawMark3D(marcaDeColor[color], x, y, z, radioBola);
}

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
  // The sound fades out rather than being cut mid-buffer.
  if (reproductor) reproductor->close();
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
  comodidades = std::make_unique<comforts::Comforts>("flint", ANCHO, ALTO, tablaTeclas(), preferencias);
  comodidades->onHome(vistaInicial);  // as R does
  comodidades->onSound([] {
    if (reproductor) reproductor->toggle();
  });
  for (int c = PRIMER_COLOR; c <= ULTIMO_COLOR; ++c) marcaDeColor[c] = comforts::markShapeFor(nombreColor(c));
  // A window of the game's size, or full screen, or the largest of its shape
  // that fits the desktop: the picture is drawn at 1024 x 760 and scaled.
  if (!comodidades->openWindow(SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF)) {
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
  ultimoTiempo = comodidades->ticks();
}

void prepararSonido(bool mudo) {
  reproductor = std::make_unique<sound::Player>(sound::PlayerOptions{"flint", &preferencias, mudo});
}

comforts::Comforts* comodidadesDeVentana() { return comodidades.get(); }

void eventHandler() {
  SDL_Event e;
  bool hubo = false;
  while (SDL_PollEvent(&e)) {
    // The shared keys act there, and while the key help shows the game gets
    // no input: neither counts as an event of the game's.
    if (comodidades->filterEvent(e)) continue;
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
  // A switch to or from full screen may leave the screen's size here; the
  // picture is always drawn at the game's.
  glViewport(0, 0, ANCHO, ALTO);
  glShadeModel(GL_SMOOTH);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  dibujarModelo(anguloCanion());

  nuevoTiempo = comodidades->ticks();
  const float ms = static_cast<float>(nuevoTiempo - ultimoTiempo);
  ultimoTiempo = nuevoTiempo;

  drawTexto();
  ponerLuz();
  // While the key help shows the game stands still: no time passes, the held
  // keys move neither the cannon nor the light.
  const bool ayuda = comodidades->helpShown();
  if (!ayuda) pasoJuego(ms);
  tomarSucesos(sucesosCuadro);
  if (reproductor) {
    sonar(sucesosCuadro, *reproductor);
    // The help hushes the sound without its cues; a game paused by P stays
    // paused when the help closes.
    if (ayuda != ayudaVista && !detenido) {
      if (ayuda)
        reproductor->pause(false);
      else
        reproductor->resume(false);
    }
  }
  ayudaVista = ayuda;

  alDibujarBola = comodidades->marksOn() ? marcar : nullptr;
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
  if (!ayuda) {
    glRotatef(rotY + preRotY, 0, 1, 0);
    glRotatef(rotX + preRotX, 1, 0, 0);
  }
  // The marks, the key help when it shows, and the picture scaled to the
  // window when it is not the game's size.
  comodidades->present();
}

int correrJuego(int argc, char** argv) {
  const options::CommandLine linea = options::read("flint", argc, argv);
  if (!linea.play) return linea.status;
  const bool mudo = linea.mute;
  preferencias = settings::Settings::loadDefault();
  prepararSonido(mudo);
  cargarOjb();
  setearVideoSDL();
  inicializarOpenGL();
  iniciarEntornoJuego();
  prepararRecursos(argc, argv);
  eventHandler();
  Dibujar();
  // The first frame is on screen: opening the audio device now keeps it
  // from coming later.
  reproductor->open();
  for (;;) {
    eventHandler();
    Dibujar();
  }
}
