// The family's sound effects, synthesised per edition: the same events in
// each edition's own voice (a pitch and a timbre), written as
// OUTDIR/sounds/NAME.wav whenever an edition's assets are generated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

class Output;

// Whether `edition` has a voice (the seven editions do; "icons" does not).
bool hasVoice(const std::string& edition);

// One sound of an edition as 16-bit mono samples at the family's rate
// (sound::kSampleRate); empty for an unknown edition or name.
std::vector<std::int16_t> makeSound(const std::string& edition, const std::string& name);

// Writes every sound of the family ("sounds/NAME.wav") for `edition`.
void writeSounds(Output& out, const std::string& edition);

}  // namespace assetgen
