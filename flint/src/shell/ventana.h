// The program's window and frame loop: start-up, the SDL events and their
// key and mouse bindings, and the frame that runs the rules and draws.
#pragma once

#include "Comforts.h"

// Start-up and the endless frame loop (what the Windows build entered as
// SDL_main); ends the process through quitProgram. "--mute" starts silent.
int correrJuego(int argc, char** argv);

// Sets the 1024 x 760 OpenGL video mode (full screen, or scaled to fit the
// desktop, when so chosen); stops with status 1 when it cannot.
void setearVideoSDL();
// The fixed GL state: the model-view scaled by 0.8, points, clear colour, depth test.
void inicializarOpenGL();
// Everything start-up loads and compiles once the window exists: the GLUT
// font, the textures and the display lists.
void prepararRecursos(int argc, char** argv);
// The sound player, made before the window and opened after the first frame.
// `mudo`: this run starts silent (--mute), the saved choice stays.
void prepararSonido(bool mudo);
// The window's shared keys, marks and presentation (null before setearVideoSDL).
comforts::Comforts* comodidadesDeVentana();
void quitProgram(int arg);
void eventHandler();
// One frame: rules and drawing, then the buffer swap.
void Dibujar();
