#include "HeapTuning.h"

#include <malloc.h>

namespace heap {

void keepFreedMemory() {
  // Never trim the top of the heap, and grow it in large steps.
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

}  // namespace heap
