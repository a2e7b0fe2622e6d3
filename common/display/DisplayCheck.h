// Opening the game's window when there may be no X server to open it on.
#pragma once

#include <cstdio>
#include <string>

namespace display {

// Classic SDL, when no X server answers, falls back to text-terminal video
// drivers that cannot make an OpenGL window and paint junk over the terminal.
// Call before SDL_Init: keeps SDL on the X11 driver unless the player named a
// driver in SDL_VIDEODRIVER.
void preferWindowSystem();

// The one line that says why no window could be opened, for example
// "amber: cannot open a window: No available video device (no X server answers at DISPLAY=:9)".
// `displayVar` is the value of DISPLAY, or null when it is not set.
std::string noWindowMessage(const char* edition, const char* sdlError, const char* displayVar);

// Writes noWindowMessage for the current SDL error and DISPLAY to `to`
// (standard error by default). The caller then ends with status 1.
void reportNoWindow(const char* edition, std::FILE* to = stderr);

}  // namespace display
