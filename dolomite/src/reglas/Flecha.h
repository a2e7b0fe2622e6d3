// The launcher: an arrow at the bottom centre that turns while an arrow key
// is held and fires the ball loaded on it along its direction.
#pragma once

#include <memory>

#include "Dibujable.h"

namespace dolomite {

class Bola;

class Flecha : public Dibujable {
 public:
  static constexpr float MAX_ANGLE = 85;
  static constexpr float TURN_RATE = 0.1f;    // degrees per simulated millisecond
  static constexpr float SHOT_SPEED = 0.003f;  // units per simulated millisecond
  enum Giro { HORARIO = 0, ANTIHORARIO = 1, QUIETO = 2 };

  void draw(Pintor& p) const override { p.flecha(*this); }
  void advance(int ms) override;
  void handleEvent(const Evento& e) override;

  float angle = 0;  // degrees, 0 straight up, positive towards +x
  Vector3 position{0, -1.8f, 0};
  int turning = QUIETO;
  std::shared_ptr<Bola> loaded;
};

}  // namespace dolomite
