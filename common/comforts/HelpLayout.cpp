#include "HelpLayout.h"

#include <algorithm>

namespace comforts {

namespace {

// Byte length of the UTF-8 sequence that starts with `c`.
size_t utf8Length(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Pieces a line may break between: at spaces (dropped), and after a slash
// ("Izquierda/" "Derecha"), which stays at the end of its line.
struct Piece {
  std::string text;
  bool spaceBefore;
};
std::vector<Piece> pieces(const std::string& text) {
  std::vector<Piece> out;
  std::string cur;
  bool spaceBefore = false;  // a space came before the piece being read
  for (char c : text) {
    if (c == ' ') {
      if (!cur.empty()) out.push_back({cur, spaceBefore});
      cur.clear();
      spaceBefore = true;
      continue;
    }
    cur += c;
    if (c == '/') {
      out.push_back({cur, spaceBefore});
      cur.clear();
      spaceBefore = false;
    }
  }
  if (!cur.empty()) out.push_back({cur, spaceBefore});
  return out;
}

// One screen's block: its heading (may be empty) and its rows, wrapped.
struct RowLines {
  std::vector<std::string> keys, action;
  size_t height() const { return std::max<size_t>(1, std::max(keys.size(), action.size())); }
};

struct Attempt {
  HelpLayout layout;
  bool ok = false;
};

// `partial`: when the text overflows, keep what was placed (cut at the
// bottom of the last column) instead of giving up.
Attempt tryLayout(const std::vector<HelpLine>& lines, Size area, const MeasureText& width, int px, int columns,
                  bool partial = false) {
  Attempt at;
  HelpLayout& L = at.layout;
  L.pixelSize = px;
  L.lineHeight = (px * 5 + 3) / 4;
  L.columns = columns;
  const int lh = L.lineHeight;
  const int margin = std::max(8, std::min(area.w, area.h) / 30);
  const int innerW = area.w - 2 * margin;
  const int bottom = area.h - margin;
  const int gutter = 2 * px;
  const int gap = px;  // between a row's keys and its action
  const int colW = (innerW - (columns - 1) * gutter) / columns;
  if (colW < 8 * px && !partial) return at;

  int y = margin;
  // The goal sentence across the whole width, then a little air.
  bool goalCut = false;
  for (const HelpLine& l : lines) {
    if (l.kind != HelpLine::Goal) continue;
    for (const std::string& s : wrapText(l.text, innerW, px, width)) {
      if (y + lh > bottom) {
        goalCut = true;
        break;
      }
      L.texts.push_back({PlacedText::Goal, margin, y, s});
      y += lh;
    }
    y += lh / 2;
  }
  if (goalCut) return at;
  const int top = y;

  int keysW = 0;
  for (const HelpLine& l : lines)
    if (l.kind == HelpLine::Row) keysW = std::max(keysW, width(l.keys, px));
  keysW = std::min(keysW, colW * 2 / 5);
  const int actionX = keysW + gap;
  const int actionW = colW - actionX;
  if (actionW < 4 * px && !partial) return at;

  int col = 0;
  bool columnEmpty = true;
  auto colX = [&] { return margin + col * (colW + gutter); };
  auto nextColumn = [&] {
    ++col;
    y = top;
    columnEmpty = true;
    return col < columns;
  };

  for (size_t i = 0; i < lines.size(); ++i) {
    const HelpLine& l = lines[i];
    if (l.kind == HelpLine::Screen) {
      // A heading stays with its first row.
      int need = lh + (columnEmpty ? 0 : lh / 2);
      if (i + 1 < lines.size() && lines[i + 1].kind == HelpLine::Row) {
        RowLines r{wrapText(lines[i + 1].keys, keysW, px, width), wrapText(lines[i + 1].text, actionW, px, width)};
        need += static_cast<int>(r.height()) * lh;
      }
      if (y + need > bottom && !columnEmpty && !nextColumn()) return at;
      if (!columnEmpty) y += lh / 2;
      if (y + lh > bottom) return at;
      L.texts.push_back({PlacedText::Screen, colX(), y, l.text});
      y += lh;
      columnEmpty = false;
    } else if (l.kind == HelpLine::Row) {
      RowLines r{wrapText(l.keys, keysW, px, width), wrapText(l.text, actionW, px, width)};
      const int need = static_cast<int>(r.height()) * lh;
      if (y + need > bottom && !columnEmpty && !nextColumn()) return at;
      if (y + need > bottom) return at;
      for (size_t k = 0; k < r.keys.size(); ++k)
        L.texts.push_back({PlacedText::Keys, colX(), y + static_cast<int>(k) * lh, r.keys[k]});
      for (size_t k = 0; k < r.action.size(); ++k)
        L.texts.push_back({PlacedText::Action, colX() + actionX, y + static_cast<int>(k) * lh, r.action[k]});
      y += need;
      columnEmpty = false;
    }
  }
  at.ok = y <= bottom && top <= bottom;
  return at;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int maxWidth, int pixelSize, const MeasureText& width) {
  std::vector<std::string> out;
  std::string line;
  for (const Piece& p : pieces(text)) {
    const std::string& w = p.text;
    const std::string candidate = line.empty() ? w : line + (p.spaceBefore ? " " : "") + w;
    if (width(candidate, pixelSize) <= maxWidth) {
      line = candidate;
      continue;
    }
    if (!line.empty()) out.push_back(line);
    line.clear();
    if (width(w, pixelSize) <= maxWidth) {
      line = w;
      continue;
    }
    // A word wider than the column: as many whole characters a line as fit.
    std::string piece;
    for (size_t i = 0; i < w.size();) {
      const size_t n = std::min(utf8Length(static_cast<unsigned char>(w[i])), w.size() - i);
      const std::string next = piece + w.substr(i, n);
      if (!piece.empty() && width(next, pixelSize) > maxWidth) {
        out.push_back(piece);
        piece = w.substr(i, n);
      } else {
        piece = next;
      }
      i += n;
    }
    line = piece;
  }
  if (!line.empty() || out.empty()) out.push_back(line);
  return out;
}

HelpLayout layoutHelp(const std::vector<HelpLine>& lines, Size area, const MeasureText& width) {
  for (int px = kHelpLargestPixels; px >= kHelpSmallestPixels; --px)
    for (int columns = 1; columns <= 3; ++columns) {
      Attempt at = tryLayout(lines, area, width, px, columns);
      if (at.ok) {
        at.layout.fits = true;
        return at.layout;
      }
    }
  // Nothing fits: the smallest size in three columns, cut at the bottom.
  Attempt at = tryLayout(lines, area, width, kHelpSmallestPixels, 3, true);
  at.layout.fits = false;
  return at.layout;
}

}  // namespace comforts
