/*
 * Picture helpers that need no window: an in-place vertical flip done through one spare row, and
 * the whole-number aspect ratio the textures use.
 */
#include "Image.h"

#include <cstring>
#include <new>

namespace emerald {

bool flipRows(unsigned char* pixels, int pitch, int height) {
  if (!pixels || pitch <= 0 || height < 0) return false;
  unsigned char* spare = new (std::nothrow) unsigned char[pitch];
  if (!spare) return false;
  // height / 2 swaps leave the middle row of an odd height in place. Offsets are computed in long
  // arithmetic.
  for (int i = 0; i < height / 2; ++i) {
    unsigned char* a = pixels + static_cast<long>(i) * pitch;
    unsigned char* b = pixels + static_cast<long>(height - 1 - i) * pitch;
    std::memcpy(spare, a, pitch);
    std::memcpy(a, b, pitch);
    std::memcpy(b, spare, pitch);
  }
  delete[] spare;
  return true;
}

float textureAspect(int width, int height) {
  if (height <= 0) return 1;
  // A 480 × 640 picture gives 0 here and counts as 1.
  const int a = width / height;
  return a > 0 ? static_cast<float>(a) : 1.0f;
}

}  // namespace emerald
