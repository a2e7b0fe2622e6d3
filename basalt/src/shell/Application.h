// The program's two modes, menu and game, each a screen of its own file
// (MenuScreen.cpp, GameScreen.cpp) with the same small table of functions.
#pragma once

#include <SDL.h>

#include <memory>

#include "Game.h"
#include "GameSound.h"
#include "Input.h"
#include "Menu.h"
#include "Overlay.h"
#include "SceneView.h"

namespace comforts {
class Comforts;
}
namespace sound {
class Sink;
}

namespace basalt {

class Application;

struct Screen {
  // One SDL event, reduced; true when the program must end.
  bool (*event)(Application& app, const InputEvent& e);
  // One frame: step and draw (only draw while the key help shows).
  void (*paint)(Application& app, int frameMs);
};

extern const Screen kMenuScreen;
extern const Screen kGameScreen;

class Application {
 public:
  // Needs the OpenGL context: loads every picture, model and font.
  // `comforts`: the window's key help and colour marks; `sink`: where the
  // game's sounds go.
  Application(comforts::Comforts& comforts, sound::Sink& sink);

  // An event the family's keys left to the game (mouse positions in the
  // game's own 640 x 480).
  bool handleEvent(const SDL_Event& e);
  // One frame: the current screen's step and drawing, then its sounds.
  void frame(int frameMs);

  // Mode 0 menu, 1 game.
  int mode() const { return mode_; }
  void setMode(int mode);
  Game& game() { return *game_; }
  // A fresh game on stage 1 with score 0; the previous one is freed.
  void newGame();
  Menu& menu() { return menu_; }
  SceneView& scene() { return *scene_; }
  MenuView& menuView() { return *menuView_; }
  comforts::Comforts& comforts() { return comforts_; }
  // True while the key help shows: game time stands still, nothing steps.
  bool still() const;

 private:
  comforts::Comforts& comforts_;
  GameSound sound_;
  std::unique_ptr<Game> game_;
  Menu menu_;
  std::unique_ptr<SceneView> scene_;
  std::unique_ptr<MenuView> menuView_;
  int mode_ = 0;
};

// SDL's event as the bindings read it.
InputEvent translate(const SDL_Event& e);

}  // namespace basalt
