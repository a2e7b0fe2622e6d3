// File names in the games are written the way the original desktop platform
// understood them: backslash or slash separators, and letters whose case does
// not matter ("niveles" and "Niveles" are one folder). Names were written in
// Latin-1 there ("ca\xF1on.obj"); a file whose name spells the same letters
// in UTF-8 ("ca\xC3\xB1on.obj") is found too. This module maps such a name
// onto the case-sensitive Linux file system. Every file any edition reads or
// writes goes through here.
#pragma once

#include <cstdio>
#include <string>

namespace winpath {

// Maps `name` onto an existing path where one matches: separators become '/',
// and each component that does not exist as written is replaced by an entry of
// the same folder that equals it ignoring ASCII case and the Latin-1 or UTF-8
// spelling of its letters (the first in sorted order, so the choice is
// stable). Components that match nothing are kept as
// written, so a file about to be created gets the name it was given, inside
// whichever spelling of its folder already exists.
std::string resolve(const std::string& name);

// fopen on the resolved name.
std::FILE* open(const std::string& name, const char* mode);

// Writes `contents` to `name` so that readers only ever see the old file or the
// whole new one: the bytes go to a temporary file in the same folder, are
// flushed to disk (where the file system can: one that cannot sync files at
// all does not fail the save), and the temporary file is renamed over `name`.
// The new file keeps the permissions of the one it replaces; a file that is
// new gets 0666 less the umask. On failure nothing at `name` changes, the
// temporary file is removed, `error` (when given) says why, and false is
// returned.
bool writeAtomically(const std::string& name, const std::string& contents,
                     std::string* error = nullptr);

// Reads the whole file; false when it cannot be opened or read.
bool readAll(const std::string& name, std::string& contents);

}  // namespace winpath
