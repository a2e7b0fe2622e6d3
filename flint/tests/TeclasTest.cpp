// The key table the help shows, against the README and the keys the game
// binds; the marks the piece colours get.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "KeyTable.h"
#include "MarkShapes.h"
#include "logicaJuego.h"
#include "teclas.h"

namespace {

TEST(Teclas, TheReadmeSaysWhatTheHelpSays) {
  EXPECT_EQ(comforts::readmeKeysCell(tablaTeclas()), comforts::readmeKeysCellInFile(GLINTARA_README, "flint"));
}

// The words of a table's key names ("W/A/S/D" gives W, A, S and D).
std::set<std::string> palabras(bool enIngles) {
  std::set<std::string> out;
  for (const comforts::KeyScreen& p : tablaTeclas().screens)
    for (const comforts::KeyRow& f : p.rows) {
      const std::string& t = enIngles ? f.keys.english : f.keys.local;
      std::string w;
      for (char ch : t + " ") {
        if (ch == ' ' || ch == '/' || ch == ',') {
          if (!w.empty()) out.insert(w);
          w.clear();
        } else {
          w += ch;
        }
      }
    }
  return out;
}

// Every key and button the game binds is named in the table, in Spanish and
// in English.
TEST(Teclas, EveryBoundKeyIsListed) {
  const std::set<std::string> local = palabras(false), english = palabras(true);
  const struct {
    const char *local, *english;
  } teclas[] = {{"Izquierda", "Left"}, {"Derecha", "Right"}, {"Arriba", "Up"}, {"P", "P"}, {"K", "K"},
                {"L", "L"}, {"Espacio", "Space"}, {"W", "W"}, {"A", "A"}, {"S", "S"}, {"D", "D"},
                {"Z", "Z"}, {"X", "X"}, {"C", "C"}, {"O", "O"}, {"T", "T"}, {"R", "R"}, {"N", "N"},
                {"Q", "Q"}, {"derecho", "right-drag"}};
  for (const auto& t : teclas) {
    EXPECT_EQ(1u, local.count(t.local)) << t.local;
    EXPECT_EQ(1u, english.count(t.english)) << t.english;
  }
}

TEST(Teclas, EachPieceColourHasItsOwnMark) {
  std::set<comforts::MarkShape> formas;
  for (int c = PRIMER_COLOR; c <= ULTIMO_COLOR; ++c) {
    const comforts::MarkShape f = comforts::markShapeFor(nombreColor(c));
    EXPECT_NE(comforts::MarkShape::None, f) << nombreColor(c);
    formas.insert(f);
  }
  EXPECT_EQ(static_cast<size_t>(ULTIMO_COLOR - PRIMER_COLOR + 1), formas.size());
}

}  // namespace
