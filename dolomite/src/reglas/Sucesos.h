// What happened in play, noted by the rules in the order it happened, for
// whoever voices it (the shell's sound). The rules only note; they never
// play anything.
#pragma once

namespace dolomite {

struct Suceso {
  enum Tipo {
    DISPARO,          // the loaded ball leaves the arrow
    REBOTE,           // the shot turns back at a side wall
    PEGADA,           // the shot stays on the board (its group was too small)
    ESTALLIDO,        // a group of `bolas` balls burst
    CAIDA,            // `bolas` balls cut loose from the ceiling fall away
    GANADO,           // the board is cleared
    PERDIDO,          // the rows reached the floor line
    NIVEL_ELEGIDO,    // a level file picked in the chooser is played
    NIVEL_RECHAZADO,  // the file picked is not a level: the level stays
  };
  Tipo tipo;
  int bolas = 1;

  bool operator==(const Suceso& o) const { return tipo == o.tipo && bolas == o.bolas; }
};

}  // namespace dolomite
