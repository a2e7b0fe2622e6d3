#include "Juego.h"

#include <GL/freeglut.h>
#include <SDL.h>

#include <cstdio>
#include <exception>

#include "ArchivoNivel.h"
#include "Comforts.h"
#include "DisplayCheck.h"
#include "Escena.h"
#include "Marco.h"
#include "ModeloMarco.h"
#include "Panel.h"
#include "Player.h"
#include "SelectorNivel.h"
#include "SonidoJuego.h"
#include "Teclas.h"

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

Juego::Juego(settings::Settings ajustesJugador, bool silencio)
    : config(std::move(ajustesJugador)), currentLevel(std::make_unique<Level>()) {
  sound::PlayerOptions opciones;
  opciones.edition = "dolomite";
  opciones.settings = &config;
  opciones.mute = silencio;
  player = std::make_unique<sound::Player>(opciones);
  sonido = std::make_unique<SonidoJuego>(*player);
}

Juego::~Juego() { cerrarVentana(); }

bool Juego::abrirVentana(int& argc, char** argv) {
  display::preferWindowSystem();
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    display::reportNoWindow("dolomite");
    return false;
  }
  comodidades = std::make_unique<comforts::Comforts>("dolomite", ANCHO, ALTO, teclas(), config);
  if (!comodidades->openWindow(SDL_HWSURFACE | SDL_OPENGL | SDL_DOUBLEBUF)) {
    display::reportNoWindow("dolomite");
    comodidades.reset();
    SDL_Quit();
    return false;
  }
  ventanaAbierta_ = true;
  SDL_WM_SetCaption("Glintara", nullptr);
  comodidades->onSound([this] { player->toggle(); });
  // Home: the camera back where the game starts it.
  comodidades->onHome([this] { camera.inicio(); });
  // The first frame's step is the time since SDL started, as the game has
  // always had it, the time spent opening the window included.
  lastTick = comodidades->ticks() - SDL_GetTicks();
  // After the window: without a display GLUT would end the process with a
  // message of its own.
  glutInit(&argc, argv);
  return true;
}

void Juego::abrirSonido() { player->open(); }

void Juego::cerrarVentana() {
  if (!ventanaAbierta_) return;
  panel.reset();
  marco.reset();
  if (brickTexture) glDeleteTextures(1, &brickTexture);
  brickTexture = 0;
  liberarEscena();
  player->close();
  comodidades.reset();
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
  sonar();
  dibujar();
  presentar();
}

void Juego::procesarEventos() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // F1, F2, F3, F11 and Home first; the rest with mouse positions in the
    // game's own 640 x 480.
    if (comodidades->filterEvent(e)) continue;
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
  // Game time stands still while the key help shows.
  const unsigned now = comodidades->ticks();
  const unsigned dt = now - lastTick;
  lastTick = now;
  if (comodidades->helpShown()) return;
  currentLevel->frame(reloj.simulated(int(dt), ajustes.simulationSpeed));
}

void Juego::sonar() {
  sonido->quieto(ajustes.pausedFlag, comodidades && comodidades->helpShown(),
                 ajustes.simulationSpeed <= 0);
  sonido->oir(sucesos_);
  sucesos_.clear();
  sonido->oir(currentLevel->tomarSucesos());
}

void Juego::dibujar() {
  Escena e;
  e.level = currentLevel.get();
  e.ajustes = &ajustes;
  e.camera = &camera;
  e.marco = marco.get();
  e.brickTexture = brickTexture;
  e.panel = panel.get();
  e.marcas = comodidades.get();
  drawFrame(e);
}

void Juego::presentar() {
  if (comodidades)
    comodidades->present();
  else
    SDL_GL_SwapBuffers();
}

void Juego::chooseLevel() {
  // A full screen holds the keyboard and the mouse to itself: the chooser,
  // another window, would get neither and could never close. It is shown
  // over the game's window instead, and the full screen comes back after.
  const bool pantallaCompleta = comodidades->fullScreen();
  if (pantallaCompleta) {
    comodidades->setFullScreen(false);
    dibujar();  // the game behind the chooser, as it was
    presentar();
  }
  try {
    const std::optional<std::string> archivo = elegirArchivoNivel();
    if (archivo)
      sucesos_.push_back({cargarNivel(*archivo) ? Suceso::NIVEL_ELEGIDO : Suceso::NIVEL_RECHAZADO});
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "dolomite: choosing a level failed: %s\n", ex.what());
  } catch (...) {
    std::fprintf(stderr, "dolomite: choosing a level failed\n");
  }
  if (pantallaCompleta) comodidades->setFullScreen(true);
  // The game stood still while the chooser was open.
  lastTick = comodidades->ticks();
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
