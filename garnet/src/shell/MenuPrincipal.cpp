/*
 * Runs the main menu: it opens the 2-D canvas, a TTF session, two fonts and the menu picture, then
 * waits on SDL events until an option is chosen. A local Menu borrows the canvas, picture and
 * 16-point font and keeps one hover flag per item. Its apuntar method updates those flags and
 * notes a hover sound when an item is newly entered, and its dibujar method repaints the whole
 * canvas and shows it. Each loop pass handles one event, redraws and plays the noted sounds with
 * sonar. The result is the option code, or OPCION_SALIR when there is no screen, the wait fails,
 * or the player quits, presses Escape or presses q.
 */
#include "MenuPrincipal.h"

#include <SDL_image.h>

#include <cstdio>

#include "Botones.h"
#include "Comodidades.h"
#include "Pantalla2D.h"

namespace garnet {
namespace {

const char* const kTextos[NUM_ITEMS] = {"Nueva Partida", "Editor de Niveles", "Salir"};
const int kPosiciones[NUM_ITEMS][2] = {{300, 100}, {270, 160}, {360, 220}};

// Holds the picture and font by reference, so a Menu must not outlive the locals of menuPrincipal
// that it borrows.
struct Menu {
  SDL_Surface* pantalla;
  const Imagen& imagen;
  const Fuente& fuente;
  bool sobre[NUM_ITEMS] = {false, false, false};

  void dibujar() {
    if (!pantalla) return;
    limpiar(pantalla);
    dibujarImagen(pantalla, imagen, 10, 300);
    for (int i = 0; i < NUM_ITEMS; ++i)
      dibujarTexto(pantalla, fuente, kTextos[i], sobre[i] ? VERDE : BLANCO, kPosiciones[i][0],
                   kPosiciones[i][1]);
    mostrar();
  }

  void apuntar(int x, int y) {
    for (int i = 0; i < NUM_ITEMS; ++i) {
      const bool antes = sobre[i];
      sobre[i] = sobreItemMenu(i, x, y);
      // Only the change from off to on notes SOBRE_BOTON, so moving the pointer within an item
      // does not repeat the sound.
      if (sobre[i] && !antes) anotar(&sucesos, Suceso::SOBRE_BOTON);
    }
  }
};

}  // namespace

int menuPrincipal() {
  SDL_Surface* pantalla = modo2D();
  SesionTtf ttf;
  SDL_WM_SetCaption("GLINTARA", nullptr);
  Fuente fuente20("extra/agentred.ttf", 20);
  Fuente fuente16("extra/agentred.ttf", 16);
  if (!pantalla || !ttf.ok() || !fuente20 || !fuente16)
    std::printf("ERROR: No se puede iniciar el menu principal.\n");
  // The new screen, still blank (the menu is drawn on its canvas below).
  if (pantalla && SDL_Flip(SDL_GetVideoSurface()) == -1) std::printf("Error al renderizar menu\n");
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  Imagen imagen("extra/Menu.png");
  if (!imagen) std::printf("PROBLEMAS CON LA IMAGEN!!!\n");
  std::fflush(stdout);

  // 0 means no choice yet; the loop below runs until some nonzero option code is set.
  int opcion = 0;
  // Without a screen there is nothing to choose from.
  if (!pantalla) opcion = OPCION_SALIR;

  Menu menu{pantalla, imagen, fuente16};
  menu.dibujar();
  SDL_Event e;
  while (opcion == 0) {
    // SDL_WaitEvent returns 0 on error; the menu then leaves instead of looping on a failed wait.
    if (!SDL_WaitEvent(&e)) {
      opcion = OPCION_SALIR;
      break;
    }
    if (filtrarEvento(e)) {
      // The help, the marks or a new window: the menu is shown anew.
      menu.dibujar();
      continue;
    }
    menu.dibujar();
    switch (e.type) {
      case SDL_QUIT:
        opcion = OPCION_SALIR;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_q) opcion = OPCION_SALIR;
        break;
      case SDL_MOUSEMOTION:
        menu.apuntar(e.motion.x, e.motion.y);
        menu.dibujar();
        break;
      case SDL_MOUSEBUTTONDOWN:
        menu.apuntar(e.button.x, e.button.y);
        // opcionMenu has its own click boxes, which the tests show differ from the hover boxes in
        // both directions, so a click can choose an item that is not highlighted or miss one that
        // is.
        opcion = opcionMenu(e.button.x, e.button.y);
        if (opcion != 0) anotar(&sucesos, Suceso::ELEGIDO);
        menu.dibujar();
        break;
      default:
        break;
    }
    sonar();
  }
  return opcion;
}

}  // namespace garnet
