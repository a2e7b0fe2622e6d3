/*
 * Builds amber's key table once and hands every caller the same object. Each entry pairs a Spanish
 * text, shown by the F1 overlay, with an English one. The table holds the goal line first, then
 * the single Game group of keys and mouse drags.
 */
#include "Teclas.h"

namespace amber {

// The table is built on the first call, under the language's thread-safe initialisation of a
// function-local static.
const comforts::KeyTable& teclas() {
  // The Spanish words are the game's own names for its switches (texturas,
  // alambre, sombreado plano, velocidad del juego).
  static const comforts::KeyTable tabla{
      comforts::Language::Spanish,
      {"Se pasa de nivel vaciando la fila de arriba (cada nivel suma un mapa a los anteriores); "
       "aquí no se pierde nunca.",
       "You clear a level by emptying the top row (each level lays the next map over the earlier ones); "
       "there is no losing."},
      {{{"Juego", "Game"},
        {{{"Izquierda/Derecha", "Left/Right"},
          {"apuntan (cinco pasos; la columna de ruedas se inclina con la mira)",
           "aim (five steps; the wheel column leans with it)"}},
         {{"Arriba", "Up"}, {"dispara", "fires"}},
         {"P", {"pausa; P otra vez sigue", "pause"}},
         {"D/E", {"juego más lento/más rápido (D hasta 0 lo detiene)", "slower/faster (D down to 0 pauses)"}},
         {"1/2", {"encienden/apagan las luces 1 y 2", "lights on/off"}},
         {"3", {"las luces giran o se quedan", "turns the lights"}},
         {"T", {"texturas sí/no", "textures"}},
         {"W", {"alambre sí/no", "wire frame"}},
         {"R", {"sombreado plano/suave", "flat/smooth"}},
         {{"arrastre derecho", "right-drag"}, {"la cámara orbita el tablero", "orbits the camera"}},
         {{"arrastre izquierdo", "left-drag"}, {"acerca/aleja la cámara", "zooms"}},
         {"Q", {"sale del juego", "quits"}}}}}};
  // The static lives until the program exits, so the returned reference stays valid for the whole
  // run.
  return tabla;
}

}  // namespace amber
