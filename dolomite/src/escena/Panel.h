// The head-up panel drawn over the level: points, level number, simulation
// speed and the colour of the ball waiting in the magazine; the key help;
// and the pause, win and lose messages, each on a cleared screen.
#pragma once

#include <memory>

#include "Ajustes.h"

class FTFont;

namespace dolomite {

extern const char* const HELP_TEXT;  // one line per key, each ended by "\n"

class HudPanel {
 public:
  // Opens "arial.ttf" once, at the three sizes the panel uses; without the
  // font the panel draws no text.
  HudPanel();
  ~HudPanel();
  HudPanel(const HudPanel&) = delete;
  HudPanel& operator=(const HudPanel&) = delete;

  bool hasFont() const { return normal_ != nullptr; }
  void draw(const char* colourName, int levelNumber, int points, bool won, bool lost,
            const Ajustes& ajustes);

  float width = 640, height = 480;

 private:
  void text(FTFont* font, float x, float y, const char* s) const;
  void message(const char* s) const;

  std::unique_ptr<FTFont> normal_, small_, large_;  // sizes 30, 15 and 45
};

}  // namespace dolomite
