/*
 * Holds the key help: Spanish as the first language with English beside it, one line of rules and
 * four screens (title, game, options, level editor). Each screen pairs its keys with what they do.
 * Game::init passes this table to Comforts. The words are kept by hand, so a key changed in keyOf
 * or in the editor's handler must be changed here too.
 */
#include "Keys.h"

namespace emerald {

// A function-local static, built on the first call and kept for the program's life, so the
// returned reference stays valid.
const comforts::KeyTable& keyTable() {
  using comforts::KeyScreen;
  // Each text is a pair, Spanish then English; a key given as a single string reads the same in
  // both languages.
  static const comforts::KeyTable table{
      comforts::Language::Spanish,
      {"Se gana un nivel vaciando el tablero y se pierde cuando una burbuja llega a la fila de debajo del área "
       "de juego; el techo baja una fila cada diez disparos.",
       "You win a level by clearing the board and lose when a bubble reaches the row below the play area; the "
       "ceiling comes down a row every tenth shot."},
      {
          KeyScreen{{"Título", "Title"},
                    {{"S", {"empezar", "starts"}}, {"O", {"opciones", "options"}}, {"Q", {"salir", "quits"}}}},
          KeyScreen{{"Partida", "Game"},
                    {{{"Izquierda/Derecha", "Left/Right"}, {"giran el cañón", "turn the cannon"}},
                     {{"Espacio", "Space"},
                      {"dispara (quieto 5 s, el cañón dispara solo)",
                       "fires (an idle cannon fires by itself after 5 s)"}},
                     {"1-7", {"cambian el color de la burbuja cargada", "recolour the loaded bubble"}},
                     {"P", {"pausa (P otra vez sigue)", "pause (P again goes on)"}},
                     {"O", {"opciones (O otra vez vuelve)", "options (O again returns)"}},
                     {{"arrastre derecho", "right-drag"}, {"gira la cámara", "turns the camera"}},
                     {{"rueda", "wheel"}, {"acerca y aleja", "zooms"}},
                     {"Q", {"salir", "quits"}}}},
          KeyScreen{{"Opciones", "Options"},
                    {{{"Arriba/Abajo", "Up/Down"}, {"eligen", "choose"}},
                     {{"Izquierda/Derecha", "Left/Right"},
                      {"cambian (mantenidas, mueven la velocidad)", "change (hold them on the speed slider)"}},
                     {"O", {"cierra la pantalla y aplica lo elegido", "closes the screen and applies the choices"}}}},
          KeyScreen{{"Editor de niveles (--editor)", "Level editor (--editor)"},
                    {{{"arrastre izquierdo", "left-drag"},
                      {"lleva un color de la columna de la derecha a la grilla",
                       "carries a colour from the column on the right onto the grid"}},
                     {{"clic derecho", "right-click"}, {"borra la burbuja", "erases a bubble"}},
                     {{"L y dígitos", "L then digits"}, {"escriben el número de level", "type the level number"}},
                     {"Return",
                      {"guarda levelN.xml (toda burbuja debe colgar del techo)",
                       "saves it (every bubble must hang from the top row)"}},
                     {"Q", {"salir", "quits"}}}},
      }};
  return table;
}

}  // namespace emerald
