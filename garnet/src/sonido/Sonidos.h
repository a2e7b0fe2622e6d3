// The sound of garnet: which of the family's sounds each thing that happens
// on its screens makes (one table). Plain C++: the sounds go to a
// sound::Sink, the SDL_mixer player in the game and a recorder in the tests.
#pragma once

#include "Sink.h"
#include "Sucesos.h"

namespace garnet {

// The one table: the family's sound for what happened.
sound::Event sonidoDe(Suceso::Tipo tipo);

// Voices what was noted, in order (a burst by the size of its group; the
// pause and its end pause and resume the sound with their cues), and empties
// the list.
void oir(Sucesos& sucesos, sound::Sink& sink);

}  // namespace garnet
