/*
 * Holds the two comfort choices in members read from the settings at construction. Each setter
 * updates its member and writes the same key back to the settings.
 */
#include "Choices.h"

namespace comforts {

Choices::Choices(settings::Settings& settings, std::string edition, bool fullScreenByDefault)
    : settings_(settings),
      edition_(std::move(edition)),
      marks_(settings.getBool(kMarksKey, false)),
      fullScreen_(settings.getBool(fullScreenKey(), fullScreenByDefault)) {}

void Choices::setMarks(bool on) {
  marks_ = on;
  settings_.setBool(kMarksKey, on);
}

void Choices::setFullScreen(bool on) {
  fullScreen_ = on;
  settings_.setBool(fullScreenKey(), on);
}

}  // namespace comforts
