// cobalt's keys and mouse actions, screen by screen, in one table: the F1 key
// help shows it, and the README's keys cell and the manual page are written
// from it. No SDL here, so that tests and tools can read it without a window.
#pragma once

#include "KeyTable.h"

namespace cobalt {

const comforts::KeyTable& teclas();

}  // namespace cobalt
