/*
 * Keeps the one current painter; nullptr until fijarPintor sets it.
 */
#include "Pintor.h"

namespace {
Pintor* actual = nullptr;
}

Pintor* pintor() { return actual; }
void fijarPintor(Pintor* p) { actual = p; }
