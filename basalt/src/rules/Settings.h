// The render and speed settings the menu changes, and the movable light's
// state (the scene hands it to OpenGL light 1 every frame).
#pragma once

namespace basalt {

struct LightState {
  float position[4] = {0, 0, 0, 1};
  // Ambient and diffuse colour: the menu changes both together.
  float colour[4] = {0, 0, 0, 1};
  bool enabled = true;

  void setPosition(float x, float y, float z) {
    position[0] = x;
    position[1] = y;
    position[2] = z;
  }
  void setColour(float r, float g, float b) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
  }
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
