// The game's keys and mouse actions, one table read three ways: the F1 help
// over the game (in Spanish), the README's keys cell and the manual page (in
// English).
#pragma once

#include "KeyTable.h"

const comforts::KeyTable& tablaTeclas();
