// The settings the player changes during play, and the options screen's
// controls: a speed slider and four choices, moved through with Up/Down
// (wrapping) and changed with Left/Right. Values reach the settings only
// when the screen closes (apply).
#pragma once

namespace emerald {

enum class Key { Other, Space, Digit, O, P, Q, S, L, Return, Left, Right, Up, Down };

struct Settings {
  float gameSpeed = 1.0f;
  bool wireframe = false;
  int flatShading = 0;  // 1: flat ("facetado"), 0: smooth ("interpolado")
  bool texturesOn = true;
  int lightPreset = 1;  // 1..4
};

class Control {
 public:
  virtual ~Control() = default;
  virtual void handleKey(Key key) = 0;
  virtual void update(float ms, bool leftHeld, bool rightHeld) = 0;
  void highlight() { highlighted = true; }
  void unhighlight() { highlighted = false; }
  bool highlighted = false;
};

class SelectControl : public Control {
 public:
  SelectControl(int choices, int initial) : count(choices), index(initial) {}
  void handleKey(Key key) override;
  void update(float, bool, bool) override {}
  bool leftArrowOn() const { return index > 0; }
  bool rightArrowOn() const { return index != count - 1; }
  int count;
  int index;
};

class SliderControl : public Control {
 public:
  SliderControl(float lo, float hi, float initial) : minValue(lo), maxValue(hi), value(initial) {}
  void handleKey(Key) override {}
  // Held arrows sweep the whole range in 3 s of real time.
  void update(float ms, bool leftHeld, bool rightHeld) override;
  // Horizontal shift of the knob picture's texture coordinates.
  float knobShift() const { return -(value - minValue) / (maxValue - minValue) * 0.91762453f; }
  float minValue, maxValue, value;
};

class OptionsMenu {
 public:
  explicit OptionsMenu(const Settings& s);
  OptionsMenu(const OptionsMenu&) = delete;
  OptionsMenu& operator=(const OptionsMenu&) = delete;
  void handleKey(Key key);
  void update(float ms, bool leftHeld, bool rightHeld);
  void apply(Settings& s) const;
  // The chosen entry of the highlighted choice (-1 on the slider).
  int chosenIndex() const;

  SliderControl speedSlider;
  SelectControl texturesSelect, shadingSelect, wireframeSelect, lightsSelect;
  Control* controls[5];  // navigation order
  int selected = 0;
};

}  // namespace emerald
