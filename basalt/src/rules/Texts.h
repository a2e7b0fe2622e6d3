// What the overlay writes: the menu's fixed texts (compiled once into 24
// lists), the values of the settings screens, and the head-up display.
// Positions are in the 640 x 480 overlay, origin at the lower left.
#pragma once

#include <string>
#include <vector>

namespace basalt {

class Menu;
class Settings;

struct Text {
  std::string text;
  int size = 40;
  float x = 0, y = 0;
  bool white = false;  // else black
};

constexpr int kMenuLists = 24;
// The fixed text of menu list n (empty text for the unused 5, 12 and 17).
Text menuListText(int n);
// The lists screen s draws, title first.
std::vector<int> menuScreenLists(int screen);
// The marker list drawn on the menu's current screen, or -1.
int menuMarkerList(const Menu& menu);
// The settings values written over the current screen.
std::vector<Text> menuValueTexts(const Menu& menu, const Settings& settings);

// Exactly one of: "Pause", "YOU WIN!", "GAME OVER", or the score and level.
std::vector<Text> hudTexts(int level, int score, bool paused, bool won, bool lost);

// The five values the head-up display shows; update says whether they
// changed (and the display list must be made again).
class HudState {
 public:
  bool update(int level, int score, bool paused, bool won, bool lost);
  std::vector<Text> texts() const { return hudTexts(level_, score_, paused_, won_, lost_); }

 private:
  bool built_ = false;
  int level_ = 1, score_ = 0;
  bool paused_ = false, won_ = false, lost_ = false;
};

}  // namespace basalt
