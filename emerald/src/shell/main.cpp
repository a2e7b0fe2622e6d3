// Edition emerald: the cannon game, or with --editor its level editor.
#include "CommandLine.h"
#include "Game.h"
#include "HeapTuning.h"
#include "Settings.h"

int main(int argc, char** argv) {
  heap::keepFreedMemory();
  const options::CommandLine commandLine = options::read("emerald", argc, argv);
  if (!commandLine.play) return commandLine.status;
  emerald::Game game(settings::Settings::loadDefault(), commandLine.mute);
  if (!game.init()) return 1;
  if (commandLine.has("--editor"))
    game.runEditor();
  else
    game.run();
  return 0;
}
