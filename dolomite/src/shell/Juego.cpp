#include "Juego.h"

#include <GL/freeglut.h>
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "ArchivoNivel.h"
#include "DisplayCheck.h"
#include "Escena.h"
#include "Marco.h"
#include "ModeloMarco.h"
#include "Panel.h"
#include "SelectorNivel.h"

namespace dolomite {

static_assert(tecla::ARRIBA == SDLK_UP && tecla::DERECHA == SDLK_RIGHT &&
                  tecla::IZQUIERDA == SDLK_LEFT && tecla::KP_MAS == SDLK_KP_PLUS &&
                  tecla::KP_MENOS == SDLK_KP_MINUS,
              "the rules number keys as SDL does");

namespace {

Evento traducir(const SDL_Event& e) {
  Evento ev;
  switch (e.type) {
    case SDL_QUIT: ev.tipo = Evento::SALIR; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      ev.tipo = e.type == SDL_KEYDOWN ? Evento::TECLA_ABAJO : Evento::TECLA_ARRIBA;
      ev.tecla = e.key.keysym.sym;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ev.tipo = e.type == SDL_MOUSEBUTTONDOWN ? Evento::BOTON_ABAJO : Evento::BOTON_ARRIBA;
      ev.boton = e.button.button;
      ev.x = e.button.x;
      ev.y = e.button.y;
      break;
    case SDL_MOUSEMOTION:
      ev.tipo = Evento::MOVIMIENTO;
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      break;
  }
  return ev;
}

std::unique_ptr<MarcoGL> leerMarcoGL() {
  GLMmodel* modelo = leerMarco();  // ends the process when it cannot be read
  auto marco = std::make_unique<MarcoGL>(geometriaMarco(*modelo));
  glmDelete(modelo);
  return marco;
}

}  // namespace

Juego::Juego() : currentLevel(std::make_unique<Level>()) {}

Juego::~Juego() { cerrarVentana(); }

bool Juego::abrirVentana(int& argc, char** argv) {
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    display::reportNoWindow("dolomite");
    return false;
  }
  if (!SDL_SetVideoMode(ANCHO, ALTO, 32, SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF)) {
    display::reportNoWindow("dolomite");
    SDL_Quit();
    return false;
  }
  ventanaAbierta_ = true;
  SDL_WM_SetCaption("Glintara", nullptr);
  // After the window: without a display GLUT would end the process with a
  // message of its own.
  glutInit(&argc, argv);
  return true;
}

void Juego::cerrarVentana() {
  if (!ventanaAbierta_) return;
  panel.reset();
  marco.reset();
  if (brickTexture) glDeleteTextures(1, &brickTexture);
  brickTexture = 0;
  liberarEscena();
  SDL_Quit();
  ventanaAbierta_ = false;
}

void Juego::iniciar() {
  iniciarEscena();
  brickTexture = cargarLadrillo();
  marco = leerMarcoGL();
  panel = std::make_unique<HudPanel>();
  glEnable(GL_DEPTH_TEST);
  // Each frame sets the switches for the next; the first one gets them here.
  applySettings(ajustes);
}

void Juego::cuadro() {
  procesarEventos();
  avanzar();
  dibujar();
  SDL_GL_SwapBuffers();
}

void Juego::procesarEventos() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    const Evento ev = traducir(e);
    if (ev.tipo == Evento::SALIR) ajustes.running = false;
    camera.handleEvent(ev);
    currentLevel->handleEvent(ev);
    if (ev.tipo == Evento::TECLA_ABAJO &&
        handleKey(ev.tecla, ajustes, *currentLevel) == Pedido::ELEGIR_NIVEL)
      chooseLevel();
  }
}

void Juego::avanzar() {
  const unsigned now = SDL_GetTicks();
  const unsigned dt = now - lastTick;
  lastTick = now;
  currentLevel->frame(reloj.simulated(int(dt), ajustes.simulationSpeed));
}

void Juego::dibujar() {
  Escena e;
  e.level = currentLevel.get();
  e.ajustes = &ajustes;
  e.camera = &camera;
  e.marco = marco.get();
  e.brickTexture = brickTexture;
  e.panel = panel.get();
  drawFrame(e);
}

void Juego::chooseLevel() {
  try {
    const std::optional<std::string> archivo = elegirArchivoNivel();
    if (archivo) cargarNivel(*archivo);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "dolomite: choosing a level failed: %s\n", ex.what());
  } catch (...) {
    std::fprintf(stderr, "dolomite: choosing a level failed\n");
  }
  // The game stood still while the chooser was open.
  lastTick = SDL_GetTicks();
}

bool Juego::cargarNivel(const std::string& archivo) {
  DatosNivel datos;
  std::string error;
  if (!leerNivel(archivo, datos, error)) {
    std::fprintf(stderr, "dolomite: level \"%s\" not loaded: %s\n", archivo.c_str(), error.c_str());
    return false;
  }
  auto level = std::make_unique<Level>(datos);
  auto nuevoMarco = leerMarcoGL();
  currentLevel = std::move(level);
  marco = std::move(nuevoMarco);
  nuevoNivel(ajustes);
  return true;
}

}  // namespace dolomite
