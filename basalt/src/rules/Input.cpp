/*
 * Turns each input event into the flags that Game and Camera read. Key presses set the aiming,
 * camera and shot flags, and key releases clear the ones that are held. While a drag is on, mouse
 * motion becomes zoom and yaw flags. Only QUIT, Q and F4 make the function return true.
 */
#include "Input.h"

#include <cstdlib>

#include "Camera.h"
#include "Game.h"
#include "GameSettings.h"

namespace basalt {

bool gameInput(const InputEvent& e, Game& game, Camera& camera, LightState& light) {
  switch (e.type) {
    case InputEvent::QUIT:
      return true;
    case InputEvent::KEY_DOWN:
      switch (e.key) {
        case KEY_ESCAPE:
        case KEY_M:
          game.backToMenu = true;
          break;
        case KEY_SPACE:
          // Only ever raised here; no release clears it, so it stays set until the game lowers it.
          game.shotInFlight = true;
          break;
        case KEY_C:
          // C starts a drag just as button 3 does, but only a button-3 release ends it.
          game.cameraDrag = true;
          break;
        case KEY_I:
          camera.up = true;
          break;
        case KEY_K:
          camera.down = true;
          break;
        case KEY_P:
          game.paused = !game.paused;
          break;
        case KEY_Q:
        case KEY_F4:
          return true;
        case KEY_Z:
          // Moves the light to a random point with each coordinate in 0..19; each of the three
          // setPositionComponent calls stamps a move.
          for (int n = 0; n < 3; ++n)
            light.setPositionComponent(n, static_cast<float>(std::rand() % 20));
          break;
        case KEY_RIGHT:
          game.aimRight = true;
          break;
        case KEY_LEFT:
          game.aimLeft = true;
          break;
        case KEY_UP:
          game.aimUp = true;
          break;
        case KEY_DOWN:
          game.aimDown = true;
          break;
      }
      // An unbound key also ends here and changes nothing.
      return false;
    case InputEvent::KEY_UP:
      switch (e.key) {
        case KEY_I:
          camera.up = false;
          break;
        case KEY_K:
          camera.down = false;
          break;
        case KEY_RIGHT:
          game.aimRight = false;
          break;
        case KEY_LEFT:
          game.aimLeft = false;
          break;
        case KEY_UP:
          game.aimUp = false;
          break;
        case KEY_DOWN:
          game.aimDown = false;
          break;
      }
      return false;
    case InputEvent::MOUSE_DOWN:
      if (e.button == 3) game.cameraDrag = true;
      return false;
    case InputEvent::MOUSE_UP:
      if (e.button == 3) {
        game.cameraDrag = false;
        camera.clearFlags();
      }
      return false;
    case InputEvent::MOUSE_MOTION:
      if (game.cameraDrag) {
        // Every motion sets all four flags again from the signs of its deltas, so a motion with
        // yrel 0 clears both zoom flags.
        camera.zoomIn = e.yrel < 0;
        camera.zoomOut = e.yrel > 0;
        camera.yawLeft = e.xrel < 0;
        camera.yawRight = e.xrel > 0;
      }
      return false;
    case InputEvent::OTHER:
      return false;
  }
  return false;
}

}  // namespace basalt
