// The program: one window, the game's flow fed with SDL's events, and a frame
// every 16 ms drawn by the screen of the current state. The level editor is
// a second loop over the same window.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "Comforts.h"
#include "GameFlow.h"
#include "GameSounds.h"
#include "Graphics.h"
#include "Overlay.h"
#include "Player.h"
#include "Scene.h"
#include "Settings.h"

namespace emerald {

class Game {
 public:
  // `prefs`: the player's settings (sound, colour marks, full screen);
  // `mute`: this run starts silent (--mute).
  explicit Game(settings::Settings prefs = settings::Settings(), bool mute = false);
  ~Game();
  // Video, GL state, shared graphics and lights. False, with one line on
  // standard error saying why, when no window can be opened.
  bool init();
  void run();
  void runEditor();
  void applyGlState();
  float aspect() const { return static_cast<float>(width) / height; }

  // One frame of the game as the loop runs it (the benchmark calls it too),
  // then present() puts it on screen.
  void frame(float frameMs);
  void present();
  // Loads what the play screens need (the loop does it after the title).
  void loadResources();

  GameFlow flow;
  int width = 1320, height = 768, bpp = 32;
  std::unique_ptr<Texture> welcomeTexture, pauseTexture;
  std::unique_ptr<Texture> messageTextures[3];
  std::unique_ptr<StatusPanel> statusPanel;
  std::unique_ptr<OptionsScreen> optionsScreen;
  std::unique_ptr<Texture> cannonTexture, wheelTexture;
  std::unique_ptr<ObjModel> cannonModel, wheelModel;
  CannonModels cannon;

  settings::Settings prefs;
  sound::Player player;
  GameSounds sounds{player};
  // F1 help, F2 sound, F3 colour marks, F11 full screen, Home; made by init.
  std::unique_ptr<comforts::Comforts> comforts;

 private:
  void loop(const std::function<void(const SDL_Event&)>& onEvent, const std::function<void(float)>& onFrame);
  void handleEvent(const SDL_Event& e);
  void render(float dt, bool still);
  bool helpShown() const { return comforts && comforts->helpShown(); }
  float lastTicks_ = 0;
  bool soundOpened_ = false;
};

// The screens, one per kind of state, each drawing a frame.
void paintWelcome(Game& game);
void paintPlay(Game& game, float dt, bool still);
void paintOptions(Game& game);

}  // namespace emerald
