// Edition emerald: the cannon game, or with --editor its level editor.
#include <cstdio>
#include <cstring>

#include "Game.h"
#include "HeapTuning.h"

namespace {
void usage(std::FILE* to) {
  std::fprintf(to,
               "Usage: emerald [--editor]\n"
               "  (no option)  play the levels assets/level_data/level1.xml, level2.xml, ...\n"
               "  --editor     the level editor: drag colours from the right onto the grid,\n"
               "               right button erases, \"l\" and a number, Return saves levelN.xml\n"
               "  --help       this text\n");
}
}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  bool editor = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--editor") == 0) {
      editor = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "emerald: unknown option %s\n", argv[i]);
      usage(stderr);
      return 2;
    }
  }
  emerald::Game game;
  if (!game.init()) return 1;
  if (editor)
    game.runEditor();
  else
    game.run();
  return 0;
}
