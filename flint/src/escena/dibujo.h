// What a frame draws: the cannon model, the head-up line, the spot light, the
// next colour, the ball in flight, the falling pieces, the board with its
// frame and the pieces. Reads the rules' globals; changes none of them.
#pragma once

#include <GL/gl.h>

// The board's background ("test1.bmp") and the frame's texture ("text2.bmp");
// the third name is kept spare. 0 until loaded.
extern GLuint texts[3];

// Called right after each piece, the ball in flight and the next colour are
// drawn, with its colour and its centre in the current model-view: the shell
// puts the colour-blind marks there. Null: nothing is called.
extern void (*alDibujarBola)(int color, float x, float y, float z);

// Compiles the meshes, the cannon model (read before) and the board into
// display lists. Call once with the window's context current.
void iniciarEscena();

void dibujarModelo(float rot);
void drawTexto();
void coloresLuz();
// The spot light of this frame, with its colour, place, direction and cone.
void ponerLuz();
void dibujarSiguiente();
void dibujarBolaEnVuelo();
void dibujarCaida();
// Texturing on or off by `textura` (the board's picture bound) and the
// polygon mode by `wireFrame`: they hold for everything drawn after, into the
// start of the next frame.
void prepararTablero();
// The background and its three-sided frame, in the board's own material.
void drawBoard(float w, float h);
void drawBorder(float w, float h);
void drawBola();
