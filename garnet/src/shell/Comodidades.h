// What the family adds around garnet's screens, for the whole run: the F1
// key help, F2 sound, F3 colour marks, F11 full screen and Home (the
// comforts), the sound player, and the list of what happened that the
// screens note for it.
#pragma once

#include <SDL.h>

#include "Comforts.h"
#include "Escena.h"
#include "Settings.h"
#include "Sucesos.h"

namespace garnet {

// What the screens and the rules note, voiced by sonar().
extern Sucesos sucesos;

// Once, after SDL_Init and before the first screen. `ajustes` are the
// player's settings (sound, marks, full screen); `mudo` starts this run
// silent (--mute).
void iniciarComodidades(settings::Settings ajustes, bool mudo);
// Before SDL_Quit: the sound fades out and the device closes.
void cerrarComodidades();

comforts::Comforts& comodidades();

// In place of SDL_SetVideoMode for every screen (800 x 600): with
// SDL_OPENGL the game screen, else the canvas a 2-D screen draws on. Full
// screen is the player's one remembered choice (C and F11 both flip it).
SDL_Surface* abrirVentana(Uint32 banderas);

// First for every event: true when the family's keys used it (or the help
// swallowed it) and the screen must leave it alone. Mouse positions in an
// event handed on are in the screen's own 800 x 600 pixels.
bool filtrarEvento(SDL_Event& e);

// In place of SDL_Flip and SDL_GL_SwapBuffers. The first frame shown opens
// the sound, so the window never waits for the audio device.
void mostrar2D();
void mostrarGL();

// Voices what was noted since the last call.
void sonar();

// The marks the game screen's scene draws through the comforts.
Marcas& marcas();

}  // namespace garnet
