// The keys and mouse actions of amber, in one table: the F1 overlay shows it
// in Spanish, the README and the manual page take it in English. No SDL
// here, so that tools and tests can read it.
#pragma once

#include "KeyTable.h"

namespace amber {

const comforts::KeyTable& teclas();

}  // namespace amber
