/*
 * Builds the option table for an edition and the --help and --version texts, and reads argv
 * against that table. read stops at the first --help, -h, --version or unknown argument and
 * returns play false with status 0 or 2. Otherwise it records --mute as a flag and each other
 * known option once in chosen, then cuts argv down to the program name.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cstring>

#ifndef GLINTARA_VERSION
// The version used when the build defines none.
#define GLINTARA_VERSION "0"
#endif

namespace options {

std::vector<Option> forEdition(const std::string& edition) {
  std::vector<Option> all;
  // Only emerald gets --editor, and it is listed before the options every edition shares.
  if (edition == "emerald")
    all.push_back({"--editor", "Open the level editor instead of the game: drag colours onto the grid, "
                               "type the level's number after L, save it with Return."});
  all.push_back({"--mute", "Start without sound for this run (F2 turns it on; the saved choice is not changed)."});
  all.push_back({"--help", "Show the options and end."});
  all.push_back({"--version", "Show the version and end."});
  return all;
}

std::string versionLine() { return std::string("Glintara ") + GLINTARA_VERSION; }

std::string usage(const std::string& edition, const std::string& command) {
  std::string text = "Usage: " + command + " [OPTION]...\n";
  for (const Option& o : forEdition(edition)) {
    text += "  " + o.name;
    // Pads the name to a 12-character column, so "--mute" (6 characters) gets 6 spaces; a name of
    // 12 or more characters gets a single space.
    text.append(o.name.size() < 12 ? 12 - o.name.size() : 1, ' ');
    text += o.help + "\n";
  }
  text += "In the game, F1 shows the keys.\n";
  return text;
}

bool CommandLine::has(const std::string& name) const {
  return std::find(chosen.begin(), chosen.end(), name) != chosen.end();
}

CommandLine read(const std::string& edition, int& argc, char** argv, std::FILE* out,
                 std::FILE* err) {
  CommandLine line;
  const std::vector<Option> known = forEdition(edition);
  // Falls back to the edition's name when argv[0] is missing, so the usage line and the hint still
  // name a command.
  const std::string command = argc > 0 && argv[0] ? argv[0] : edition.c_str();
  int kept = argc > 0 ? 1 : 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i] ? argv[i] : "";
    if (arg == "--help" || arg == "-h") {
      std::fputs(usage(edition, command).c_str(), out);
      line.play = false;
      line.status = 0;
      return line;
    }
    if (arg == "--version") {
      std::fprintf(out, "%s\n", versionLine().c_str());
      line.play = false;
      line.status = 0;
      return line;
    }
    const bool isKnown = std::any_of(known.begin(), known.end(),
                                     [&](const Option& o) { return o.name == arg; });
    if (!isKnown) {
      std::fprintf(err, "%s: unknown option '%s' (try '%s --help')\n", edition.c_str(),
                   arg.c_str(), command.c_str());
      line.play = false;
      line.status = 2;
      return line;
    }
    if (arg == "--mute")
      line.mute = true;
    else if (!line.has(arg))
      line.chosen.push_back(arg);
  }
  if (argc > 0) {
    // Every argument after argv[0] was consumed, so only the program name stays, and argv[1] =
    // nullptr keeps the list terminated; with argc 0, argv is left alone.
    argc = kept;
    argv[argc] = nullptr;
  }
  return line;
}

}  // namespace options
