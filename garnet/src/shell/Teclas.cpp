/*
 * Builds a single table of keys and mouse actions for every screen, in Spanish and English. It
 * holds a line with the rules of play, then one section each for the menu, the game, the result
 * screen and the editor, with each entry pairing an action with what it does. The static local is
 * built on the first call and shared by every later caller, so the returned reference stays valid
 * for the whole run.
 */
#include "Teclas.h"

namespace garnet {

const comforts::KeyTable& tablaTeclas() {
  // Where two strings are given, the Spanish comes first and the English second; key names that
  // read the same in both languages, such as P or T, are given once.
  static const comforts::KeyTable tabla{
      comforts::Language::Spanish,
      {"Se gana vaciando el tablero en los niveles 1, 2 y 3; se pierde cuando una bola cae en una "
       "columna llena hasta abajo.",
       "You win by clearing the board on levels 1, 2 and 3; you lose when a bubble lands in a column "
       "filled to the bottom."},
      {{{"Menú", "Menu"},
        {{{"clic", "click"},
          {"\"Nueva Partida\", \"Editor de Niveles\" o \"Salir\"",
           "\"Nueva Partida\", \"Editor de Niveles\" or \"Salir\""}},
         {{"Escape o Q", "Escape or Q"}, {"sale", "quits"}}}},
       {{"Juego", "Game"},
        {{{"Izquierda/Derecha", "Left/Right"},
          {"apuntan (5 grados al pulsar y 5 al soltar)", "aim (5 degrees on press and 5 on release)"}},
         {{"Arriba", "Up"}, {"dispara", "fires"}},
         {"P", {"pausa", "pause"}},
         {{"+/- del teclado numérico", "keypad +/-"}, {"velocidad del disparo", "shot speed"}},
         {"T", {"texturas", "textures"}},
         {"W", {"alambre", "wire frame"}},
         {"F", {"sombreado plano/suave", "flat/smooth"}},
         {"1-4", {"luces predefinidas", "light presets"}},
         {"C", {"pantalla completa (el nivel vuelve a empezar)", "full screen (restarts the level)"}},
         {"G", {"gana el nivel", "wins the level"}},
         {{"arrastre con el botón derecho", "right-drag"}, {"gira la cámara", "turns the camera"}},
         {{"rueda", "wheel"}, {"acerca y aleja la cámara", "zooms"}},
         {"Q", {"sale", "quits"}}}},
       {{"Resultado", "Result screen"},
        {{{"clic en el botón", "click the button"},
          {"\"Sig. Nivel =>\" o \"<= Menu\"", "(\"Sig. Nivel =>\" or \"<= Menu\")"}},
         {"Q", {"vuelve al menú", "goes to the menu"}}}},
       {{"Editor de Niveles", "Editor"},
        {{{"clic en un color", "click a colour name on the left"}, {"lo elige", "picks it"}},
         {{"clic en un lugar", "click a place"}, {"lo llena o lo vacía", "fills or empties it"}},
         {{"\"Guardar y Salir\" o Q", "\"Guardar y Salir\" or Q"},
          {"guarda nivel0.xml y lo juega una vez", "saves nivel0.xml and plays it once"}}}}}};
  // The table describes what the other screens do, so it has to follow any change to their keys,
  // such as the menu's Escape and Q, the result screen's Q or the editor's save box.
  return tabla;
}

}  // namespace garnet
