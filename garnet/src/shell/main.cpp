// Edition garnet: main menu, level editor, game screen and result screens,
// one after another, each with its own video mode and event loop.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CommandLine.h"
#include "Comodidades.h"
#include "DisplayCheck.h"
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

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  // --mute: this run starts silent (F2 turns the sound on).
  const options::CommandLine linea = options::read("garnet", argc, argv);
  if (!linea.play) return linea.status;
  const bool mudo = linea.mute;
  settings::Settings ajustes = settings::Settings::loadDefault();
  display::preferWindowSystem();
  // Nothing here stops the program: without a window system the menu prints
  // its own message and has nothing to offer but leaving. That leaving is a
  // failure, though, and the status says so.
  const bool hayVentanas = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
  if (!hayVentanas) display::reportNoWindow("garnet");
  std::atexit(SDL_Quit);
  SDL_WM_SetCaption("GLINTARA", nullptr);
  if (TTF_Init() < 0) std::printf("ERROR: No se puede iniciar TTF.\n");
  std::fflush(stdout);
  tablero.alEstallar = [](const BolaJuego& b) {
    particulas.iniciarParticulas(b.x, b.y, b.z, b.color->r, b.color->g, b.color->b);
  };
  iniciarComodidades(std::move(ajustes), mudo);
  tablero.sucesos = &sucesos;
  lanzador.sucesos = &sucesos;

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
  cerrarComodidades();
  SDL_Quit();
  return hayVentanas ? 0 : 1;
}
