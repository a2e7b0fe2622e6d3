/*
 * Builds the key table handed to the window helpers: one help sentence in Spanish and English,
 * then two groups of keys, the game's and the level chooser's. Each key appears either as one
 * string or as a Spanish/English pair, followed by what it does in both languages.
 */
#include "Teclas.h"

namespace dolomite {

// Returns the one table, built on the first call as a function-local static. The reference stays
// valid for the whole run, and every caller gets the same object.
const comforts::KeyTable& teclas() {
  // The game's own help (H) names most actions; the same words here.
  static const comforts::KeyTable tabla{
      comforts::Language::Spanish,
      {"Elija un nivel con L; se gana vaciando el tablero y se pierde si las filas de bolas llegan a la "
       "línea del piso.",
       "Pick a level with L; you win by clearing the board and lose when the rows of balls reach the floor "
       "line."},
      {{{"Juego", "Game"},
        {{{"Izquierda/Derecha", "Left/Right"}, {"rotan la flecha", "turn the arrow"}},
         {{"Arriba", "Up"}, {"dispara la bola", "fires"}},
         {"L", {"cargar nivel", "choose a level"}},
         {"H", {"ayuda del juego on/off", "key help"}},
         {"P", {"pausa el juego on/off", "pause"}},
         {{"+/- numérico", "keypad +/-"},
          {"aumenta/disminuye la velocidad de simulación (0 a 10)", "simulation speed (0 to 10)"}},
         {"1", {"texturas on/off", "textures"}},
         {"2", {"wireframe on/off", "wire frame"}},
         {"3", {"facetado/interpolado", "flat/smooth"}},
         {"4", {"cambia el color de luz", "light colour"}},
         {"W/A/S/D", {"mueve la fuente de luz", "move the light"}},
         {{"arrastre derecho", "right-drag"}, {"mueve la cámara", "turns the camera"}},
         {{"rueda al arrastrar", "the wheel (while right-dragging)"}, {"acerca o aleja la cámara", "zooms"}},
         {"Q", {"salir del juego", "quits"}}}},
       {{"Selector de nivel (otra ventana)", "Level chooser (a window of its own)"},
        {{"Return", {"juega el archivo elegido", "plays the file typed or clicked"}},
         {"Escape", {"cancela (el nivel sigue)", "cancels (the level stays)"}}}}}};
  return tabla;
}

}  // namespace dolomite
