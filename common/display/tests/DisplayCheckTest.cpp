/*
 * Checks that display::noWindowMessage builds the right line for each mix of SDL error and
 * DISPLAY, and that preferWindowSystem sets SDL_VIDEODRIVER to x11 only when the player has not
 * set it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DisplayCheck.h"

namespace {

TEST(DisplayCheckTest, MessageNamesTheEditionTheCauseAndTheDisplay) {
  struct Case {
    const char* error;
    const char* display;
    const char* expected;
  };
  // An empty error reads as "unknown error", and an empty DISPLAY counts as unset. The X server
  // hint appears only for "No available video device" with DISPLAY set, and other errors get no
  // hint.
  const Case cases[] = {
      {"No available video device", ":9",
       "basalt: cannot open a window: No available video device (no X server answers at DISPLAY=:9)"},
      {"No available video device", nullptr,
       "basalt: cannot open a window: No available video device (DISPLAY is not set: start the "
       "game from a desktop session)"},
      {"", "", "basalt: cannot open a window: unknown error (DISPLAY is not set: start the game "
               "from a desktop session)"},
      {"Couldn't find matching GLX visual", ":0",
       "basalt: cannot open a window: Couldn't find matching GLX visual"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(display::noWindowMessage("basalt", c.error, c.display), c.expected);
}

// Changes the process environment and unsets the variable before checking the default.
TEST(DisplayCheckTest, APlayersOwnVideoDriverIsKept) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  display::preferWindowSystem();
  EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "dummy");
  unsetenv("SDL_VIDEODRIVER");
  display::preferWindowSystem();
  EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "x11");
}

}  // namespace
