// The key table against the README, the colour marks of cobalt's five colours,
// and the key help fitting the game's picture.
#include <gtest/gtest.h>

#include <set>

#include "Burbuja.h"
#include "HelpLayout.h"
#include "KeyTable.h"
#include "MarkShapes.h"
#include "OverlayFont.h"
#include "Teclas.h"

namespace {

TEST(Teclas, TheReadmeSaysTheSameKeys) {
  EXPECT_EQ(comforts::readmeKeysCell(cobalt::teclas()), comforts::readmeKeysCellInFile(GLINTARA_README, "cobalt"));
}

TEST(Teclas, EveryColourHasAMarkOfItsOwn) {
  std::set<comforts::MarkShape> vistas;
  for (int c : {ROJO, AZUL, VERDE, AMARILLO, NARANJA}) {
    const comforts::MarkShape forma = comforts::markShapeFor(nombreColor(c));
    EXPECT_NE(comforts::MarkShape::None, forma) << nombreColor(c);
    EXPECT_TRUE(vistas.insert(forma).second) << nombreColor(c) << " shares its mark";
  }
  // A code beyond the five is drawn white, and marked as white, unlike them.
  EXPECT_EQ(0u, vistas.count(comforts::markShapeFor(nombreColor(7))));
}

TEST(Teclas, TheKeyHelpFitsThePictureReadably) {
  comforts::OverlayFont fuente;
  std::string error;
  ASSERT_TRUE(fuente.load(comforts::defaultFontPath(), &error)) << error;
  const comforts::HelpLayout l =
      comforts::layoutHelp(comforts::helpLines(cobalt::teclas()), {1240, 700},
                           [&](const std::string& s, int px) { return fuente.width(s, px); });
  EXPECT_TRUE(l.fits);
  EXPECT_GE(l.pixelSize, 13);
}

}  // namespace
