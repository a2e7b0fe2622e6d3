// What happened in play and in the menu, noted by the rules in the order it
// happened, for whoever voices it (the sound beside the scene). The rules
// only note; they never play anything.
#pragma once

#include <vector>

namespace basalt {

struct GameEvent {
  enum Type {
    SHOT,           // the ball leaves the launcher
    REBOUND,        // the shot turns back at a side wall
    STICK,          // the shot comes to rest on the board or under the ceiling
    BURST,          // `balls` balls of one colour burst (the shot among them when it falls too)
    FALL,           // `balls` balls left hanging drop
    STAGE_CLEARED,  // stage 1 is empty: stage 2 comes
    WON,            // stage 2 is empty: the fireworks
    LOST,           // a ball attached below the sixth layer
    MENU_MOVE,      // the selection moved
    MENU_CHOOSE,    // an item was activated
    MENU_CHANGE,    // a value was changed (Left/Right)
    MENU_BACK,      // back a screen (BackSpace)
  };
  Type type;
  int balls = 1;

  bool operator==(const GameEvent& o) const { return type == o.type && balls == o.balls; }
};

using GameEvents = std::vector<GameEvent>;

}  // namespace basalt
