// The table of keys: the README says the same, and every bubble colour gets a
// mark of its own shape.
#include <gtest/gtest.h>

#include <set>

#include "Bubble.h"
#include "KeyTable.h"
#include "Keys.h"
#include "MarkShapes.h"

namespace emerald {
namespace {

TEST(Keys, TheReadmeListsTheSameKeys) {
  EXPECT_EQ(comforts::readmeKeysCell(keyTable()), comforts::readmeKeysCellInFile(GLINTARA_README, "emerald"));
}

TEST(Keys, EveryBubbleColourHasAMarkOfItsOwnShape) {
  std::set<comforts::MarkShape> shapes;
  for (int colour = 1; colour <= kColours; ++colour) {
    const comforts::MarkShape s = comforts::markShapeFor(colourName(colour));
    EXPECT_NE(s, comforts::MarkShape::None) << "colour " << colour << " (" << colourName(colour) << ")";
    shapes.insert(s);
  }
  EXPECT_EQ(shapes.size(), static_cast<size_t>(kColours));
  EXPECT_STREQ(colourName(0), "");
  EXPECT_STREQ(colourName(kColours + 1), "");
}

}  // namespace
}  // namespace emerald
