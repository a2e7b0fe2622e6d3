/*
 * Reads a KeyTable three ways: as HelpLine entries in the table's language, as a one-line English
 * README cell, and as groff text for a manual page. It also pulls an edition's keys cell back out
 * of README text, using the same bar escaping that readmeKeysCell writes.
 */
#include "KeyTable.h"

#include <fstream>
#include <sstream>

namespace comforts {

// Built once, on the first call, as a function-local static, so the returned reference stays
// valid. Only Home has a different name in each language; the other key names have a single text.
const KeyScreen& familyKeys() {
  static const KeyScreen family{
      {"En cualquier pantalla", "Any screen"},
      {{"F1", {"esta ayuda (F1 otra vez la cierra)", "key help (F1 again closes it)"}},
       {"F2", {"sonido sí/no", "sound on/off"}},
       {"F3", {"marcas de colores, para daltónicos", "colour marks for colour-blind players"}},
       {"F11", {"pantalla completa o ventana", "full screen or window"}},
       {{"Inicio", "Home"}, {"la cámara vuelve a su sitio", "camera back where it started"}}}};
  return family;
}

// The goal line is always pushed, even when its text is empty. A screen's name line is added only
// when the name is non-empty in the table's language, and the family's screen always comes last.
std::vector<HelpLine> helpLines(const KeyTable& table) {
  const Language l = table.language;
  std::vector<HelpLine> out;
  out.push_back({HelpLine::Goal, "", table.goal.in(l)});
  auto addScreen = [&](const KeyScreen& s) {
    if (!s.name.in(l).empty()) out.push_back({HelpLine::Screen, "", s.name.in(l)});
    for (const KeyRow& r : s.rows) out.push_back({HelpLine::Row, r.keys.in(l), r.action.in(l)});
  };
  for (const KeyScreen& s : table.screens) addScreen(s);
  addScreen(familyKeys());
  return out;
}

namespace {

// A Markdown table cell ends at an unescaped '|'; a line break would end the row.
std::string markdownSafe(const std::string& s) {
  std::string out;
  for (char c : s) {
    // For example, "a|b" becomes "a\|b", and a line break becomes one space.
    if (c == '|') out += "\\|";
    else if (c == '\n' || c == '\r') out += ' ';
    else out += c;
  }
  return out;
}

// Only spaces, tabs and CRs are stripped, so CRLF lines read as LF lines; a line that is all
// blanks gives "".
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Cells of one Markdown table row; "\|" stays inside its cell.
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < line.size(); ++i) {
    // The backslash is kept with the bar, so a cell is compared and returned in the same escaped
    // form that markdownSafe produces.
    if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
      cur += "\\|";
      ++i;
    } else if (line[i] == '|') {
      out.push_back(trim(cur));
      cur.clear();
    } else {
      cur += line[i];
    }
  }
  // The last piece is pushed even when empty; for an empty line this leaves a single empty cell,
  // which the front removal then takes away.
  out.push_back(trim(cur));
  // A row written "| a | b |" has an empty piece before the first bar and after the last.
  if (!out.empty() && out.front().empty()) out.erase(out.begin());
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// groff: a backslash is written \e, and a line must not start with a control
// character.
std::string groffQuoted(const std::string& s) {
  // The result is one quoted macro argument: groffText escapes it first, then each inner quote is
  // doubled, so Say "x" becomes "Say ""x""".
  std::string g = groffText(s);
  std::string out = "\"";
  for (char c : g) out += (c == '"') ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string groffText(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\e";
    else out += c;
  }
  // For example, ".hidden" becomes "\&.hidden", and "a\b" becomes "a\eb".
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// Screens without rows add nothing, not even their name, and the family keys are left out.
// Escaping is done once on the joined text, so bars in names, keys or actions are all caught.
std::string readmeKeysCell(const KeyTable& table) {
  std::string out;
  for (const KeyScreen& s : table.screens) {
    if (s.rows.empty()) continue;
    if (!out.empty()) out += ' ';
    if (!s.name.english.empty()) out += s.name.english + ": ";
    for (size_t i = 0; i < s.rows.size(); ++i) {
      if (i) out += "; ";
      out += s.rows[i].keys.english + ' ' + s.rows[i].action.english;
    }
    out += '.';
  }
  return markdownSafe(out);
}

// Only lines that start with '|' once trimmed are considered. The first cell must be exactly the
// backquoted edition, and the row needs at least three cells; the first such row wins, and its
// last cell is returned.
std::string readmeKeysCellOf(const std::string& readmeText, const std::string& edition) {
  const std::string first = "`" + edition + "`";
  std::istringstream in(readmeText);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = trim(line);
    if (t.empty() || t[0] != '|') continue;
    const std::vector<std::string> c = cells(t);
    if (c.size() >= 3 && c.front() == first) return c.back();
  }
  return "";
}

std::string readmeKeysCellInFile(const std::string& path, const std::string& edition) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return "";
  std::ostringstream text;
  text << f.rdbuf();
  return readmeKeysCellOf(text.str(), edition);
}

// Each row becomes a .TP item: the keys in bold as the tag line, and the action as the paragraph
// under it. A screen with no rows is left out entirely.
std::string manualKeys(const KeyTable& table) {
  std::string out;
  auto addScreen = [&](const KeyScreen& s) {
    if (s.rows.empty()) return;
    if (!s.name.english.empty()) out += ".SS " + groffQuoted(s.name.english) + "\n";
    for (const KeyRow& r : s.rows) {
      out += ".TP\n.B " + groffQuoted(r.keys.english) + "\n";
      out += groffText(r.action.english) + "\n";
    }
  };
  for (const KeyScreen& s : table.screens) addScreen(s);
  addScreen(familyKeys());
  return out;
}

}  // namespace comforts
