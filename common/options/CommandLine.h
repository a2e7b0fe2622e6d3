// The command line every edition understands: --mute, --help, --version, and
// the few options of its own (emerald's --editor). One table serves the
// games' --help and their manual pages, so the two cannot drift apart.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace options {

struct Option {
  std::string name;  // "--mute"
  std::string help;  // one sentence, English
};

// The options `edition` accepts, its own first, then those of every edition.
std::vector<Option> forEdition(const std::string& edition);

// "Glintara 1.0.0".
std::string versionLine();

// The --help text for `command` (the name the player typed).
std::string usage(const std::string& edition, const std::string& command);

struct CommandLine {
  bool play = true;  // false: the run ends here with `status`
  int status = 0;
  bool mute = false;
  std::vector<std::string> chosen;  // the edition's own options that were given

  bool has(const std::string& name) const;
};

// Reads argv. --help and --version print to `out` and end the run with 0; an
// argument that is not an option of this edition prints one line and a hint
// to `err` and ends it with 2. The options read are taken out of argv (argc
// shrinks), so what is left can go to a toolkit that reads its own.
CommandLine read(const std::string& edition, int& argc, char** argv,
                 std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace options
