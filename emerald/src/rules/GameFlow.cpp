/*
 * Runs the game's state machine. Keys and mouse events change the state, the camera and the
 * board's steering. update advances the board only while Playing and ages overlay animations
 * except on the options screen. It leaves the waiting states once every animation has finished. As
 * the board's listener, it notes happenings, hands burst and fall bubbles to the effects, and
 * triggers the scene's emitters when they are set.
 */
#include "GameFlow.h"

#include <cmath>
#include <cstdlib>

namespace emerald {

GameFlow::GameFlow(MessageFactory makeMessage, bool seedRandom)
    : board(this, seedRandom), options(settings), makeMessage_(std::move(makeMessage)) {}

void GameFlow::addMessage(Message m) {
  // With no factory a plain TimedMessage is queued, so the states that wait for a message still
  // wait.
  if (makeMessage_)
    animations.push_back(makeMessage_(m));
  else
    animations.push_back(std::make_unique<TimedMessage>(m));
}

void GameFlow::setState(int s) {
  state = s;
  // The queued Won or Lost message is what update waits on before moving to the next level or back
  // to the title.
  if (s == LevelWon) addMessage(Message::Won);
  if (s == Lost) addMessage(Message::Lost);
}

void GameFlow::keyDown(Key key, int digit) {
  switch (key) {
    case Key::Space:
      if (state == Playing) board.fire();
      break;
    case Key::Digit:
      if (state == Playing && digit >= 1 && digit <= 7) board.setLoadedColour(digit);
      break;
    case Key::O:
      happenings.note(Happening::MenuChoose);
      // O toggles the options screen. Closing it restores the state saved on opening, applies the
      // settings and flags the GL state for the shell.
      if (state == Options) {
        state = savedState;
        options.apply(settings);
        glStateChanged = true;
      } else {
        savedState = state;
        state = Options;
      }
      break;
    case Key::P:
      if (state == Playing)
        state = Paused;
      else if (state == Paused)
        state = Playing;
      break;
    case Key::Q:
      running = false;
      break;
    case Key::S:
      if (state == Welcome) {
        happenings.note(Happening::MenuChoose);
        state = GetReady;
        addMessage(Message::GetReady);
      }
      break;
    case Key::Right:
    case Key::Left:
      // Steering changes in every state, and keyUp undoes it with the opposite sign: Right down
      // adds 1 and Right up subtracts 1, so a press and release cancel out.
      board.steer(key == Key::Right ? 1 : -1);
      if (state == Options) {
        const int before = options.chosenIndex();
        options.handleKey(key);
        if (options.chosenIndex() != before) happenings.note(Happening::MenuChoose);
      }
      break;
    case Key::Up:
    case Key::Down:
      if (state == Options) {
        options.handleKey(key);
        happenings.note(Happening::MenuMove);
      }
      break;
    default:
      break;
  }
}

void GameFlow::keyUp(Key key) {
  if (key == Key::Right) board.steer(-1);
  if (key == Key::Left) board.steer(1);
}

void GameFlow::mouseMotion(int xrel, int yrel) {
  if (!rightDrag || state == Options || state == Welcome || state == GetReady) return;
  // Dragging 30 pixels turns the camera 10 degrees. fmod keeps each angle within (-360, 360).
  cameraYaw = std::fmod(cameraYaw + xrel / 3.0f, 360.0f);
  cameraPitch = std::fmod(cameraPitch + yrel / 3.0f, 360.0f);
}

void GameFlow::mouseDown(int button) {
  if (button == ButtonRight) rightDrag = true;
  // Each wheel notch moves the zoom by 1, held within -20..10.
  if (button == WheelDown && cameraZoom < 10) cameraZoom += 1;
  if (button == WheelUp && cameraZoom > -20) cameraZoom -= 1;
}

void GameFlow::mouseUp(int button) {
  if (button == ButtonRight) rightDrag = false;
}

void GameFlow::update(float frameMs, bool leftHeld, bool rightHeld) {
  // The board and the animations run on game-speed time, while the options slider gets the real
  // frame time.
  const float dt = scaled(frameMs);
  if (state == Playing) board.update(dt);
  if (state != Options) {
    for (auto it = animations.begin(); it != animations.end();) {
      (*it)->update(dt);
      if ((*it)->isFinished())
        it = animations.erase(it);
      else
        ++it;
    }
  }
  // These checks come after finished animations are erased, so a state moves on only once its
  // message is gone.
  if ((state == Lost || state == GameEnded) && animations.empty()) state = Welcome;
  if ((state == GetReady || state == LevelWon) && animations.empty())
    state = board.loadLevel() ? Playing : GameEnded;
  // setReady is called on every frame of play that has no overlay running.
  if (state == Playing && animations.empty()) board.setReady();
  if (state == Options) options.update(frameMs, leftHeld, rightHeld);
}

void GameFlow::burstStarted(std::vector<Bubble*> bubbles) {
  happenings.note(Happening::Burst, static_cast<int>(bubbles.size()));
  burstEffect.add(std::move(bubbles));
}

void GameFlow::fallStarted(std::vector<Bubble*> bubbles) {
  happenings.note(Happening::Fall, static_cast<int>(bubbles.size()));
  // Each drift angle is a raw rand() integer used as radians.
  fallEffect.start(std::move(bubbles), [] { return static_cast<float>(std::rand()); });
}

void GameFlow::fired() {
  happenings.note(Happening::Shot);
  if (muzzleEmitter) muzzleEmitter->emit(0, 0, 0);
}

void GameFlow::wallRebound(float x, float y, float dir) {
  happenings.note(Happening::Rebound);
  if (!sparkEmitter) return;
  sparkEmitter->setPosition(x, y, 0);
  sparkEmitter->emit(dir, 0, 0);
}

int frameDelay(float startMs, float nowMs) {
  // A frame that started at 100 and ends at 110 waits 6 ms; one that ends at 120 waits 0.
  const int wait = static_cast<int>(16 - (nowMs - startMs));
  return wait > 0 ? wait : 0;
}

}  // namespace emerald
