/*
 * Tests the help layout: helpLines turns a KeyTable into lines, layoutHelp places them in an area
 * using a width function, and wrapText breaks one text to a width. Most cases measure with
 * fakeWidth, so the expected results do not depend on any font; one test uses the real font.
 * expectInsideAndApart checks that every placed text lies inside the area and that no two overlap.
 * Tables range from one short screen to far more than any area can hold.
 */
#include "HelpLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "OverlayFont.h"

namespace comforts {
namespace {

// A font whose every character is 0.6 of the pixel size wide.
int fakeWidth(const std::string& s, int px) {
  // Counts code points, not bytes. For example, "cañón" is 5 characters, which at 10 px gives 5 *
  // 10 * 6 / 10 = 30 pixels.
  return static_cast<int>(decodeUtf8(s).size() * px * 6 / 10);
}

// About as much as the fullest edition has (four screens, twenty rows), in
// Spanish, which runs longer than English.
KeyTable bigTable() {
  return {Language::Spanish,
          {"Ganás cuando vacías el tablero; perdés cuando una burbuja llega a la fila de abajo del área de juego.",
           "x"},
          {{"Título", {{"S", "empieza"}, {"Q", "sale"}}},
           {"Juego",
            {{"Izquierda/Derecha", "giran el cañón"},
             {"Espacio", "dispara"},
             {"1-7", "cambian el color de la burbuja cargada"},
             {"P", "pausa"},
             {"O", "opciones (O otra vez vuelve)"},
             {"arrastrar con el botón derecho", "gira la cámara"},
             {"rueda", "acerca y aleja la cámara"},
             {"Q", "sale"}}},
           {"Opciones",
            {{"Arriba/Abajo", "eligen"},
             {"Izquierda/Derecha", "cambian el valor (mantenidas en la velocidad)"},
             {"O", "cierra la pantalla y aplica lo elegido"}}},
           {"Editor",
            {{"arrastrar con el botón izquierdo", "lleva un color de la columna derecha a la grilla"},
             {"botón derecho", "borra"},
             {"L y dígitos", "escriben el número del nivel"},
             {"Return", "guarda (cada burbuja debe colgar de la fila de arriba)"},
             {"Q", "sale"}}}}};
}

// Far more than any edition: it cannot fit a small picture.
KeyTable hugeTable() {
  KeyTable t = bigTable();
  for (int i = 0; i < 3; ++i) t.screens.insert(t.screens.end(), t.screens.begin(), t.screens.begin() + 4);
  return t;
}

KeyTable smallTable() {
  return {Language::English, "Clear the board to win.", {{"", {{"Left/Right", "aim"}, {"Up", "fires"}}}}};
}

struct Box {
  int x0, y0, x1, y1;
};

// Each box is the text's measured width at the layout's pixel size, by one lineHeight tall. Each
// box is compared with every earlier one.
void expectInsideAndApart(const HelpLayout& L, Size area, const MeasureText& width, const char* what) {
  std::vector<Box> boxes;
  for (const PlacedText& t : L.texts) {
    const Box b{t.x, t.y, t.x + width(t.text, L.pixelSize), t.y + L.lineHeight};
    EXPECT_GE(b.x0, 0) << what << ": " << t.text;
    EXPECT_GE(b.y0, 0) << what << ": " << t.text;
    EXPECT_LE(b.x1, area.w) << what << ": " << t.text;
    EXPECT_LE(b.y1, area.h) << what << ": " << t.text;
    for (const Box& o : boxes) {
      // The comparisons are strict, so boxes that only touch do not count as overlapping.
      const bool overlap = b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1;
      EXPECT_FALSE(overlap) << what << ": " << t.text << " at " << t.x << "," << t.y;
    }
    boxes.push_back(b);
  }
}

// leastPixels is the smallest pixel size accepted and largestColumns the most columns. The small
// table is expected at the largest size.
TEST(HelpLayout, FitsTheSmallestAndLargestWindowsReadably) {
  struct Case {
    const char* what;
    KeyTable table;
    Size area;
    int leastPixels;
    int largestColumns;
  };
  const Case cases[] = {
      {"big table, 640 x 480", bigTable(), {640, 480}, 12, 3},
      {"big table, 1320 x 768", bigTable(), {1320, 768}, 16, 3},
      {"small table, 640 x 480", smallTable(), {640, 480}, kHelpLargestPixels, 1},
      {"small table, 1320 x 768", smallTable(), {1320, 768}, kHelpLargestPixels, 1},
  };
  for (const Case& c : cases) {
    const HelpLayout L = layoutHelp(helpLines(c.table), c.area, fakeWidth);
    EXPECT_TRUE(L.fits) << c.what;
    EXPECT_GE(L.pixelSize, c.leastPixels) << c.what;
    EXPECT_LE(L.columns, c.largestColumns) << c.what;
    ASSERT_FALSE(L.texts.empty());
    EXPECT_EQ(L.texts.front().style, PlacedText::Goal) << c.what;
    size_t rows = 0;
    // There can be more Keys texts than rows, for example when keys wrap, so the check is at
    // least, not equal.
    for (const HelpLine& h : helpLines(c.table)) rows += h.kind == HelpLine::Row;
    size_t keys = 0;
    for (const PlacedText& t : L.texts) keys += t.style == PlacedText::Keys;
    EXPECT_GE(keys, rows) << c.what << ": every row shows its keys";
    expectInsideAndApart(L, c.area, fakeWidth, c.what);
  }
}

// Needs the font installed at defaultFontPath; a failed load stops the test with FreeType's error
// text.
TEST(HelpLayout, WithTheRealFontEveryLineFitsIn640x480) {
  OverlayFont font;
  std::string error;
  ASSERT_TRUE(font.load(defaultFontPath(), &error)) << error;
  const MeasureText width = [&font](const std::string& s, int px) { return font.width(s, px); };
  const HelpLayout L = layoutHelp(helpLines(bigTable()), {640, 480}, width);
  EXPECT_TRUE(L.fits);
  EXPECT_GE(L.pixelSize, 11);
  expectInsideAndApart(L, {640, 480}, width, "real font");
}

// Even when the table cannot fit, every text placed at the smallest size stays inside the area and
// apart from the others.
TEST(HelpLayout, WhenNothingFitsTheTextStaysInsideAndSaysSo) {
  const HelpLayout L = layoutHelp(helpLines(hugeTable()), {640, 480}, fakeWidth);
  EXPECT_FALSE(L.fits);
  EXPECT_EQ(L.pixelSize, kHelpSmallestPixels);
  EXPECT_GT(L.texts.size(), 40u);
  expectInsideAndApart(L, {640, 480}, fakeWidth, "cut");
}

TEST(HelpLayout, TextWrapsAtSpacesAndBreaksLongWordsBetweenCharacters) {
  struct Case {
    std::string text;
    int width;  // at 10 px a character is 6 pixels
    std::vector<std::string> lines;
  };
  // At 10 px a character is 6 pixels, so width 60 holds 10 characters and 24 holds 4. Spaces at
  // the start and end, and runs of spaces, are dropped. An empty text gives one empty line. A word
  // breaks after a '/' only when it cannot fit whole, as in "Arriba/Abajo" at 48. "1/2 luces" at
  // 30 wraps at the space.
  const std::vector<Case> cases = {
      {"pausa", 60, {"pausa"}},
      {"gira el cañón", 60, {"gira el", "cañón"}},
      {"¿Dónde? ¡Aquí!", 48, {"¿Dónde?", "¡Aquí!"}},
      {"ññññññ", 24, {"ññññ", "ññ"}},
      {"", 24, {""}},
      {"  dos   espacios ", 60, {"dos", "espacios"}},
      {"Arriba/Abajo", 48, {"Arriba/", "Abajo"}},
      {"Arriba/Abajo eligen", 100, {"Arriba/Abajo", "eligen"}},
      {"1/2 luces", 30, {"1/2", "luces"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width, 10, fakeWidth), c.lines) << c.text;
}

}  // namespace
}  // namespace comforts
