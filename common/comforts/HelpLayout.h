// Where each text of the help overlay goes in a picture of a given size: the
// largest font size at which every line fits, in one, two or three columns;
// long texts wrap at spaces. The measuring is handed in, so the layout is
// tested without a font file or a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KeyTable.h"
#include "Letterbox.h"

namespace comforts {

struct PlacedText {
  enum Style { Goal, Screen, Keys, Action } style;
  int x = 0, y = 0;  // top left of the line box, pixels, y down
  std::string text;
};

struct HelpLayout {
  int pixelSize = 0;
  int lineHeight = 0;
  int columns = 0;
  bool fits = false;  // false: even the smallest size overflows (the rest is cut)
  std::vector<PlacedText> texts;
};

// width(text, pixelSize): the text's width in pixels.
using MeasureText = std::function<int(const std::string&, int)>;

constexpr int kHelpLargestPixels = 22;
constexpr int kHelpSmallestPixels = 10;

HelpLayout layoutHelp(const std::vector<HelpLine>& lines, Size area, const MeasureText& width);

// `text` broken at spaces into lines no wider than `maxWidth` (a word wider
// than that is broken between characters).
std::vector<std::string> wrapText(const std::string& text, int maxWidth, int pixelSize, const MeasureText& width);

}  // namespace comforts
