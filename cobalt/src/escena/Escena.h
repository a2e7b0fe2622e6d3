// The space around the boards: the sun that is also the only light, the
// turning star sphere, and the models circling the board.
#pragma once

#include "Nivel.h"

// Sun position and light colour, moved by the mouse and the 1..4 keys.
extern float luz_position2[4];
extern float luz_color[4];

// Loads the pictures and models of the scene and compiles its lists. Needs a
// current GL context; call once after the video mode is set.
void iniciarEscena();

// Sun and light 0; t in real milliseconds.
void TheLighter(unsigned t, bool texturas);
// The star sphere, turned by the level's angle.
void dibujarFondo(float ang, bool texturas);
// Astronaut and satellite at their orbit angle in degrees.
void drawAstronauta(float tita, bool texturas);
void drawSatellite(float tita, bool texturas);
