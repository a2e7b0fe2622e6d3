// Flat pictures over the scene: the title screen, the messages, the pause
// picture, the status panel and the options screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Animation.h"
#include "Options.h"
#include "Texture.h"

namespace emerald {

class GameFlow;
}  // namespace emerald
namespace comforts {
class Comforts;
}
namespace emerald {

// Identity matrices, GL_REPLACE, alpha blending, no lighting, filled.
void begin2d();
// A textured quad from (x0, y0) to (x1, y1), (0, 0) at its lower left.
void quad2d(float x0, float y0, float x1, float y1, float z);

class MessageAnimation : public TimedMessage {
 public:
  MessageAnimation(Message m, const Texture* picture) : TimedMessage(m), texture(picture) {}
  void draw() override;
  const Texture* texture;
};

class StatusPanel {
 public:
  // `game` null: the editor's panel, which shows `editorCounts`.
  StatusPanel(const GameFlow* game, float aspect);
  void updateAndDraw(float ms);
  const int* editorCounts = nullptr;
  // Colour marks on the small bubbles of the colour column (the editor's
  // palette) when the player has them on.
  comforts::Comforts* marks = nullptr;

 private:
  void drawQuads(const std::vector<struct PanelQuad>& quads) const;
  const GameFlow* game_;
  float aspect_;
  std::vector<std::unique_ptr<Texture>> digits_;
  std::unique_ptr<Texture> colon_, times_, bubblePanel_, scorePanel_, timePanel_;
  float spinAngle_ = 0, jigglePhase_ = 0;
};

class OptionsScreen {
 public:
  OptionsScreen();
  void draw(const OptionsMenu& menu) const;

 private:
  struct Label {
    std::unique_ptr<Texture> selected, unselected;
    float x, y, w, h;
    void draw(bool highlighted) const;
  };
  std::unique_ptr<Texture> background_;
  Label labels_[5];
  std::vector<std::unique_ptr<Texture>> choices_[5];  // per select control
  std::unique_ptr<Texture> track_, marker_, leftOn_, leftOff_, rightOn_, rightOff_;
};

}  // namespace emerald
