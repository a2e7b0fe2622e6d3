/*
 * Checks the KeyTable formatters: help lines for the overlay, the README keys cell, finding that
 * cell in a README again, and manual-page items. Each text in a table is a pair whose first member
 * is in the edition's language and whose second is English. helpLines picks the member by
 * language, while the README and manual outputs always use English. The keys shared by every
 * edition are appended to the help lines but left out of the README cell.
 */
#include "KeyTable.h"

#include <gtest/gtest.h>

namespace comforts {
namespace {

// A Spanish edition with a menu and a game screen.
const KeyTable kSpanish{Language::Spanish,
                        {"Ganás al vaciar el tablero.", "You win by clearing the board."},
                        {{{"Menú", "Menu"},
                          {{{"Arriba/Abajo", "Up/Down"}, {"eligen", "choose"}},
                           {"Q", {"sale", "quits"}}}},
                         {{"Juego", "Game"},
                          {{{"Izquierda/Derecha", "Left/Right"}, {"apuntan", "aim"}},
                           {"P", {"pausa", "pause"}}}}}};

// Expected layout: the goal, then each screen's heading followed by its rows, then the family
// heading and its rows. The size check guards the fixed indexes used below.
TEST(KeyTable, HelpLinesAreInTheEditionsLanguageGoalFirstFamilyLast) {
  const std::vector<HelpLine> lines = helpLines(kSpanish);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0].kind, HelpLine::Goal);
  EXPECT_EQ(lines[0].text, "Ganás al vaciar el tablero.");
  EXPECT_EQ(lines[1].kind, HelpLine::Screen);
  EXPECT_EQ(lines[1].text, "Menú");
  EXPECT_EQ(lines[2].keys, "Arriba/Abajo");
  EXPECT_EQ(lines[2].text, "eligen");
  EXPECT_EQ(lines[3].keys, "Q");
  EXPECT_EQ(lines[4].text, "Juego");
  // The family's keys close the list, in Spanish too.
  const size_t family = lines.size() - familyKeys().rows.size() - 1;
  EXPECT_EQ(lines[family].kind, HelpLine::Screen);
  EXPECT_EQ(lines[family].text, "En cualquier pantalla");
  std::vector<std::string> keys;
  for (size_t i = family + 1; i < lines.size(); ++i) keys.push_back(lines[i].keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"F1", "F2", "F3", "F11", "Inicio"}));

  // Switching only the language of a copy flips every line to the English member, the family keys
  // included.
  KeyTable english = kSpanish;
  english.language = Language::English;
  const std::vector<HelpLine> en = helpLines(english);
  EXPECT_EQ(en[0].text, "You win by clearing the board.");
  EXPECT_EQ(en[2].keys, "Up/Down");
  EXPECT_EQ(en.back().keys, "Home");
}

// Screens are written as "Name: keys text; keys text." and joined by spaces. A screen with an
// empty name gets no prefix and one with no rows is dropped. A bar is escaped as "\|" and a
// newline becomes a space, so the cell cannot break the table row.
TEST(KeyTable, ReadmeCellIsOneEnglishLineWithoutTheFamilyKeys) {
  struct Case {
    const char* what;
    KeyTable table;
    std::string cell;
  };
  const Case cases[] = {
      {"named screens", kSpanish, "Menu: Up/Down choose; Q quits. Game: Left/Right aim; P pause."},
      {"one unnamed screen",
       {Language::English, "Clear it.", {{"", {{"Up", "fires"}, {"Q", "quits"}}}}},
       "Up fires; Q quits."},
      {"a bar and a line break are made safe",
       {Language::English, "x", {{"Game", {{"|", "a bar\nkey"}}}}},
       "Game: \\| a bar key."},
      {"an empty screen is left out",
       {Language::English, "x", {{"Menu", {}}, {"Game", {{"Up", "fires"}}}}},
       "Game: Up fires."},
  };
  for (const Case& c : cases) EXPECT_EQ(readmeKeysCell(c.table), c.cell) << c.what;
}

// The edition must match the whole backquoted first cell, so "amber" does not find the "amberish"
// row. The third cell comes back with its escaped bars kept, and missing spaces around the bars
// are tolerated. A row with no keys cell, text that does not start a row, or an absent edition all
// give an empty string.
TEST(KeyTable, KeysCellIsFoundInTheEditionsRow) {
  const std::string readme =
      "# Title\n\n| Edition | What it is | Keys |\n|---|---|---|\n"
      "| `amberish` | not this one | Z zaps. |\n"
      "| `amber` | A board \\| with a bar | Left/Right aim; a \\| b. |\n"
      "|`basalt`|no spaces|Up fires.|\n"
      "| `cobalt` | no keys cell |\n"
      "Text mentioning | `flint` | outside a table row\n";
  struct Case {
    const char* edition;
    const char* cell;
  };
  const Case cases[] = {{"amber", "Left/Right aim; a \\| b."},
                        {"amberish", "Z zaps."},
                        {"basalt", "Up fires."},
                        {"cobalt", ""},
                        {"flint", ""},
                        {"garnet", ""}};
  for (const Case& c : cases) EXPECT_EQ(readmeKeysCellOf(readme, c.edition), c.cell) << c.edition;

  // What the formatter writes is what the reader finds.
  const std::string row = "| `dolomite` | what | " + readmeKeysCell(kSpanish) + " |\n";
  EXPECT_EQ(readmeKeysCellOf(readme + row, "dolomite"), readmeKeysCell(kSpanish));
}

// GLINTARA_README is the path of the project's README, supplied to the test build. A file that
// cannot be read yields an empty cell instead of an error.
TEST(KeyTable, EveryEditionHasAKeysCellInTheRealReadme) {
  for (const char* e : {"amber", "basalt", "cobalt", "dolomite", "emerald", "flint", "garnet"})
    EXPECT_FALSE(readmeKeysCellInFile(GLINTARA_README, e).empty()) << e;
  EXPECT_EQ(readmeKeysCellInFile("/nonexistent/README.md", "amber"), "");
}

// Only the English members appear, and the family keys follow under "Any screen". A lone backslash
// key becomes \e, a text that starts with a dot gets a \& prefix, and quotes inside a quoted key
// are doubled.
TEST(KeyTable, ManualPageItemsAreEnglishAndSafeForGroff) {
  const KeyTable t{Language::Spanish,
                   "x",
                   {{{"Juego", "Game"},
                     {{{"Izquierda", "Left"}, {"gira", "turns"}},
                      {"\\", {"barra", ".starts with a dot"}},
                      {{"\"Q\"", "\"Q\""}, {"sale", "quits"}}}}}};
  const std::string m = manualKeys(t);
  EXPECT_EQ(m.rfind(".SS \"Game\"\n.TP\n.B \"Left\"\nturns\n", 0), 0u) << m;
  EXPECT_NE(m.find(".B \"\\e\"\n\\&.starts with a dot\n"), std::string::npos) << m;
  EXPECT_NE(m.find(".B \"\"\"Q\"\"\"\n"), std::string::npos) << m;
  EXPECT_NE(m.find(".SS \"Any screen\"\n"), std::string::npos);
  EXPECT_NE(m.find(".B \"F11\"\nfull screen or window\n"), std::string::npos);
  EXPECT_NE(m.find(".B \"Home\"\n"), std::string::npos);
  EXPECT_EQ(m.find("Juego"), std::string::npos);
}

}  // namespace
}  // namespace comforts
