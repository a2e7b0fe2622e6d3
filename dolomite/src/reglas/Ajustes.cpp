/*
 * Maps keys onto the switches of Ajustes, mouse events onto the camera, and real frame time onto
 * simulated time. The 'p' key also writes the level's state from the pause flag, and 'l' only asks
 * the caller to choose a level.
 */
#include "Ajustes.h"

#include <cmath>

#include "Level.h"

namespace dolomite {

// Indexed by lightColourIndex, which handleKey keeps in 0..2 by counting modulo 3.
const float COLORES_LUZ[3][3] = {{1, 1, 1}, {1, 1, 0}, {0.5f, 0.8f, 1}};

namespace {

// Steps of 0.2 add up to tenths exactly, not to float's nearest sums: five
// steps down from 1 give 0, not 3e-08.
float enDecimas(float v) { return std::round(v * 10) / 10; }

}  // namespace

Pedido handleKey(int key, Ajustes& a, Level& level) {
  switch (key) {
    case '1': a.texturesOn = !a.texturesOn; break;
    case '2': a.wireframeOn = !a.wireframeOn; break;
    case '3': a.flatShading = !a.flatShading; break;
    case '4': a.lightColourIndex = (a.lightColourIndex + 1) % 3; break;
    case 'w': a.lightPosition[1] += 1; break;
    case 's': a.lightPosition[1] -= 1; break;
    case 'a': a.lightPosition[0] -= 1; break;
    case 'd': a.lightPosition[0] += 1; break;
    case 'h': a.helpShown = !a.helpShown; break;
    case 'l': return Pedido::ELEGIR_NIVEL;
    case 'p':
      a.pausedFlag = !a.pausedFlag;
      level.state = a.pausedFlag ? Level::PAUSED : Level::PLAYING;
      break;
    case 'q': a.running = false; break;
    case tecla::KP_MAS:
      // Capped at 10: from 9.8 one step gives 10, and the next would give 10.2, which is cut back.
      a.simulationSpeed = enDecimas(a.simulationSpeed + 0.2f);
      if (a.simulationSpeed > 10) a.simulationSpeed = 10;
      break;
    case tecla::KP_MENOS:
      a.simulationSpeed = enDecimas(a.simulationSpeed - 0.2f);
      // At 0 the clock gives no simulated milliseconds, so nothing moves.
      if (a.simulationSpeed <= 0) a.simulationSpeed = 0;
      break;
  }
  return Pedido::NADA;
}

void nuevoNivel(Ajustes& a) { a.pausedFlag = false; }

void CameraState::handleEvent(const Evento& e) {
  switch (e.tipo) {
    case Evento::BOTON_ABAJO:
      if (e.boton == 3) {
        drag = true;
        lastX = e.x;
        lastY = e.y;
      }
      break;
    case Evento::BOTON_ARRIBA:
      if (e.boton == 3) drag = false;
      // The wheel moves z only while the right button is held.
      if (e.boton == 4 && drag) z -= std::cos(b * 3.1415927f / 180);
      if (e.boton == 5 && drag) z += std::cos(b * 3.1415927f / 180);
      break;
    case Evento::MOVIMIENTO:
      if (drag) {
        // Vertical motion changes a and horizontal motion changes b, one unit per pixel since the
        // last event.
        a += float(e.y - lastY);
        b += float(e.x - lastX);
        lastX = e.x;
        lastY = e.y;
      }
      break;
    default: break;
  }
}

void CameraState::inicio() {
  // A default-constructed camera supplies the start values.
  const CameraState start;
  z = start.z;
  a = start.a;
  b = start.b;
}

int RelojSimulado::simulated(int realMs, float speed) {
  // Example: 16 ms at speed 0.1 gives 1.6, returning 1 and keeping 0.6; the next frame reaches
  // 2.2, returning 2 and keeping 0.2.
  carry_ += double(realMs) * double(speed);
  const double whole = std::floor(carry_);
  carry_ -= whole;
  return int(whole);
}

}  // namespace dolomite
