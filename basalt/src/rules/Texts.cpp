/*
 * Builds every text the overlay writes. The menu's fixed texts are numbered lists: a title and its
 * items at 0, 6 and 13, then six arrow markers at 18..23, one per row. The menu's screen,
 * selection and sub-mode choose which lists and which marker are drawn. Settings values are
 * produced fresh on each call. The head-up display is chosen by priority, and HudState keeps the
 * last five values so the caller rebuilds it only when one changes.
 */
#include "Texts.h"

#include <cstdio>

#include "Menu.h"
#include "GameSettings.h"

namespace basalt {

namespace {

// Baselines of the six item rows, top to bottom, 60 apart; the markers and the sub-mode values
// reuse them.
const float kRows[6] = {320, 260, 200, 140, 80, 20};

std::string twoDecimals(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

const char* onOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

Text menuListText(int n) {
  static const char* const kMain[] = {"Start", "Continue Game", "Settings", "Details"};
  static const char* const kSettings[] = {"Frequency", "Wireframe", "Flat", "Textures", "Lighting"};
  static const char* const kLighting[] = {"State", "Color", "Position"};
  if (n == 0) return {"Glintara 3D", 46, 10, 410};
  if (n >= 1 && n <= 4) return {kMain[n - 1], 40, 80, kRows[n - 1]};
  if (n == 6) return {"Settings", 60, 40, 410};
  if (n >= 7 && n <= 11) return {kSettings[n - 7], 40, 80, kRows[n - 7]};
  if (n == 13) return {"Lighting", 60, 40, 410};
  if (n >= 14 && n <= 16) return {kLighting[n - 14], 40, 80, kRows[n - 14]};
  // List 18 + k puts the marker on row k.
  if (n >= 18 && n <= 23) return {"->", 40, 40, kRows[n - 18]};
  // Unused numbers get empty text at the origin.
  return {"", 40, 0, 0};
}

std::vector<int> menuScreenLists(int screen) {
  switch (screen) {
    case Menu::MAIN:
      return {0, 1, 2, 3, 4};
    case Menu::SETTINGS:
      return {6, 7, 8, 9, 10, 11};
    default:
      return {13, 14, 15, 16};
  }
}

int menuMarkerList(const Menu& menu) {
  if (menu.screen() == Menu::LIGHTING && menu.subMode() != Menu::NONE)
    return 21 + menu.selected();
  return 18 + menu.selected();
}

std::vector<Text> menuValueTexts(const Menu& menu, const Settings& s) {
  std::vector<Text> t;
  if (menu.screen() == Menu::SETTINGS) {
    // Shows 1 / frequency; for example, frequency 5 shows 0.20.
    t.push_back({twoDecimals(1 / s.frequency), 40, 430, 320});
    t.push_back({"Hz", 40, 564, 320});
    t.push_back({onOff(s.wireframe), 40, 430, 260});
    t.push_back({onOff(s.flat), 40, 430, 200});
    t.push_back({onOff(s.textures), 40, 430, 140});
  } else if (menu.screen() == Menu::LIGHTING) {
    t.push_back({onOff(s.light.enabled), 40, 430, 320});
    if (menu.subMode() != Menu::NONE) {
      const bool colour = menu.subMode() == Menu::COLOUR;
      const char* const letters = colour ? "RGB" : "XYZ";
      const float* values = colour ? s.light.colour : s.light.position;
      for (int n = 0; n < 3; ++n) {
        // Component lines go on rows 3..5, below State, Color and Position.
        t.push_back({std::string(1, letters[n]), 40, 180, kRows[3 + n]});
        t.push_back({twoDecimals(values[n]), 40, 430, kRows[3 + n]});
      }
    }
  }
  return t;
}

std::vector<Text> hudTexts(int level, int score, bool paused, bool won, bool lost) {
  // Pause takes priority over a win or a loss, and a win over a loss.
  if (paused) return {{"Pause", 40, 220, 220}};
  if (won) return {{"YOU WIN!", 40, 200, 220}};
  if (lost) return {{"GAME OVER", 40, 180, 220}};
  return {{"Score: " + std::to_string(score), 35, 10, 15, true},
          {"Level: " + std::to_string(level), 35, 420, 15, true}};
}

bool HudState::update(int level, int score, bool paused, bool won, bool lost) {
  // The first call always reports a change, because nothing has been built yet.
  if (built_ && level == level_ && score == score_ && paused == paused_ && won == won_ &&
      lost == lost_)
    return false;
  built_ = true;
  level_ = level;
  score_ = score;
  paused_ = paused;
  won_ = won;
  lost_ = lost;
  return true;
}

}  // namespace basalt
