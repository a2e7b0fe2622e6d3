// The manual page of one edition's command, in section 6, written from the
// same key table the F1 help draws and the same option table --help prints.
#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"
#include "KeyTable.h"

namespace manpage {

struct Facts {
  std::string edition;      // "emerald"
  std::string summary;      // the menu entry's one line
  std::string description;  // the menu entry's paragraph
  std::string version;      // "1.0.0"
  std::string date;         // "2026-12-13"
  std::string dataDir;      // where the shipped files are installed
  std::vector<std::string> writable;  // files the game writes, relative to its folder
};

std::string page(const Facts& facts, const comforts::KeyTable& keys,
                 const std::vector<options::Option>& options);

}  // namespace manpage
