// The table of keys: the README says the same, and every bubble colour gets a
// mark of its own shape.
#include <gtest/gtest.h>

#include <set>

#include "Color.h"
#include "KeyTable.h"
#include "MarkShapes.h"
#include "Teclas.h"

namespace {

TEST(Teclas, ElReadmeDiceLasMismas) {
  EXPECT_EQ(comforts::readmeKeysCell(amber::teclas()), comforts::readmeKeysCellInFile(GLINTARA_README, "amber"));
}

TEST(Teclas, CadaColorTieneSuMarca) {
  // The marks are picked by the colour's name in the map file.
  std::set<comforts::MarkShape> formas;
  for (int codigo = ROJO; codigo <= AZUL; ++codigo) {
    const char* nombre = nombreDeColor(*colorDeCodigo(codigo));
    ASSERT_NE(nullptr, nombre) << codigo;
    const comforts::MarkShape f = comforts::markShapeFor(nombre);
    EXPECT_NE(comforts::MarkShape::None, f) << nombre;
    formas.insert(f);
  }
  EXPECT_EQ(3u, formas.size());
  const Color otro(255, 255, 0, false);
  EXPECT_EQ(nullptr, nombreDeColor(otro));
}

}  // namespace
