// The render and speed settings the menu changes, and the movable light's
// state (the scene hands it to OpenGL light 1).
#pragma once

namespace basalt {

struct LightState {
  // Change the position only through the setters: they mark it as moved.
  float position[4] = {0, 0, 0, 1};
  // Ambient and diffuse colour: the menu changes both together.
  float colour[4] = {0, 0, 0, 1};
  bool enabled = true;

  // OpenGL places a light through the modelview matrix of the moment its
  // position is sent, so the scene sends it only when it moved: a light
  // placed from the menu then keeps its place before the eye, one placed in
  // play its place in the world of that frame. Never the same number for
  // two moves of the run, whichever state made them.
  unsigned moved() const { return moved_; }

  void setPosition(float x, float y, float z) {
    position[0] = x;
    position[1] = y;
    position[2] = z;
    markMoved();
  }
  // One of x, y, z (0, 1, 2).
  void setPositionComponent(int n, float value) {
    position[n] = value;
    markMoved();
  }
  void setColour(float r, float g, float b) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
  }

 private:
  void markMoved();
  unsigned moved_ = 0;
};

class Settings {
 public:
  static Settings& instance();

  // Every speed is proportional to 1 / frequency. Never below this, so
  // that no speed becomes unbounded or reversed.
  static constexpr float kMinFrequency = 0.1f;

  float frequency = 5.0f;
  bool wireframe = false;
  bool flat = false;
  bool textures = true;
  LightState light;

  // frequency += delta, kept at or above kMinFrequency.
  void changeFrequency(float delta);
  // Back to the values the program starts with.
  void reset();
};

}  // namespace basalt
