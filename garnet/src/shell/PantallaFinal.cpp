/*
 * Shows a level's result with a picture, a title and one button, and returns whether to go on. A
 * loss, or a win on the last or edited level, keeps the large font and the '<= Menu' button; any
 * other win uses the 30-point title 'Pasaste de Nivel!' and 'Sig. Nivel =>'. Each pass redraws,
 * takes the pending events through atenderEventos, updates the hover flag and plays the noted
 * sounds.
 */
#include "PantallaFinal.h"

#include "Botones.h"
#include "Comodidades.h"
#include "Pantalla2D.h"

namespace garnet {

int pantallaFinal(bool ganado, bool ultimo, bool editado) {
  SesionTtf ttf;
  SDL_Surface* pantalla = abrirPantalla2D(ttf);
  Fuente fuente40("extra/agentred.ttf", 40);
  Fuente fuente30("extra/agentred.ttf", 30);
  Fuente fuente25("extra/agentred.ttf", 25);
  Imagen imagen(ganado ? "extra/gano.png" : "extra/perdio.png");

  const Fuente* fuenteTitulo = &fuente40;
  const char* titulo = "Perdiste!";
  const char* boton = "<= Menu";
  int tituloX = 100;
  if (ganado && (ultimo || editado)) {
    titulo = "Ganaste!";
  } else if (ganado) {
    fuenteTitulo = &fuente30;
    titulo = "Pasaste de Nivel!";
    boton = "Sig. Nivel =>";
    tituloX = 50;
  }

  // Only the button ends the screen with a decision; q and closing the
  // window go back to the menu.
  int decision = 0;
  // Without a screen the loop never runs and the result is 0, back to the menu.
  bool fin = pantalla == nullptr;
  bool sobre = false;
  int ratonX = -1, ratonY = -1;
  while (!fin) {
    limpiar(pantalla);
    dibujarImagen(pantalla, imagen, 480, 80);
    dibujarTexto(pantalla, *fuenteTitulo, titulo, BLANCO, tituloX, 125);
    dibujarTexto(pantalla, fuente25, boton, sobre ? VERDE : BLANCO, 100, 500);
    mostrar();

    fin = atenderEventos(ratonX, ratonY, [&](int x, int y) {
      if (!sobreBotonFinal(x, y)) return false;
      // The same button gives 1 only after a win that has a next level; after a loss or the last
      // level it leads to the menu.
      decision = ganado && !ultimo ? 1 : 0;
      anotar(&sucesos, Suceso::ELEGIDO);
      return true;
    });
    const bool antes = sobre;
    sobre = sobreBotonFinal(ratonX, ratonY);
    // The hover sound is not noted on the pass that ends the screen.
    if (sobre && !antes && !fin) anotar(&sucesos, Suceso::SOBRE_BOTON);
    sonar();
    // The short sleep keeps the polling loop from running flat out between frames.
    if (!fin) SDL_Delay(10);
  }
  return decision;
}

}  // namespace garnet
