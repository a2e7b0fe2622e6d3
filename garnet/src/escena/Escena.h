// What the OpenGL game screen draws: camera, light, the grid bubbles, the aim
// line and the shot, and the next bubble in the bottom strip.
#pragma once

#include "Lanzador.h"
#include "Partida.h"
#include "Tablero.h"

namespace garnet {

// After every OpenGL video mode: the context is new, so the fixed state and
// the display lists are made again here.
void iniciarEscena();
// Camera back to its start position (every level start).
void reiniciarCamara();
// One frame, without the buffer swap (the shell owns the window).
void dibujarEscena(const Tablero& tablero, const Lanzador& lanzador, const Partida& partida);

// Light presets of the keys 1 to 4.
void presetLuz(int tecla);
void orbitar(int dGuinada, int dCabeceo);
void acercar(float dz);
// A burst at a bubble's place in its colour.
void iniciarParticulas(float x, float y, float z, float r, float g, float b);
void detenerParticulas();

}  // namespace garnet
