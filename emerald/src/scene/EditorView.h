// The level editor's picture: the frame, the placed bubbles, a red point on
// every usable cell, the bubble being dragged and the colour counts.
#pragma once

#include "Editor.h"
#include "GameFlow.h"
#include "Overlay.h"

namespace emerald {

// `marks`: colour marks on the placed and the dragged bubbles (the panel's
// palette has its own).
void drawEditor(const LevelEditor& editor, const GameFlow& game, StatusPanel& panel, int counts[kColours],
                float ms, float aspect, comforts::Comforts* marks = nullptr);

}  // namespace emerald
