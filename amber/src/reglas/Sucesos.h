// What happened in play, noted by the board in the order it happened, for
// whoever voices it (the shell's sound). The rules only note; they play
// nothing, and the trace they print stays as it is.
#pragma once

struct Suceso {
  enum Tipo {
    DISPARO,    // the launcher's bubble leaves
    REBOTE,     // the shot turns back at a side wall
    PARADA,     // a bubble comes to rest without bursting (after any slide)
    ESTALLIDO,  // `burbujas` bubbles burst together
    CAIDA,      // `burbujas` bubbles left hanging start to fall
    NIVEL,      // the top row is empty: the level is cleared
  };
  Tipo tipo;
  int burbujas = 1;

  bool operator==(const Suceso& o) const { return tipo == o.tipo && burbujas == o.burbujas; }
};
