// Edition emerald: the cannon game, or with --editor its level editor.
#include <cstdio>
#include <cstring>

#include "Game.h"
#include "HeapTuning.h"
#include "Settings.h"
#include "SoundEvent.h"

namespace {
void usage(std::FILE* to) {
  std::fprintf(to,
               "Usage: emerald [--editor] [--mute]\n"
               "  (no option)  play the levels assets/level_data/level1.xml, level2.xml, ...\n"
               "  --editor     the level editor: drag colours from the right onto the grid,\n"
               "               right button erases, \"l\" and a number, Return saves levelN.xml\n"
               "  --mute       start without sound (F2 turns it on and off)\n"
               "  --help       this text\n"
               "F1 shows the keys.\n");
}
}  // namespace

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const bool mute = sound::takeMuteFlag(argc, argv);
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
  emerald::Game game(settings::Settings::loadDefault(), mute);
  if (!game.init()) return 1;
  if (editor)
    game.runEditor();
  else
    game.run();
  return 0;
}
