/*
 * Runs the level editor screen. Each frame draws the title, the map, the colour palette with its
 * marks, the placed bubbles and the save label. Clicks go to Editor::clic, and what the editor
 * notes is voiced by sonar. When the loop ends, the grid is saved to "nivel0.xml" and the save is
 * voiced. The inner block releases fonts and images before the TTF session closes.
 */
#include "EditorNiveles.h"

#include <algorithm>

#include "Comodidades.h"
#include "Editor.h"
#include "Pantalla2D.h"

namespace garnet {
namespace {

const char* const kBolas[NUM_COLORES] = {
    "extra/bolaroja.png",     "extra/bolaazul.png",    "extra/bolaverde.png",
    "extra/bolaamarilla.png", "extra/bolavioleta.png", "extra/bolaceleste.png",
};
// The palette's marks: centre and size, in the margin left of the names.
constexpr int MARCA_PALETA_X = 12, MARCA_PALETA_DY = 9, MARCA_PALETA_RADIO = 12;

const SDL_Color kColoresTexto[NUM_COLORES] = {
    {255, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 255, 0, 0}, {255, 0, 255, 0}, {0, 255, 255, 0},
};

}  // namespace

void editorNiveles() {
  SesionTtf ttf;
  SDL_Surface* pantalla = abrirPantalla2D(ttf);

  {
    Fuente fuente20("extra/agentred.ttf", 20);
    Fuente fuente14("extra/agentred.ttF", 14);
    Imagen mapa("extra/mapa.jpg");
    const Imagen bolas[NUM_COLORES] = {Imagen(kBolas[0]), Imagen(kBolas[1]), Imagen(kBolas[2]),
                                       Imagen(kBolas[3]), Imagen(kBolas[4]), Imagen(kBolas[5])};
    Editor editor;
    editor.sucesos = &sucesos;
    editor.iniciar();

    // Without a screen the loop is skipped, but the grid is still written below.
    bool fin = pantalla == nullptr;
    int ratonX = 0, ratonY = 0;
    while (!fin) {
      limpiar(pantalla);
      dibujarTexto(pantalla, fuente20, "Editor de Niveles", BLANCO, 250, 30);
      dibujarImagen(pantalla, mapa, 230, 80);
      dibujarTexto(pantalla, fuente14, "Seleccion Color", BLANCO, 15, 80);
      for (int c = 0; c < NUM_COLORES; ++c) {
        // The chosen colour's name is drawn in that colour and the others in white.
        dibujarTexto(pantalla, fuente14, nombreDeColor(c),
                     c == editor.colorElegido ? kColoresTexto[c] : BLANCO, 25, 110 + 30 * c);
        // In the margin left of the name, level with its letters.
        marcar(pantalla, c, MARCA_PALETA_X, 110 + 30 * c + MARCA_PALETA_DY, MARCA_PALETA_RADIO);
      }
      for (int r = 0; r < FILAS_EDITOR; ++r) {
        for (int j = 0; j < COLUMNAS_EDITOR; ++j) {
          const int codigo = editor.editorColores[r][j];
          // Codes outside the palette, such as -1 for an empty place, draw nothing.
          if (codigo < 0 || codigo >= NUM_COLORES) continue;
          const PuntoPantalla& p = editor.editorPosiciones[r][j];
          dibujarImagen(pantalla, bolas[codigo], p.x, p.y);
          // The mark is centred on the bubble picture and sized to half its shorter side. It is
          // skipped when the picture did not load.
          if (const SDL_Surface* b = bolas[codigo].get())
            marcar(pantalla, codigo, p.x + b->w / 2, p.y + b->h / 2, std::min(b->w, b->h) / 2);
        }
      }
      dibujarTexto(pantalla, fuente14, "Guardar y Salir", BLANCO, 550, 550);
      mostrar();

      fin = atenderEventos(ratonX, ratonY, [&](int x, int y) { return editor.clic(x, y); });
      sonar();
      // Pauses 10 ms a frame so the loop does not spin the processor.
      if (!fin) SDL_Delay(10);
    }
    editor.guardar("nivel0.xml");
    // Voices the GUARDADO or GUARDADO_FALLIDO that the save noted.
    sonar();
  }
}

}  // namespace garnet
