// libFuzzer target: arbitrary bytes as a level file, then a shot into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Board.h"
#include "LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static emerald::Board board(nullptr, false);
  emerald::LevelGrid g;
  std::string reason;
  if (emerald::parseLevel(std::string(reinterpret_cast<const char*>(data), size), g, reason) !=
      emerald::LevelRead::Ok)
    return 0;
  emerald::validateLevel(g);
  board.loadGrid(g);
  board.setReady();
  board.fire();
  for (int k = 0; k < 200 && board.shotInFlight; ++k) board.update(16);
  return 0;
}
