/*
 * Builds the game's key table: a rules sentence, then a Game section of controls and an
 * after-the-end section holding N, every text in Spanish and English.
 */
#include "teclas.h"

const comforts::KeyTable& tablaTeclas() {
  // A function-local static, built on the first call and handed to every caller by reference;
  // labels the same in both languages are written once, the others as Spanish then English pairs.
  static const comforts::KeyTable tabla{
      comforts::Language::Spanish,
      {"Se gana vaciando el tablero de los tres niveles seguidos; se pierde cuando una pieza queda en la fila 13.",
       "You win by clearing the board of all three levels in a row and lose when a piece comes to rest in row 13."},
      {{{"Juego", "Game"},
        {{{"Izquierda/Derecha", "Left/Right"}, {"giran el cañón", "turn the cannon"}},
         {{"Arriba", "Up"}, {"dispara", "fires"}},
         {"P", {"pausa (PAUSADO); P otra vez sigue", "pause (PAUSADO), P again goes on"}},
         {"K/L", {"bola más rápida/más lenta", "faster/slower ball"}},
         {{"Espacio", "Space"}, {"color de la luz (blanca, roja, verde, azul)", "light colour (white, red, green, blue)"}},
         {"W/A/S/D", {"mueven la luz", "move the light"}},
         {"Z/X", {"cierran/abren su cono", "narrow/widen its cone"}},
         {"C", {"sombreado plano/suave", "flat/smooth shading"}},
         {"O", {"alambre", "wire frame"}},
         {"T", {"texturas", "textures"}},
         {{"arrastre con el botón derecho", "right-drag"}, {"gira la escena", "turns the scene"}},
         {"R", {"la escena vuelve a su sitio", "puts it back"}},
         {{"Q o cerrar la ventana", "Q or the window's close button"}, {"sale", "quits"}}}},
       {{"Tras GANO o PERDIO", "After GANO or PERDIO"},
        {{"N", {"partida nueva en el nivel 1", "a new game at level 1"}}}}}};
  return tabla;
}
