#include "Window.h"

#include <SDL.h>

#include <cstdio>

#include "Camera.h"
#include "Comforts.h"
#include "DisplayCheck.h"
#include "Keys.h"
#include "Player.h"
#include "SceneView.h"

namespace basalt {

Window::Window(::settings::Settings prefs, bool mute) : prefs_(std::move(prefs)) {
  sound::PlayerOptions options;
  options.edition = "basalt";
  options.settings = &prefs_;
  options.mute = mute;
  player_ = std::make_unique<sound::Player>(options);
}

Window::~Window() { close(); }

bool Window::open() {
  display::preferWindowSystem();
  // The game has no joystick or CD: asking for them would fail on machines
  // without such devices. The sound player starts its own audio.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) {
    display::reportNoWindow("basalt");
    SDL_Quit();
    return false;
  }
  comforts_ = std::make_unique<comforts::Comforts>("basalt", kWidth, kHeight, keyTable(), prefs_);
  if (!comforts_->openWindow(SDL_HWSURFACE | SDL_OPENGL)) {
    display::reportNoWindow("basalt");
    comforts_.reset();
    SDL_Quit();
    return false;
  }
  open_ = true;
  SDL_EnableUNICODE(1);
  if (const unsigned error = setUpOpenGL()) {
    std::fprintf(stderr, "basalt: OpenGL could not be set up (error 0x%x)\n", error);
    close();
    return false;
  }
  SDL_WM_SetCaption("Glintara 3D", nullptr);
  comforts_->onSound([this] { player_->toggle(); });
  // Home: the camera back where every game starts it.
  comforts_->onHome([] { Camera::instance().reset(); });
  return true;
}

void Window::openSound() { player_->open(); }

void Window::present() { comforts_->present(); }

void Window::close() {
  if (!open_) return;
  open_ = false;
  player_->close();
  comforts_.reset();
  SDL_Quit();
}

}  // namespace basalt
