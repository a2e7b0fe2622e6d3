// garnet's keys and mouse actions on every screen, one table read three
// ways: the F1 help (in Spanish), the README's keys cell and the manual page
// (in English). No SDL here, so tools and tests can read it.
#pragma once

#include "KeyTable.h"

namespace garnet {

const comforts::KeyTable& tablaTeclas();

}  // namespace garnet
