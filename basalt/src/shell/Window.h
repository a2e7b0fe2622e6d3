// The program's window and what comes with it in every edition of the
// family: the player's settings file, the keys no game binds (F1 key help,
// F2 sound, F3 colour marks, F11 full screen, Home camera) and the sound
// player.
#pragma once

#include <memory>

#include "Settings.h"

namespace comforts {
class Comforts;
}
namespace sound {
class Player;
}

namespace basalt {

class Window {
 public:
  static constexpr int kWidth = 640, kHeight = 480;

  // `prefs`: the player's settings (sound, marks, full screen); `mute`: this
  // run starts without sound.
  Window(::settings::Settings prefs, bool mute);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // SDL with video, the 640 x 480 OpenGL window "Glintara 3D" (or full
  // screen, the picture scaled), the fixed OpenGL state. False on any
  // failure, said in one line on standard error (SDL is closed again).
  bool open();
  // The audio device: after the first frame is on screen, which need not
  // wait the tens of milliseconds it takes to open.
  void openSound();
  // Shows the frame drawn: the colour marks, the key help (F1), the picture
  // scaled when the window is not 640 x 480.
  void present();
  // The sound, the window and SDL.
  void close();

  comforts::Comforts& comforts() { return *comforts_; }
  sound::Player& player() { return *player_; }

 private:
  // Declared first: the others keep a reference to it.
  ::settings::Settings prefs_;
  std::unique_ptr<sound::Player> player_;
  std::unique_ptr<comforts::Comforts> comforts_;
  bool open_ = false;
};

}  // namespace basalt
