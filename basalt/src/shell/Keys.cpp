/*
 * Defines the single key table that describes basalt's menu, settings, lighting and game keys, one
 * group per screen.
 */
#include "Keys.h"

namespace basalt {

// The table is a function-local static, so it is built on its first call and the returned
// reference stays valid for the rest of the program. The first field names the language, the
// second is the one-paragraph goal of the game, and then come the screen groups in menu, Settings,
// Lighting, Game order, each a list of key and action pairs.
const comforts::KeyTable& keyTable() {
  // The menu's own words for its items; the game's texts are English, so
  // one text serves the overlay and the README alike.
  static const comforts::KeyTable table{
      comforts::Language::English,
      "Burst every ball of stage 1 and then of stage 2 for the fireworks (a shot that touches its own "
      "colour bursts the whole group); a ball that attaches below the sixth layer loses the game.",
      {{"Menu",
        {{"Up/Down", "choose an item"},
         {"Return",
          "starts a new game (\"Start\"), resumes the one left (\"Continue Game\") or opens \"Settings\""},
         {"Escape or Q", "quits, on any menu screen (Alt+F4 too)"}}},
       {"Settings",
        {{"Up/Down", "choose an item"},
         {"Return", "turns Wireframe, Flat or Textures on and off, or opens Lighting"},
         {"Left/Right", "change the Frequency: Left makes the game faster, Right slower"},
         {"BackSpace", "back to the menu"}}},
       {"Lighting",
        {{"Up/Down", "choose an item"},
         {"Return", "turns the light on and off (State), or edits its Color (R, G, B) or its Position "
                    "(X, Y, Z) until Return again"},
         {"Left/Right", "change the component being edited"},
         {"BackSpace", "back to Settings"}}},
       {"Game",
        {{"Left/Right", "tilt the aim along x"},
         {"Up/Down", "tilt the aim along z"},
         {"Space", "fires"},
         {"P", "pause"},
         {"Escape or M", "back to the menu (\"Continue Game\" resumes)"},
         {"right-drag", "turns and zooms the camera"},
         {"C, then mouse moves", "turn and zoom the camera too (a right-click ends it)"},
         {"I/K", "raise and lower the camera"},
         {"Z", "throws the light somewhere new"},
         {"Q or F4", "quits"}}}}};
  // Every caller receives this same object, so comparisons against it, such as the README test,
  // see one table.
  return table;
}

}  // namespace basalt
