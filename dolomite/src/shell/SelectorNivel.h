// The level chooser: FLTK's file chooser titled "Seleccione nivel", run
// until the player picks a file or cancels. The game's own loop stands still
// meanwhile.
#pragma once

#include <optional>
#include <string>

namespace dolomite {

// The chosen file, or nothing when the chooser was cancelled.
std::optional<std::string> elegirArchivoNivel();

}  // namespace dolomite
