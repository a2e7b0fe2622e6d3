// The game's one table of sounds: what each thing the rules did plays.
#pragma once

#include <vector>

#include "Sink.h"
#include "sucesos.h"

// The sound of one happening.
sound::Event sonidoDe(Suceso que);
// Plays what the rules did, in order: a group's size picks its burst; a
// pause and its end pause and resume the sound with their cues.
void sonar(const std::vector<Anotado>& sucesos, sound::Sink& sink);
