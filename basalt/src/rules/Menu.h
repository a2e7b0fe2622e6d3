// The menu's logic: three screens (main, settings, lighting), the selected
// item, the lighting screen's sub-modes and the one-shot start and continue
// requests the application takes.
#pragma once

#include "GameEvents.h"
#include "Input.h"

namespace basalt {

class Settings;

class Menu {
 public:
  enum Screen { MAIN = 0, SETTINGS = 1, LIGHTING = 2 };
  enum SubMode { NONE = 0, COLOUR = 1, POSITION = 2 };

  explicit Menu(Settings& settings) : settings_(settings) {}

  // True when the program must end.
  bool handle(const InputEvent& e);

  int screen() const { return screen_; }
  int selected() const { return selected_; }
  int subMode() const { return subMode_; }
  // Items UP and DOWN wrap within on the current screen.
  int itemCount() const;

  // Each returns the request once and clears it.
  bool takeStart();
  bool takeContinue();

  // What the keys did since the last call (moves, choices, changed values,
  // screens left), in order; the list is emptied.
  GameEvents takeEvents();

 private:
  // Each says whether the key did anything.
  bool activate();
  bool change(int direction);

  Settings& settings_;
  int screen_ = MAIN;
  int selected_ = 0;
  int subMode_ = NONE;
  bool start_ = false, continue_ = false;
  GameEvents events_;
};

}  // namespace basalt
