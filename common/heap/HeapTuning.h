// How the games' processes keep their heap. Mesa's software renderer takes
// and gives back large buffers every frame; with glibc's default trimming, a
// buffer that ends up at the top of the heap is handed back to the system on
// every free and faulted in afresh on the next frame, which was measured to
// double or triple a frame's time in the runs whose heap happens to be laid
// out that way (about one start in four).
#pragma once

namespace heap {

// Call once, first thing in main: freed memory stays with the process.
void keepFreedMemory();

}  // namespace heap
