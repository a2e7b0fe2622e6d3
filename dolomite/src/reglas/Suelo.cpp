#include "Suelo.h"

#include "Bola.h"

namespace dolomite {

void Pared::rebound(Bola& ball) const {
  if (x > 0) {
    if (ball.position.x > x - RADIO_BOLA && ball.velocity.x > 0) ball.velocity.x = -ball.velocity.x;
  } else {
    if (ball.position.x < x + RADIO_BOLA && ball.velocity.x < 0) ball.velocity.x = -ball.velocity.x;
  }
}

}  // namespace dolomite
