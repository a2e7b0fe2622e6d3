/*
 * Ties the menu and game screens together and dispatches to one of them by mode. Each SDL event is
 * reduced to an InputEvent and handed to the current screen's event function. Each frame, the
 * current screen paints, and then the sound is told where the player is and hears the menu's and
 * the game's events.
 */
#include "Application.h"

#include "Comforts.h"
#include "GameSettings.h"

namespace basalt {

// Event types not listed here leave the InputEvent as default-constructed.
InputEvent translate(const SDL_Event& e) {
  InputEvent out;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? InputEvent::KEY_DOWN : InputEvent::KEY_UP;
      out.key = e.key.keysym.sym;
      out.mod = e.key.keysym.mod;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MOUSE_DOWN : InputEvent::MOUSE_UP;
      out.button = e.button.button;
      break;
    case SDL_MOUSEMOTION:
      out.type = InputEvent::MOUSE_MOTION;
      out.xrel = e.motion.xrel;
      out.yrel = e.motion.yrel;
      break;
    case SDL_QUIT:
      out.type = InputEvent::QUIT;
      break;
    default:
      break;
  }
  return out;
}

Application::Application(comforts::Comforts& comforts, sound::Sink& sink)
    : comforts_(comforts),
      sound_(sink),
      game_(std::make_unique<Game>()),
      menu_(Settings::instance()),
      scene_(std::make_unique<SceneView>()),
      menuView_(std::make_unique<MenuView>()) {}

// Assigning the new game destroys the previous one.
void Application::newGame() { game_ = std::make_unique<Game>(); }

void Application::setMode(int mode) { mode_ = mode; }

bool Application::handleEvent(const SDL_Event& e) {
  const InputEvent in = translate(e);
  // Mode 0 goes to the menu, and every other value goes to the game.
  return mode_ == 0 ? kMenuScreen.event(*this, in) : kGameScreen.event(*this, in);
}

bool Application::still() const { return comforts_.helpShown(); }

void Application::frame(int frameMs) {
  if (mode_ == 0)
    kMenuScreen.paint(*this, frameMs);
  else
    kGameScreen.paint(*this, frameMs);
  // hold runs before hear, as GameSound requires, so that pause and resume are settled before this
  // frame's sounds play.
  sound_.hold(mode_ == 1, game_->paused, still());
  sound_.hear(menu_.takeEvents());
  sound_.hear(game_->takeEvents());
}

}  // namespace basalt
