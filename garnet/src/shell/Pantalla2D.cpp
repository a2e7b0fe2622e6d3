/*
 * Implements the shared 2-D screen helpers: opening the canvas, owning wrappers for TTF fonts and
 * SDL_image pictures whose file names pass through winpath::resolve, text and picture blits that
 * tolerate nulls, clearing to black, and a polling loop for a screen's events. A font is opened
 * only while TTF is initialised and closed only while it still is.
 */
#include "Pantalla2D.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "Comodidades.h"
#include "BolaJuego.h"
#include "WinPath.h"

namespace garnet {

SDL_Surface* modo2D() { return abrirVentana(SDL_HWSURFACE); }

void mostrar() { mostrar2D(); }

void marcar(SDL_Surface* pantalla, int codigo, int cx, int cy, int radio) {
  comodidades().drawMarkSurface(pantalla, nombreDeColor(codigo), cx, cy, radio);
}

SDL_Surface* abrirPantalla2D(const SesionTtf& ttf) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) std::printf("ERROR: No se puede iniciar SDL.\n");
  SDL_Surface* pantalla = modo2D();
  if (!pantalla) std::printf("ERROR: No se pude iniciar el modo video.\n");
  if (!ttf.ok()) std::printf("ERROR: No se pude iniciar TTF.\n");
  std::fflush(stdout);
  SDL_WM_SetCaption("GLINTARA", nullptr);
  return pantalla;
}

// Opening a font before TTF_Init would fail, so without TTF the font stays null and every text
// drawn with it is skipped.
Fuente::Fuente(const char* nombre, int tamano)
    : fuente_(TTF_WasInit() ? TTF_OpenFont(winpath::resolve(nombre).c_str(), tamano)
                            : nullptr) {}

Fuente::~Fuente() {
  // Skipping TTF_CloseFont once TTF_Quit has run keeps a font that outlives its session from being
  // closed in a shut-down library.
  if (fuente_ && TTF_WasInit()) TTF_CloseFont(fuente_);
}

Imagen::Imagen(const char* nombre) : imagen_(IMG_Load(winpath::resolve(nombre).c_str())) {}

Imagen::~Imagen() {
  if (imagen_) SDL_FreeSurface(imagen_);
}

void dibujarTexto(SDL_Surface* pantalla, const Fuente& fuente, const char* texto,
                  SDL_Color color, int x, int y) {
  if (!pantalla || !fuente) return;
  // The text goes into a temporary surface on every call and is freed after the blit, so nothing
  // is cached between frames.
  SDL_Surface* s = TTF_RenderText_Solid(fuente.get(), texto, color);
  if (!s) return;
  // SDL_BlitSurface uses only x and y of the destination rectangle here; the zero width and height
  // are not a clip.
  SDL_Rect destino = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(s, nullptr, pantalla, &destino);
  SDL_FreeSurface(s);
}

void dibujarImagen(SDL_Surface* pantalla, const Imagen& imagen, int x, int y) {
  if (!pantalla || !imagen) return;
  SDL_Rect destino = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(imagen.get(), nullptr, pantalla, &destino);
}

void limpiar(SDL_Surface* pantalla) {
  if (pantalla) SDL_FillRect(pantalla, nullptr, SDL_MapRGB(pantalla->format, 0, 0, 0));
}

bool atenderEventos(int& ratonX, int& ratonY, const std::function<bool(int, int)>& clic) {
  bool fin = false;
  SDL_Event e;
  // Stops as soon as one event ends the screen and leaves any later events queued for whatever
  // runs next.
  while (!fin && SDL_PollEvent(&e)) {
    if (filtrarEvento(e)) continue;
    switch (e.type) {
      case SDL_MOUSEMOTION:
        ratonX = e.motion.x;
        ratonY = e.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
        ratonX = e.button.x;
        ratonY = e.button.y;
        // The press position is stored before clic runs, so the caller's hover check afterwards
        // sees where the press landed.
        fin = clic(ratonX, ratonY);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_q) fin = true;
        break;
      case SDL_QUIT:
        fin = true;
        break;
      default:
        break;
    }
  }
  return fin;
}

}  // namespace garnet
