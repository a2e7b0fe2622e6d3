#include "DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace display {

void preferWindowSystem() { setenv("SDL_VIDEODRIVER", "x11", 0); }

std::string noWindowMessage(const char* edition, const char* sdlError, const char* displayVar) {
  std::string line = std::string(edition) + ": cannot open a window: ";
  const bool known = sdlError && *sdlError;
  line += known ? sdlError : "unknown error";
  if (!displayVar || !*displayVar) {
    line += " (DISPLAY is not set: start the game from a desktop session)";
  } else if (!known || std::strcmp(sdlError, "No available video device") == 0) {
    // SDL says this when its X11 driver could not reach the server; other
    // errors (no OpenGL visual, say) come from a server that did answer.
    line += std::string(" (no X server answers at DISPLAY=") + displayVar + ")";
  }
  return line;
}

void reportNoWindow(const char* edition, std::FILE* to) {
  const std::string line = noWindowMessage(edition, SDL_GetError(), std::getenv("DISPLAY"));
  std::fprintf(to, "%s\n", line.c_str());
  std::fflush(to);
}

}  // namespace display
