// Everything written in the 640 x 480 overlay with FTGL from
// "Data/BeyondControl.ttf": the head-up display over the game and the menu's
// three screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Figure.h"
#include "Texts.h"

class FTFont;

namespace basalt {

class Menu;
class Settings;

extern const char* const kFontFile;

// Orthographic 640 x 480 with depth test, lighting and blending off.
void beginOverlay();
void endOverlay();

class Hud : public Figure {
 public:
  Hud();
  ~Hud() override;
  void build() override;
  // Makes the list again when a value changed, then calls it.
  void update(int level, int score, bool paused, bool won, bool lost);
  int builds() const { return builds_; }

 private:
  std::unique_ptr<FTFont> font_;
  HudState state_;
  int builds_ = 0;
};

class MenuView {
 public:
  MenuView();
  ~MenuView();
  void draw(const Menu& menu, const Settings& settings);

 private:
  // Writes a text at once (not into a list), with the one font kept for it.
  void directText(const Text& t);

  unsigned lists_ = 0;  // kMenuLists names from here
  int background_ = -1;
  std::unique_ptr<FTFont> font_;
};

}  // namespace basalt
