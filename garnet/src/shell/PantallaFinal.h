#pragma once

namespace garnet {

// The result screen after a level: 1 to go on to the next level, 0 for the
// menu. `editado` is true for the level made in the editor.
int pantallaFinal(bool ganado, bool ultimo, bool editado);

}  // namespace garnet
