/*
 * Checks that the readme's key cell for "garnet" matches the one built from the key help table,
 * and that each of the NUM_COLORES board colours gets its own mark shape, none of them None.
 */
#include <gtest/gtest.h>

#include <set>

#include "BolaJuego.h"
#include "KeyTable.h"
#include "MarkShapes.h"
#include "Teclas.h"

namespace garnet {
namespace {

TEST(Teclas, TheReadmeSaysWhatTheKeyHelpSays) {
  EXPECT_EQ(comforts::readmeKeysCell(tablaTeclas()), comforts::readmeKeysCellInFile(GLINTARA_README, "garnet"));
}

TEST(Teclas, EveryColourOfTheBoardGetsAShapeOfItsOwn) {
  std::set<comforts::MarkShape> formas;
  for (int c = 0; c < NUM_COLORES; ++c) {
    const comforts::MarkShape f = comforts::markShapeFor(nombreDeColor(c));
    EXPECT_NE(f, comforts::MarkShape::None) << nombreDeColor(c);
    formas.insert(f);
  }
  // The set reaches NUM_COLORES only when no two colours share a shape.
  EXPECT_EQ(formas.size(), static_cast<size_t>(NUM_COLORES));
}

}  // namespace
}  // namespace garnet
