#include "Application.h"

#include <cstdio>

#include "DisplayCheck.h"
#include "Settings.h"

namespace basalt {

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

bool startVideo() {
  display::preferWindowSystem();
  // The game has no sound, joystick or CD: asking for them would fail on
  // machines without such devices.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0 ||
      !SDL_SetVideoMode(640, 480, 32, SDL_HWSURFACE | SDL_OPENGL)) {
    display::reportNoWindow("basalt");
    return false;
  }
  SDL_EnableUNICODE(1);
  if (const unsigned error = setUpOpenGL()) {
    std::fprintf(stderr, "basalt: OpenGL could not be set up (error 0x%x)\n", error);
    return false;
  }
  SDL_WM_SetCaption("Glintara 3D", nullptr);
  return true;
}

Application::Application()
    : game_(std::make_unique<Game>()),
      menu_(Settings::instance()),
      scene_(std::make_unique<SceneView>()),
      menuView_(std::make_unique<MenuView>()) {}

void Application::newGame() { game_ = std::make_unique<Game>(); }

void Application::setMode(int mode) { mode_ = mode; }

bool Application::handleEvent(const SDL_Event& e) {
  const InputEvent in = translate(e);
  return mode_ == 0 ? kMenuScreen.event(*this, in) : kGameScreen.event(*this, in);
}

void Application::frame(int frameMs) {
  if (mode_ == 0)
    kMenuScreen.paint(*this, frameMs);
  else
    kGameScreen.paint(*this, frameMs);
}

}  // namespace basalt
