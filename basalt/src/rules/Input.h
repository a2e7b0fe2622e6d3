// Input as the rules see it: SDL's events reduced to what the bindings
// read. Key codes are SDL 1.2's key symbols.
#pragma once

namespace basalt {

enum Key {
  KEY_BACKSPACE = 8,
  KEY_RETURN = 13,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_C = 99,
  KEY_I = 105,
  KEY_K = 107,
  KEY_M = 109,
  KEY_P = 112,
  KEY_Q = 113,
  KEY_Z = 122,
  KEY_UP = 273,
  KEY_DOWN = 274,
  KEY_RIGHT = 275,
  KEY_LEFT = 276,
  KEY_F4 = 285,
};

enum Modifier {
  MOD_LALT = 0x100,
  MOD_RALT = 0x200,
  // Lock keys: Num Lock, Caps Lock, Mode.
  MOD_LOCKS = 0x1000 | 0x2000 | 0x4000,
};

struct InputEvent {
  enum Type { KEY_DOWN, KEY_UP, MOUSE_DOWN, MOUSE_UP, MOUSE_MOTION, QUIT, OTHER };
  Type type = OTHER;
  int key = 0;
  int mod = 0;
  int button = 0;
  int xrel = 0, yrel = 0;
};

class Game;
class Camera;
struct LightState;

// The game's bindings; true when the program must end.
bool gameInput(const InputEvent& e, Game& game, Camera& camera, LightState& light);

}  // namespace basalt
