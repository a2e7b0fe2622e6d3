// The program's switches, the camera and the clock of simulated time, with
// the key and mouse bindings that change them. Plain state: the shell feeds
// events in, the scene reads it.
#pragma once

#include "Dibujable.h"

namespace dolomite {

class Level;

struct Ajustes {
  bool running = true;
  float simulationSpeed = 1.0f;  // 0 to 10: simulated milliseconds per real one
  bool texturesOn = true;
  bool wireframeOn = false;
  bool flatShading = true;
  int lightColourIndex = 0;  // 0 white, 1 yellow, 2 light blue
  float lightPosition[4] = {0, 0, 3, 1};
  bool helpShown = false;
  bool pausedFlag = false;
};

// Light 0's colour for each lightColourIndex.
extern const float COLORES_LUZ[3][3];

// What a key asks of the shell beyond the switches.
enum class Pedido { NADA, ELEGIR_NIVEL };

// The key bindings: 1-4, w/a/s/d, h, l, p, q, keypad + and -. The arrow
// keys belong to the arrow (the level's handleEvent).
Pedido handleKey(int key, Ajustes& ajustes, Level& level);

// A new level starts in play: a pause in force is lifted with it.
void nuevoNivel(Ajustes& ajustes);

// The camera: the eye at (b / 10, a / -10, z) looking at the origin.
// Dragging with the right button changes a and b; the wheel, while the
// right button is held, moves z by cos(b degrees).
struct CameraState {
  float z = 6, a = 0, b = 0;
  int lastX = 0, lastY = 0;
  bool drag = false;

  void handleEvent(const Evento& e);
  Vector3 eye() const { return {b / 10, a / -10, z}; }
  // The eye back where the game starts it; a drag under way goes on from there.
  void inicio();
};

// Turns real milliseconds into whole simulated ones. The fraction a
// truncation leaves is carried to the next frame, so a slow speed on a fast
// machine still moves.
class RelojSimulado {
 public:
  int simulated(int realMs, float speed);

 private:
  double carry_ = 0;
};

}  // namespace dolomite
