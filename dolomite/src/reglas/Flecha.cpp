/*
 * Turns the arrow while a direction key is held, at a rate advance applies over simulated time,
 * and fires the loaded ball.
 */
#include "Flecha.h"

#include <algorithm>
#include <cmath>

#include "Bola.h"

namespace dolomite {

void Flecha::advance(int ms) {
  if (turning == HORARIO)
    angle += TURN_RATE * float(ms);
  else if (turning == ANTIHORARIO)
    angle -= TURN_RATE * float(ms);
  // Held at ±85 degrees; at 0.1 degrees per ms, turning from 0 to the limit takes 850 ms.
  angle = std::clamp(angle, -MAX_ANGLE, MAX_ANGLE);
}

void Flecha::handleEvent(const Evento& e) {
  if (e.tipo == Evento::TECLA_ABAJO) {
    switch (e.tecla) {
      case tecla::ARRIBA:
        if (loaded) {
          const float radians = angle * 3.1415927f / 180;
          loaded->velocity = {std::sin(radians) * SHOT_SPEED, std::cos(radians) * SHOT_SPEED, 0};
        }
        loaded.reset();
        break;
      case tecla::DERECHA: turning = HORARIO; break;
      case tecla::IZQUIERDA: turning = ANTIHORARIO; break;
    }
  } else if (e.tipo == Evento::TECLA_ARRIBA) {
    // A release stops only the turn in force, so letting go of left while right turns changes
    // nothing.
    if (e.tecla == tecla::DERECHA && turning == HORARIO) turning = QUIETO;
    if (e.tecla == tecla::IZQUIERDA && turning == ANTIHORARIO) turning = QUIETO;
  }
}

}  // namespace dolomite
