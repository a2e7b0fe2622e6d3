/*
 * Turns a ball back only while it heads towards the wall, so one still past the wall after turning
 * is not turned again.
 */
#include "Suelo.h"

#include "Bola.h"

namespace dolomite {

bool Pared::rebound(Bola& ball) const {
  const bool vuelve = x > 0 ? ball.position.x > x - RADIO_BOLA && ball.velocity.x > 0
                            : ball.position.x < x + RADIO_BOLA && ball.velocity.x < 0;
  if (vuelve) ball.velocity.x = -ball.velocity.x;
  return vuelve;
}

}  // namespace dolomite
