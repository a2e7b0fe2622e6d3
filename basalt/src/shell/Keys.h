// The keys and mouse actions of basalt, in one table: the F1 overlay shows
// it, the README and the manual page take it too. No SDL here, so that tools
// and tests can read it.
#pragma once

#include "KeyTable.h"

namespace basalt {

const comforts::KeyTable& keyTable();

}  // namespace basalt
