// One table of an edition's keys and mouse actions, written once in the
// edition's code, read three ways: the F1 help overlay (in the edition's own
// language), the README's keys cell and the manual page (both in English).
//
//   const comforts::KeyTable kTeclas{
//       comforts::Language::Spanish,
//       {"Ganás al vaciar el tablero; perdés si las bolas llegan al piso.",
//        "You win by clearing the board and lose when the balls reach the floor."},
//       {{{"Juego", "Game"},
//         {{{"Izquierda/Derecha", "Left/Right"}, {"giran la flecha", "turn the arrow"}},
//          {"P", {"pausa", "pause"}}}}}};
//
// A `Words` written with one text is the same in both languages (key names
// such as "P" or "F4", or every text of an English edition).
#pragma once

#include <string>
#include <vector>

namespace comforts {

enum class Language { Spanish, English };

struct Words {
  std::string local;    // in the edition's language (what the overlay shows)
  std::string english;  // for the README and the manual page

  Words(const char* both) : local(both), english(both) {}  // NOLINT: tables read better without Words{}
  Words(const char* inLocal, const char* inEnglish) : local(inLocal), english(inEnglish) {}

  const std::string& in(Language l) const { return l == Language::English ? english : local; }
};

struct KeyRow {
  Words keys;    // "Left/Right", "right-drag", "Escape or Q"
  Words action;  // "turn the cannon"
};

// The keys of one screen (menu, game, editor, options); a table with a single
// screen may leave its name empty.
struct KeyScreen {
  Words name;
  std::vector<KeyRow> rows;
};

struct KeyTable {
  Language language;
  Words goal;  // one sentence: how the edition is won and how it is lost
  std::vector<KeyScreen> screens;
};

// The keys every edition shares (F1 help, F2 sound, F3 colour marks, F11 full
// screen, Home camera), in both languages. The overlay and the manual page add
// them after the edition's own screens; the README lists them once for the
// whole family, so its keys cell leaves them out.
const KeyScreen& familyKeys();

// One line of the help overlay, before layout.
struct HelpLine {
  enum Kind { Goal, Screen, Row } kind;
  std::string keys;  // Row only
  std::string text;  // the sentence, the screen's name, or the row's action
};

// The overlay's lines in the edition's language: the goal sentence first,
// then each screen's name and rows, then the family's keys.
std::vector<HelpLine> helpLines(const KeyTable& table);

// The README's keys cell (English, one line, Markdown-safe), for example
// "Menu: Up/Down choose; Return starts. Game: Left/Right aim; Up fires."
// A screen without a name contributes its rows alone.
std::string readmeKeysCell(const KeyTable& table);

// The keys cell of `edition`'s row in the README's "Editions" table
// (`| \`EDITION\` | what it is | keys |`), trimmed; empty when there is no such row.
std::string readmeKeysCellOf(const std::string& readmeText, const std::string& edition);
// The same, reading the README file at `path` (empty when it cannot be read).
std::string readmeKeysCellInFile(const std::string& path, const std::string& edition);

// The keys as groff man(7) text for a KEYS section: a `.SS` per screen and a
// `.TP` item per row, in English, ending with the family's keys.
std::string manualKeys(const KeyTable& table);

// `s` as running text of a groff page: backslashes escaped, a leading dot or
// quote kept from reading as a request.
std::string groffText(const std::string& s);

}  // namespace comforts
