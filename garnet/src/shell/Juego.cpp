#include "Juego.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "Comodidades.h"
#include "Escena.h"
#include "Geometria.h"
#include "Nivel.h"
#include "PantallaFinal.h"
#include "Recursos.h"
#include "WinPath.h"

namespace garnet {

Partida partida;
Tablero tablero;
Lanzador lanzador(tablero);
Particulas particulas;
Camara camara;
Luz luz;

namespace {

bool hayGL = false;  // the current video mode has an OpenGL context

// Keys pressed while the game screen was up. A release whose press went to
// another screen (q ending the editor, say) must not act here.
bool teclaVista[SDLK_LAST] = {};

void olvidarTeclas() {
  for (bool& t : teclaVista) t = false;
}

// The game screen opens its font at every level start, as it always has.
TTF_Font* fuenteJuego = nullptr;

void abrirFuente() {
  if (fuenteJuego && TTF_WasInit()) TTF_CloseFont(fuenteJuego);
  fuenteJuego = nullptr;
  if (TTF_WasInit()) fuenteJuego = TTF_OpenFont(winpath::resolve("extra/agentred.ttf").c_str(), 20);
  if (!fuenteJuego) std::printf("NO LEE LA FUENTE\n");
}

void terminarNivel(bool ganado) {
  sonar();  // the landing and the level's end are heard over the result screen
  hayGL = false;  // the result screen replaces the OpenGL mode
  const bool ultimo = partida.ultimo();
  const int decision = pantallaFinal(ganado, ganado && ultimo, partida.nivelEditado);
  partida.terminarRonda(ganado, decision);
  olvidarTeclas();
}

// Bindings that act on a key's release only.
void soltarTecla(SDLKey tecla) {
  switch (tecla) {
    case SDLK_c:
      partida.pantallaCompleta = !partida.pantallaCompleta;
      modoVideo();
      iniciarPartida();
      leerNivel(partida.archivoActual());
      break;
    case SDLK_p:
      partida.pausa = !partida.pausa;
      anotar(&sucesos, partida.pausa ? Suceso::PAUSA : Suceso::SIGUE);
      break;
    case SDLK_t:
      partida.texturas = !partida.texturas;
      break;
    case SDLK_w:
      partida.alambre = !partida.alambre;
      break;
    case SDLK_f:
      partida.sombreadoPlano = !partida.sombreadoPlano;
      break;
    case SDLK_g:
      partida.ganarYa = true;
      break;
    case SDLK_1:
    case SDLK_2:
    case SDLK_3:
    case SDLK_4:
      luz = presetLuz(tecla - SDLK_0);
      break;
    case SDLK_KP_MINUS:
      lanzador.cambiarVelocidad(-0.003f);
      break;
    case SDLK_KP_PLUS:
      lanzador.cambiarVelocidad(+0.003f);
      break;
    default:
      break;
  }
}

// Bindings that act on both the press and the release.
void teclaAmbas(SDLKey tecla) {
  switch (tecla) {
    case SDLK_q:
      partida.salir = true;
      break;
    case SDLK_UP:
      lanzador.disparar();
      break;
    case SDLK_LEFT:
      lanzador.apuntar(+5);
      break;
    case SDLK_RIGHT:
      lanzador.apuntar(-5);
      break;
    default:
      break;
  }
}

}  // namespace

void modoVideo() {
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  // Full screen is the player's one choice, which F11 flips too and the
  // settings remember: C flips it here, and it holds for every screen. The
  // family's full screen shows the 800 x 600 picture scaled to the desktop.
  comforts::Comforts& c = comodidades();
  const bool cambia = partida.pantallaCompleta != c.fullScreen();
  // C on the game screen: the family's switch sets the new mode itself.
  if (cambia) c.setFullScreen(partida.pantallaCompleta);
  if (!cambia || !hayGL) hayGL = abrirVentana(SDL_HWSURFACE | SDL_OPENGL) != nullptr;
  partida.pantallaCompleta = c.fullScreen();
  if (!hayGL) std::fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
  SDL_WM_SetCaption("GLINTARA", nullptr);
}

void iniciarPartida() {
  // Textures and lists belong to the context the video mode just made.
  if (hayGL) iniciarEscena(cargarImagenes(), cargarBase());
  abrirFuente();
  std::fflush(stdout);
  camara.reiniciar();
  lanzador.iniciar();
  tablero.vaciar();
  partida.finRonda = false;
  partida.ganarYa = false;
  particulas.detener();
  olvidarTeclas();
}

void leerNivel(const std::string& archivo) { garnet::leerNivel(archivo, tablero); }

void pasoPartida() {
  // Game time: it stands still while the key help shows.
  const Uint32 ahora = comodidades().ticks();
  const Uint32 dt = ahora - partida.tickAnterior;
  partida.tickAnterior = ahora;
  if (!partida.pausa) {
    if (lanzador.enVuelo) {
      const Vuelo v = lanzador.avanzarDisparo(dt);
      if (v == Vuelo::Gano) terminarNivel(true);
      if (v == Vuelo::Perdio) terminarNivel(false);
    } else if (partida.ganarYa) {
      anotar(&sucesos, Suceso::GANADO);
      terminarNivel(true);
    }
  }
  // After a result screen the mode is 2-D: nothing to draw with OpenGL.
  if (partida.finRonda || !hayGL) return;
  dibujarPartida(dt);
}

void dibujarPartida(unsigned ms) {
  dibujarEscena(EstadoEscena{tablero, lanzador, partida, particulas, camara, luz, &marcas()});
  // Particles move with the drawing, paused or not; not behind the key help.
  if (particulas.particulasActivas && !comodidades().helpShown()) particulas.avanzarTiempo(ms);
  mostrarGL();
}

void eventosPartida() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (filtrarEvento(e)) {
      // A new window may have come with a new context.
      if (hayGL && !escenaViva()) iniciarEscena(cargarImagenes(), cargarBase());
      continue;
    }
    switch (e.type) {
      case SDL_QUIT:
        partida.salir = true;
        break;
      case SDL_KEYDOWN:
        teclaVista[e.key.keysym.sym] = true;
        teclaAmbas(e.key.keysym.sym);
        break;
      case SDL_KEYUP: {
        const SDLKey tecla = e.key.keysym.sym;
        if (!teclaVista[tecla]) break;
        teclaVista[tecla] = false;
        teclaAmbas(tecla);
        soltarTecla(tecla);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_RIGHT) partida.arrastre = true;
        if (e.button.button == SDL_BUTTON_WHEELUP) camara.acercar(+2);
        if (e.button.button == SDL_BUTTON_WHEELDOWN) camara.acercar(-2);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_RIGHT) partida.arrastre = false;
        break;
      case SDL_MOUSEMOTION:
        if (!partida.arrastre) break;
        if (e.motion.xrel < 0)
          camara.orbitar(+5, 0);
        else if (e.motion.xrel > 0)
          camara.orbitar(-5, 0);
        else if (e.motion.yrel < 0)
          camara.orbitar(0, -5);
        else if (e.motion.yrel > 0)
          camara.orbitar(0, +5);
        break;
      default:
        break;
    }
  }
  sonar();
}

}  // namespace garnet
