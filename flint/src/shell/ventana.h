// The program's window and frame loop: start-up, the SDL events and their
// key and mouse bindings, and the frame that runs the rules and draws.
#pragma once

// Start-up and the endless frame loop (what the Windows build entered as
// SDL_main); ends the process through quitProgram.
int correrJuego(int argc, char** argv);

// Sets the 1024 x 760 OpenGL video mode; stops with status 1 when it cannot.
void setearVideoSDL();
// The fixed GL state: the model-view scaled by 0.8, points, clear colour, depth test.
void inicializarOpenGL();
// Everything start-up loads and compiles once the window exists: the GLUT
// font, the textures and the display lists.
void prepararRecursos(int argc, char** argv);
void quitProgram(int arg);
void eventHandler();
// One frame: rules and drawing, then the buffer swap.
void Dibujar();
