// Edition garnet: main menu, level editor, game screen and result screens,
// one after another, each with its own video mode and event loop.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "EditorNiveles.h"
#include "HeapTuning.h"
#include "Juego.h"
#include "MenuPrincipal.h"

using namespace garnet;

namespace {

void empezar(int opcion) {
  if (opcion == OPCION_EDITOR) editorNiveles();
  partida.elegir(opcion);
  if (partida.salir) return;
  modoVideo();
  iniciarPartida();
  leerNivel(partida.archivoActual());
}

}  // namespace

int main(int, char**) {
  heap::keepFreedMemory();
  // Nothing here is fatal: without SDL the screens print their own messages.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0)
    std::fprintf(stderr, "Unable to init SDL: %s\n", SDL_GetError());
  std::atexit(SDL_Quit);
  SDL_WM_SetCaption("GLINTARA", nullptr);
  if (TTF_Init() < 0) std::printf("ERROR: No se puede iniciar TTF.\n");
  std::fflush(stdout);
  tablero.alEstallar = [](const BolaJuego& b) {
    particulas.iniciarParticulas(b.x, b.y, b.z, b.color->r, b.color->g, b.color->b);
  };

  empezar(menuPrincipal());
  while (!partida.salir) {
    pasoPartida();
    eventosPartida();
    if (partida.finRonda && partida.decision == 0) {
      partida.finRonda = false;
      empezar(menuPrincipal());
      continue;
    }
    if (partida.decision == 1) {
      partida.decision = 0;
      modoVideo();
      iniciarPartida();
      leerNivel(partida.archivoActual());
    }
  }
  SDL_Quit();
  return 0;
}
