// Picture helpers that need no window: turning rows upside down, and the
// aspect ratio the textures keep (integer division, as the pictures are
// made to whole ratios).
#pragma once

namespace emerald {

// Swaps row i with row height - 1 - i; false when there are no pixels or no
// memory for the spare row.
bool flipRows(unsigned char* pixels, int pitch, int height);

// width / height in integer arithmetic (640 x 480 gives 1, 512 x 128 gives
// 4). A picture taller than wide would give 0, which the drawings divide
// by: it counts as 1.
float textureAspect(int width, int height);

}  // namespace emerald
