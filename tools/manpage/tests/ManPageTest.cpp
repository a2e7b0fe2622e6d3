/*
 * Checks manpage::page against a small key table. One test builds emerald's page and looks for the
 * title line, the order of the sections, and the option, key and file entries. It also checks the
 * escaping of a backslash and a leading dot, and the SEE ALSO list. The other test checks the
 * wording when nothing is writable, and that amber's page has no --editor.
 */
#include "ManPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each text pair holds the Spanish string first and the English second, and the page shows the
// English. The second key has a backslash label and a description that starts with a dot, so
// escaping is tested.
const comforts::KeyTable kTable{
    comforts::Language::Spanish,
    {"Ganás vaciando el tablero.", "You win by clearing the board."},
    {{{"Juego", "Game"},
      {{{"Izquierda/Derecha", "Left/Right"}, {"giran", "turn the cannon"}},
       {"\\", {"barra", ".dots and a \\ backslash"}}}}}};

// A missing text is a non-fatal failure and returns npos. The order comparisons that follow still
// run and then fail as well.
size_t at(const std::string& page, const std::string& what) {
  const size_t p = page.find(what);
  EXPECT_NE(p, std::string::npos) << "missing: " << what;
  return p;
}

TEST(ManPage, SectionsInOrderWithTheOptionsKeysAndFiles) {
  manpage::Facts f{"emerald", "Cannon bubble shooter", "Fire bubbles.", "1.2.3", "2026-01-02",
                   "/usr/share/games/glintara/emerald", {"assets/level_data"}};
  const std::string p = manpage::page(f, kTable, options::forEdition("emerald"));
  // rfind with position 0 matches only at the start, so this asserts the page begins with the
  // title line.
  EXPECT_EQ(p.rfind(".TH GLINTARA\\-EMERALD 6 \"2026-01-02\" \"Glintara 1.2.3\"", 0), 0u);
  const size_t name = at(p, ".SH NAME\nglintara\\-emerald \\- Cannon bubble shooter\n");
  // The expected text also fixes --editor as the first of emerald's options.
  const size_t synopsis = at(p, ".SH SYNOPSIS\n.B glintara\\-emerald\n[\\fB\\-\\-editor\\fR]");
  const size_t options = at(p, ".SH OPTIONS\n");
  const size_t keys = at(p, ".SH KEYS\n");
  const size_t files = at(p, ".SH FILES\n");
  const size_t exit = at(p, ".SH EXIT STATUS\n");
  EXPECT_LT(name, synopsis);
  EXPECT_LT(synopsis, options);
  EXPECT_LT(options, keys);
  EXPECT_LT(keys, files);
  EXPECT_LT(files, exit);
  at(p, "You win by clearing the board.");
  at(p, ".TP\n.B \\-\\-mute\n");
  at(p, ".TP\n.B \\-\\-editor\n");
  at(p, ".SS \"Game\"\n.TP\n.B \"Left/Right\"\nturn the cannon\n");
  // A backslash is printed, a leading dot does not become a request.
  at(p, ".B \"\\e\"\n\\&.dots and a \\e backslash\n");
  at(p, "\\fIassets/level_data\\fR");
  at(p, ".I /usr/share/games/glintara/emerald/\n");
  at(p, "\\fBfullscreen.emerald\\fR");
  // The other six games, and not this one.
  at(p, ".BR glintara\\-amber (6),\n");
  at(p, ".BR glintara\\-garnet (6)\n");
  // The page's own edition must not appear among the cross-references.
  EXPECT_EQ(p.find(".BR glintara\\-emerald"), std::string::npos);
}

TEST(ManPage, AGameThatWritesNothingSaysOnlyThatFilesAreLinked) {
  manpage::Facts f{"amber", "s", "d", "1", "2026-01-02", "/x", {}};
  const std::string p = manpage::page(f, kTable, options::forEdition("amber"));
  at(p, "the shipped files are linked into it.\n");
  // Amber's option list has no --editor, so neither the synopsis nor OPTIONS mention it.
  EXPECT_EQ(p.find("\\-\\-editor"), std::string::npos);
}

}  // namespace
