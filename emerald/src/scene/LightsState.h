// The scene's five lights: set once, swung every frame, switched by preset.
#pragma once

namespace emerald {

void setupLights();
// After the camera transform: the spots move with the scene.
void animateLights(float ms);
void applyLightPreset(int preset);

}  // namespace emerald
