// The player's settings, shared by the seven editions: one plain text file of
// `key=value` lines at $XDG_CONFIG_HOME/glintara/settings (by default
// ~/.config/glintara/settings). Editions remember the player's choices there
// (sound on or off, colour marks, full screen); the games' own rules never
// read it.
//
// Reading never stops a game: a missing file gives the defaults, a file that
// cannot be read or holds lines that make no sense gives the defaults for what
// it could not use and one line on standard error. Writing never stops a game
// either: a file that cannot be written is said once on standard error and the
// game goes on with the choice held in memory.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace settings {

// $XDG_CONFIG_HOME/glintara/settings when XDG_CONFIG_HOME is an absolute path,
// else $HOME/.config/glintara/settings; empty when neither can be used.
std::string defaultPath();

class Settings {
 public:
  // Settings held only in memory (nothing is read or written).
  Settings() = default;

  // Reads `path` (see the header comment). Diagnostics go to `diag`.
  static Settings load(const std::string& path, std::FILE* diag = stderr);
  // load(defaultPath()).
  static Settings loadDefault(std::FILE* diag = stderr);

  // A yes/no value: "on", "yes", "true" or "1", and "off", "no", "false" or
  // "0". A key that is absent, or whose value is none of those, gives
  // `fallback`.
  bool getBool(const std::string& key, bool fallback) const;
  std::string get(const std::string& key, const std::string& fallback) const;

  // Changes a value in memory and writes the file at once. The file is read
  // again just before it is rewritten and only the keys this process set are
  // replaced, so another edition's choices and keys this build does not know
  // survive; comments and blank lines are kept. Returns false when the file
  // could not be written (said on standard error the first time only).
  bool setBool(const std::string& key, bool value);
  bool set(const std::string& key, const std::string& value);

  const std::string& path() const { return path_; }

 private:
  // Parses `text`; bad lines are collected in `problems` (1-based numbers).
  void parse(const std::string& text, std::vector<int>* problems);
  bool save();

  std::string path_;
  std::FILE* diag_ = stderr;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> changed_;
  bool saveFailureSaid_ = false;
};

// Rewrites the text of a settings file with `changes` applied: each key's
// first line is replaced in place, later duplicates are dropped, new keys are
// appended; every other line stays as it was. Exposed for tests.
std::string applyChanges(const std::string& text, const std::map<std::string, std::string>& changes);

}  // namespace settings
