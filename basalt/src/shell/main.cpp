// Edition basalt: a three-dimensional bubble game in a box of 8 x 8 cells, 6
// layers deep, with a menu of render and light settings. --mute starts it
// without sound.
#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "Application.h"
#include "Comforts.h"
#include "CommandLine.h"
#include "FrameTimer.h"
#include "HeapTuning.h"
#include "Player.h"
#include "Settings.h"
#include "Window.h"

using namespace basalt;

namespace {

// Game time: SDL's milliseconds, standing still while the key help shows.
const comforts::Comforts* gameClock = nullptr;
unsigned gameTicks() { return gameClock->ticks(); }

}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const options::CommandLine commandLine = options::read("basalt", argc, argv);
  if (!commandLine.play) return commandLine.status;
  const bool mute = commandLine.mute;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  Window window(::settings::Settings::loadDefault(), mute);
  if (!window.open()) return 1;
  {
    Application app(window.comforts(), window.player());
    gameClock = &window.comforts();
    FrameTimer& timer = FrameTimer::instance();
    timer.setClock(&gameTicks);
    timer.start();
    bool quit = false, first = true;
    while (!quit) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        // F1, F2, F3, F11 and Home first; the rest with mouse positions in
        // the game's own 640 x 480.
        if (window.comforts().filterEvent(e)) continue;
        if (app.handleEvent(e)) quit = true;
      }
      if (quit) break;
      timer.tick();
      app.frame(timer.frameMs());
      window.present();
      if (first) {
        // The first frame is on screen before the audio device is opened.
        window.openSound();
        first = false;
      }
      const int elapsed = timer.elapsed();
      if (elapsed < 16) SDL_Delay(16 - elapsed);
    }
  }
  window.close();
  return 0;
}
