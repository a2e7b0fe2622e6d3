// The table of keys: the README says the same, and every ball colour gets a
// mark of its own shape.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Bola.h"
#include "KeyTable.h"
#include "MarkShapes.h"
#include "Teclas.h"

namespace dolomite {
namespace {

TEST(Teclas, TheReadmeListsTheSameKeys) {
  EXPECT_EQ(comforts::readmeKeysCell(teclas()), comforts::readmeKeysCellInFile(GLINTARA_README, "dolomite"));
}

TEST(Teclas, EveryBallColourHasAMarkOfItsOwnShape) {
  // The marks are drawn by the name the panel shows for the colour.
  std::set<comforts::MarkShape> shapes;
  for (const char* archivo : {"gris", "blanco", "amarillo", "rojo", "verde", "azul"}) {
    Color c;
    ASSERT_TRUE(colorDeNombre(archivo, c)) << archivo;
    const comforts::MarkShape s = comforts::markShapeFor(nombreDeColor(c));
    EXPECT_NE(s, comforts::MarkShape::None) << archivo;
    shapes.insert(s);
  }
  EXPECT_EQ(shapes.size(), 6u);
}

}  // namespace
}  // namespace dolomite
