// What happened on the screens, noted in the order it happened for whoever
// voices it (the shell's sound). The rules only note; they play nothing.
#pragma once

#include <vector>

namespace garnet {

struct Suceso {
  enum Tipo {
    DISPARO,            // the loaded bubble leaves the launcher
    REBOTE,             // the shot turns back at a side limit
    PEGADA,             // the shot stays on the board (its group was too small)
    ESTALLIDO,          // a group of `bolas` bubbles burst
    CAIDA,              // `bolas` bubbles cut off from the top row fall away
    GANADO,             // the level is won
    PERDIDO,            // the column the shot fell into was full
    PAUSA,              // the game pauses
    SIGUE,              // the game goes on after a pause
    SOBRE_BOTON,        // the pointer reaches a menu item or a result button
    ELEGIDO,            // a menu item or a result button is clicked
    COLOR_ELEGIDO,      // the editor's palette picks another colour
    PUESTA,             // the editor fills a place
    QUITADA,            // the editor empties a place
    GUARDADO,           // the editor's level was written
    GUARDADO_FALLIDO,   // the editor's level could not be written
  };
  Tipo tipo;
  int bolas = 1;

  bool operator==(const Suceso& o) const { return tipo == o.tipo && bolas == o.bolas; }
};

// Noted by the rules that are handed one; taken by the shell.
using Sucesos = std::vector<Suceso>;

// Notes into `a` when there is a list to note into.
inline void anotar(Sucesos* a, Suceso::Tipo tipo, int bolas = 1) {
  if (a) a->push_back(Suceso{tipo, bolas});
}

}  // namespace garnet
