// Edition basalt: a three-dimensional bubble game in a box of 8 x 8 cells, 6
// layers deep, with a menu of render and light settings.
#include <SDL.h>

#include <cstdlib>
#include <ctime>

#include "Application.h"
#include "FrameTimer.h"
#include "HeapTuning.h"

using namespace basalt;

namespace {

unsigned sdlTicks() { return SDL_GetTicks(); }

}  // namespace

int main(int, char**) {
  heap::keepFreedMemory();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (!startVideo()) {
    SDL_Quit();
    return 1;
  }
  Application app;
  FrameTimer& timer = FrameTimer::instance();
  timer.setClock(&sdlTicks);
  timer.start();
  bool quit = false;
  while (!quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (app.handleEvent(e)) quit = true;
    if (quit) break;
    timer.tick();
    app.frame(timer.frameMs());
    SDL_GL_SwapBuffers();
    const int elapsed = timer.elapsed();
    if (elapsed < 16) SDL_Delay(16 - elapsed);
  }
  SDL_Quit();
  return 0;
}
