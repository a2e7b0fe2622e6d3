// What the game screen reads from disk at every level start: its pictures
// (through SDL_image) and the launcher base model.
#pragma once

#include <vector>

#include "Texturas.h"

namespace garnet {

// The pictures in load order. A picture that cannot be loaded prints a
// message and is left empty; one that is not truecolor prints the old
// warning and is converted to RGBA.
std::vector<Pixeles> cargarImagenes();

}  // namespace garnet
