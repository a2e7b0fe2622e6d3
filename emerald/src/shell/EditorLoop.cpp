// The level editor's loop: the same window and frame pacing as the game, its
// own mouse and key handling, messages on standard output.
#include <iostream>

#include "EditorView.h"
#include "Game.h"

namespace emerald {

void Game::runEditor() {
  LevelEditor editor(std::cout);
  StatusPanel panel(nullptr, aspect());
  // Colour marks on the palette bubbles follow the player's F3 setting.
  panel.marks = comforts.get();
  int counts[kColours] = {};
  // The loop runs while this is true; Q and closing the window set it false.
  flow.running = true;
  auto onEvent = [&](const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN: {
        const SDLKey k = e.key.keysym.sym;
        if (k == SDLK_l) editor.keyL();
        if (k == SDLK_q) flow.running = false;
        // SDLK_0 to SDLK_9 and the keypad digits are contiguous, so subtracting the first gives 0
        // to 9.
        if (k >= SDLK_0 && k <= SDLK_9) editor.keyDigit(k - SDLK_0);
        if (k >= SDLK_KP0 && k <= SDLK_KP9) editor.keyDigit(k - SDLK_KP0);
        if (k == SDLK_RETURN || k == SDLK_KP_ENTER) editor.keyReturn();
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) editor.leftDown(e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        // Motion is passed on whatever the buttons, so a left-drag can follow the pointer.
        editor.motion(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) editor.leftUp(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_RIGHT) editor.rightUp(e.button.x, e.button.y);
        break;
      case SDL_QUIT:
        flow.running = false;
        break;
      default:
        break;
    }
  };
  loop(onEvent, [&](float ms) {
    sounds.follow(flow.state, helpShown());
    // The editor's happenings are taken every frame, so each sound plays once.
    sounds.hear(editor.happenings.take());
    drawEditor(editor, flow, panel, counts, ms, aspect(), comforts.get());
  });
}

}  // namespace emerald
