/*
 * Builds the bilingual key table once and hands out the same instance to every caller. It holds a
 * rules summary and the keys of four screens, in the order menu, game, end screen and level
 * editor, which follows the shell's states. Each text is a Spanish and English pair.
 */
#include "Teclas.h"

namespace cobalt {

// The table is only text: changing a binding in the frame loop does not change what it says, so
// both must be edited together.
const comforts::KeyTable& teclas() {
  using comforts::KeyScreen;
  // A function-local static, built on the first call; C++ makes that first initialisation happen
  // once even with concurrent callers. A key written as one string, such as "Q" or "A/D", uses the
  // same name in both languages. One written as a pair has a Spanish and an English name.
  static const comforts::KeyTable tabla{
      comforts::Language::Spanish,
      {"Gana quien vacía su tablero; pierde quien deja una burbuja en la línea roja, y con dos jugadores "
       "gana entonces el otro (si uno vacía su tablero, el de más puntos).",
       "Clear your board to win; a bubble left on the red line loses, and with two players the other one then "
       "wins (when a board is cleared, the higher score does)."},
      {
          KeyScreen{{"Menú", "Menu"},
                    {{{"Arriba/Abajo", "Up/Down"},
                      {"un jugador o dos (SINGLEPLAYER, MULTIPLAYER)", "one or two players (SINGLEPLAYER, MULTIPLAYER)"}},
                     {{"Izquierda/Derecha", "Left/Right"},
                      {"dificultad (FACIL, MEDIO, DIFICIL, CUSTOM)", "difficulty (FACIL, MEDIO, DIFICIL, CUSTOM)"}},
                     {{"Espacio", "Space"}, {"empezar", "starts"}},
                     {{"clic en «Editor de niveles»", "click \"Editor de niveles\""},
                      {"abre el editor de niveles", "opens the level editor"}},
                     {"Q", {"salir", "quits"}}}},
          KeyScreen{{"Partida", "Game"},
                    {{{"Izquierda/Derecha", "Left/Right"}, {"apunta (jugador 1)", "aim (player 1)"}},
                     {{"Arriba", "Up"}, {"dispara (jugador 1)", "fires (player 1)"}},
                     {"A/D", {"apunta (jugador 2)", "aim (player 2)"}},
                     {"W", {"dispara (jugador 2)", "fires (player 2)"}},
                     {"P", {"pausa", "pause"}},
                     {"M/N", {"más rápido / más lento", "faster/slower"}},
                     {"G", {"guarda el tablero del jugador 1 como nivel CUSTOM",
                            "saves player 1's board as the custom level (CUSTOM)"}},
                     {"T", {"texturas sí/no", "textures on/off"}},
                     {"R", {"wireframe sí/no", "wire frame on/off"}},
                     {"F", {"facetado/interpolado", "flat/smooth shading"}},
                     {"H", {"calidad (Quality)", "quality"}},
                     {"1-4", {"color de la luz: blanco, rojo, verde, azul", "light colour: white, red, green, blue"}},
                     {{"arrastre der", "right-drag"}, {"gira la cámara", "turns the camera"}},
                     {{"rueda", "wheel"}, {"acerca y aleja", "zooms"}},
                     {{"arrastre izq", "left-drag"}, {"mueve el sol", "moves the sun"}},
                     {{"Espacio", "Space"}, {"vuelve al menú", "back to the menu"}},
                     {"Q", {"salir", "quits"}}}},
          KeyScreen{{"Fin de la partida", "End screen"},
                    {{{"Espacio", "Space"}, {"vuelve al menú", "back to the menu"}}, {"Q", {"salir", "quits"}}}},
          KeyScreen{{"Editor de niveles", "Level editor"},
                    {{{"clic izq en un color", "left-click a colour"},
                      {"lo elige (colores a la derecha)", "picks it (colours on the right)"}},
                     {{"clic izq en una bola", "left-click a bubble"}, {"la pinta", "paints it"}},
                     {{"clic der en una bola", "right-click a bubble"}, {"la borra", "erases it"}},
                     {"G", {"guarda el nivel CUSTOM (cada bola debe colgar de la fila de arriba)",
                            "saves it as the custom level (every bubble must hang from the top row)"}},
                     {"P", {"pausa", "pause"}},
                     {{"Espacio", "Space"}, {"vuelve al menú", "back to the menu"}},
                     {"Q", {"salir", "quits"}}}},
      }};
  // The reference stays valid until the program ends, because the table is static.
  return tabla;
}

}  // namespace cobalt
