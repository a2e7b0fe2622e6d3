// The space around the boards: the sun that is also the only light, the
// turning star sphere, and the models circling the board.
#pragma once

#include "Nivel.h"

// Sun position and light colour, moved by the mouse and the 1..4 keys.
extern float luz_position2[4];
extern float luz_color[4];

// The fixed OpenGL state of the game (projection, depth, blending, light 0)
// and everything the scene loads and compiles: pictures, models, display
// lists. Call once, right after the OpenGL video mode is set.
void iniciarEscena();

// Sun and light 0; t in real milliseconds.
void TheLighter(unsigned t, bool texturas);
// The star sphere, turned by the level's angle.
void dibujarFondo(float ang, bool texturas);
// Astronaut and satellite at their orbit angle in degrees.
void drawAstronauta(float tita, bool texturas);
void drawSatellite(float tita, bool texturas);
