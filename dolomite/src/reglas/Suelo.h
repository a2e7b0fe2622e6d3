// The bounds of the playfield: the floor line the board must not reach and
// the two side walls the shot rebounds from.
#pragma once

#include "Dibujable.h"

namespace dolomite {

class Suelo : public Dibujable {
 public:
  explicit Suelo(float y) : y(y) {}
  void draw(Pintor& p) const override { p.suelo(*this); }
  float y;
};

class Bola;

class Pared : public Dibujable {
 public:
  explicit Pared(float x) : x(x) {}
  // Turns the ball back when it reaches the wall moving towards it (true
  // when it did). Its position is left as it is.
  bool rebound(Bola& ball) const;
  float x;
  float z = 0;
};

}  // namespace dolomite
