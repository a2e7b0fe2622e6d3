// The player's comforts remembered in the shared settings file: the colour
// marks for the whole family (`marks`), full screen for each edition
// (`fullscreen.EDITION`, since editions start differently).
#pragma once

#include <string>

#include "Settings.h"

namespace comforts {

class Choices {
 public:
  // `fullScreenByDefault`: the edition's own start (cobalt starts full screen).
  Choices(settings::Settings& settings, std::string edition, bool fullScreenByDefault);

  bool marks() const { return marks_; }
  bool fullScreen() const { return fullScreen_; }
  void setMarks(bool on);
  void setFullScreen(bool on);

  static constexpr const char* kMarksKey = "marks";
  std::string fullScreenKey() const { return "fullscreen." + edition_; }

 private:
  settings::Settings& settings_;
  std::string edition_;
  bool marks_;
  bool fullScreen_;
};

}  // namespace comforts
