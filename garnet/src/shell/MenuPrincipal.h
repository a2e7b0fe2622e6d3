#pragma once

namespace garnet {

// The main menu: 1 new game, 4 level editor, 3 quit.
int menuPrincipal();

}  // namespace garnet
