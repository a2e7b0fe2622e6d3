// The table of keys: the README says the same, and every ball colour gets a
// colour mark of its own shape.
#include <gtest/gtest.h>

#include <set>

#include "KeyTable.h"
#include "Keys.h"
#include "MarkShapes.h"
#include "StageFile.h"

namespace basalt {
namespace {

TEST(Keys, TheReadmeListsTheSameKeys) {
  EXPECT_EQ(comforts::readmeKeysCell(keyTable()), comforts::readmeKeysCellInFile(GLINTARA_README, "basalt"));
}

TEST(Keys, EveryBallColourHasAMarkOfItsOwnShape) {
  // The scene marks a ball by its colour's name in the stage files.
  std::set<comforts::MarkShape> shapes;
  for (int code = 0; code < 8; ++code) {
    const comforts::MarkShape s = comforts::markShapeFor(kColourNames[code]);
    EXPECT_NE(s, comforts::MarkShape::None) << kColourNames[code];
    shapes.insert(s);
  }
  EXPECT_EQ(shapes.size(), 8u);
}

}  // namespace
}  // namespace basalt
