// Render switches the keys change, read by every drawing.
#pragma once

// Finer spheres and linear texture filtering.
extern bool GAME_HIGH_QUALITY;
