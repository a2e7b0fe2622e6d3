/*
 * Holds the options screen's state: a speed slider and four bounded choices. OptionsMenu moves the
 * highlight with Up/Down and passes each key and each frame's held arrows to the highlighted
 * control. The constructor turns Settings into control positions and apply turns them back, so the
 * two must keep the same encoding.
 */
#include "Options.h"

namespace emerald {

void SelectControl::handleKey(Key key) {
  // Clamps at both ends without wrapping: with count 2, Right at index 1 does nothing.
  if (key == Key::Right && index < count - 1) ++index;
  if (key == Key::Left && index > 0) --index;
}

void SliderControl::update(float ms, bool leftHeld, bool rightHeld) {
  // With the 0.1..3.0 speed range and a 16 ms frame, step = 16/3000*2.9 ≈ 0.0155. Holding both
  // arrows cancels out unless one end clamps.
  const float step = ms / 3000 * (maxValue - minValue);
  if (rightHeld) value = value + step > maxValue ? maxValue : value + step;
  if (leftHeld) value = value - step < minValue ? minValue : value - step;
}

OptionsMenu::OptionsMenu(const Settings& s)
    : speedSlider(0.1f, 3.0f, s.gameSpeed),
      texturesSelect(2, s.texturesOn ? 0 : 1),
      shadingSelect(2, s.flatShading),
      wireframeSelect(2, s.wireframe ? 0 : 1),
      lightsSelect(4, s.lightPreset - 1),
      controls{&speedSlider, &texturesSelect, &shadingSelect, &wireframeSelect, &lightsSelect} {
  controls[0]->highlight();
}

void OptionsMenu::handleKey(Key key) {
  if (key == Key::Up || key == Key::Down) {
    controls[selected]->unhighlight();
    // Adding 4 modulo 5 is one step back: from 0, Up lands on 4 and Down on 1.
    selected = (selected + (key == Key::Up ? 4 : 1)) % 5;
    controls[selected]->highlight();
  }
  // The key also reaches the newly highlighted control, but the shown controls act only on
  // Left/Right.
  controls[selected]->handleKey(key);
}

void OptionsMenu::update(float ms, bool leftHeld, bool rightHeld) {
  controls[selected]->update(ms, leftHeld, rightHeld);
}

int OptionsMenu::chosenIndex() const {
  const auto* choice = dynamic_cast<const SelectControl*>(controls[selected]);
  return choice ? choice->index : -1;
}

void OptionsMenu::apply(Settings& s) const {
  s.gameSpeed = speedSlider.value;
  s.wireframe = wireframeSelect.index == 0;
  s.flatShading = shadingSelect.index;
  s.texturesOn = texturesSelect.index == 0;
  s.lightPreset = lightsSelect.index + 1;
}

}  // namespace emerald
