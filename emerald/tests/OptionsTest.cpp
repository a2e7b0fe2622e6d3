// The options screen's controls, without a window.
#include <gtest/gtest.h>

#include "Options.h"

namespace emerald {
namespace {

// The five controls are numbered 0 to 4, speed slider first and lights last. Up from 0 wraps to 4,
// and Down from 4 wraps to 0.
TEST(Options, HighlightWrapsAroundTheFiveControls) {
  Settings s;
  OptionsMenu m(s);
  EXPECT_TRUE(m.speedSlider.highlighted);
  m.handleKey(Key::Up);
  EXPECT_EQ(4, m.selected);
  EXPECT_TRUE(m.lightsSelect.highlighted);
  EXPECT_FALSE(m.speedSlider.highlighted);
  m.handleKey(Key::Down);
  EXPECT_EQ(0, m.selected);
  for (int k = 0; k < 3; ++k) m.handleKey(Key::Down);
  EXPECT_EQ(3, m.selected);
  int lit = 0;
  // Each bool adds 0 or 1, so exactly one control may be lit.
  for (Control* c : m.controls) lit += c->highlighted;
  EXPECT_EQ(1, lit);
}

// Textures has two choices, so two Rights stop at index 1. Up twice from 1 goes 0, then wraps to 4
// (lights). Six Rights stop at index 3; Left gives 2, yet apply writes preset 3, so the preset is
// index plus 1.
TEST(Options, ChoicesStopAtTheirEnds) {
  Settings s;
  OptionsMenu m(s);
  m.handleKey(Key::Down);  // textures: on, off
  EXPECT_EQ(0, m.texturesSelect.index);
  EXPECT_FALSE(m.texturesSelect.leftArrowOn());
  m.handleKey(Key::Right);
  m.handleKey(Key::Right);
  EXPECT_EQ(1, m.texturesSelect.index);
  EXPECT_FALSE(m.texturesSelect.rightArrowOn());
  EXPECT_TRUE(m.texturesSelect.leftArrowOn());
  m.handleKey(Key::Up);
  m.handleKey(Key::Up);  // lights: presets 1..4
  for (int k = 0; k < 6; ++k) m.handleKey(Key::Right);
  EXPECT_EQ(3, m.lightsSelect.index);
  m.handleKey(Key::Left);
  Settings out;
  m.apply(out);
  EXPECT_FALSE(out.texturesOn);
  EXPECT_EQ(3, out.lightPreset);
  EXPECT_FALSE(out.wireframe);
  EXPECT_EQ(0, out.flatShading);
}

// A hundred 15 ms steps with the right held take the slider from 1.0 to 2.45. That is half of the
// 0.1 to 3.0 range, 1.45 in 1.5 s, so the whole range takes 3 s. Holding the left for 4.5 s then
// clamps at 0.1.
TEST(Options, SliderSweepsTheRangeInThreeSecondsAndClamps) {
  Settings s;
  OptionsMenu m(s);
  for (int k = 0; k < 100; ++k) m.update(15, false, true);  // 1.5 s
  EXPECT_NEAR(2.45f, m.speedSlider.value, 1e-3);
  for (int k = 0; k < 100; ++k) m.update(15, false, true);
  EXPECT_FLOAT_EQ(3.0f, m.speedSlider.value);
  EXPECT_NEAR(-0.91762453f, m.speedSlider.knobShift(), 1e-6);
  for (int k = 0; k < 300; ++k) m.update(15, true, false);
  EXPECT_FLOAT_EQ(0.1f, m.speedSlider.value);
  m.handleKey(Key::Right);
  EXPECT_FLOAT_EQ(0.1f, m.speedSlider.value) << "key presses do not move it";
  // Only the selected control moves.
  m.handleKey(Key::Down);
  m.update(1500, false, true);
  EXPECT_FLOAT_EQ(0.1f, m.speedSlider.value);
}

// The menu takes its starting values from the Settings it is built with, and apply writes them
// back unchanged.
TEST(Options, StartsFromTheGamesSettings) {
  Settings s;
  s.gameSpeed = 2;
  s.wireframe = true;
  s.flatShading = 1;
  s.texturesOn = false;
  s.lightPreset = 4;
  OptionsMenu m(s);
  Settings out;
  m.apply(out);
  EXPECT_FLOAT_EQ(2, out.gameSpeed);
  EXPECT_TRUE(out.wireframe);
  EXPECT_EQ(1, out.flatShading);
  EXPECT_FALSE(out.texturesOn);
  EXPECT_EQ(4, out.lightPreset);
}

}  // namespace
}  // namespace emerald
