/*
 * Tests writing and reading level files. textoNivel renders an editor grid as XML text, and
 * guardarNivel and Editor::guardar write that text to disk. leerNivel and leerNivelDeTexto fill a
 * Tablero from such text. Written text is compared byte for byte with fixtures and shipped levels,
 * then read back to check which places hold bubbles. Failing reads must leave the grid empty,
 * print one line on standard output and give the reason on standard error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Editor.h"
#include "Nivel.h"
#include "WinPath.h"

namespace garnet {
namespace {

std::string fixture(const char* nombre) { return std::string(GARNET_FIXTURES) + "/" + nombre; }

std::string leerBytes(const std::string& ruta) {
  std::string s;
  // A failed read is recorded against the test, but whatever was read is still returned.
  EXPECT_TRUE(winpath::readAll(ruta, s)) << ruta;
  return s;
}

int contar(const std::string& s, const std::string& que) {
  int n = 0;
  // Each search resumes one past the last match, so overlapping matches count: "aa" occurs twice
  // in "aaa".
  for (size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1)) ++n;
  return n;
}

// The editor grid the fixture file was written from.
void rejillaConocida(ColoresEditor& c) {
  for (int r = 0; r < FILAS_EDITOR; ++r)
    for (int j = 0; j < COLUMNAS_EDITOR; ++j) c[r][j] = ((r * 3 + j) % 7) - 1;
}

TEST(Escritura, MatchesTheFixtureByteForByte) {
  ColoresEditor c;
  rejillaConocida(c);
  const std::string texto = textoNivel(c);
  EXPECT_EQ(texto, leerBytes(fixture("editor_grid.xml")));
  // rfind from position 0 returns 0 only when the text starts with the declaration.
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\"?>\n", 0), 0u) << "declaration first, no BOM";
}

TEST(Escritura, AnUntouchedGridHoldsEightyEightNodesAndPlaysEmpty) {
  ColoresEditor c;
  for (auto& fila : c)
    for (int& v : fila) v = -1;
  const std::string texto = textoNivel(c);
  EXPECT_EQ(contar(texto, "<Node "), 88);
  // 88 nodes are written: 8 marked cn and 80 empty places with colour -1.
  EXPECT_EQ(contar(texto, "<Node cn=\"true\" />"), 8);
  EXPECT_EQ(contar(texto, "color=\"-1\" />"), 80);
  Tablero t;
  // A bubble placed beforehand must be cleared by the read, since the result counts zero bubbles.
  t.colocar(3, 3, colorDeCodigo(1));
  ASSERT_TRUE(leerNivelDeTexto(texto.data(), texto.size(), t));
  EXPECT_EQ(t.contarBolas(), 0);
}

TEST(Escritura, RoundTripsThroughTheFileAndReplacesItWhole) {
  const std::string ruta = ::testing::TempDir() + "garnet_nivel_rt.xml";
  ColoresEditor c;
  rejillaConocida(c);
  ASSERT_TRUE(guardarNivel(ruta, c));
  EXPECT_EQ(leerBytes(ruta), textoNivel(c));
  Tablero t;
  ASSERT_TRUE(leerNivel(ruta, t));
  int esperadas = 0;
  for (int r = 0; r < FILAS_EDITOR; ++r) {
    for (int j = 0; j < COLUMNAS_EDITOR; ++j) {
      const BolaJuego* b = t.bola(r, j);
      if (c[r][j] < 0) {
        EXPECT_EQ(b, nullptr) << r << "," << j;
      } else {
        ++esperadas;
        ASSERT_NE(b, nullptr) << r << "," << j;
        EXPECT_EQ(b->color, colorDeCodigo(c[r][j]));
        // A bubble read from the file stands at its grid place's x.
        EXPECT_EQ(b->x, t.posicion(r, j).x);
      }
    }
  }
  EXPECT_EQ(t.contarBolas(), esperadas);
  std::remove(ruta.c_str());
}

TEST(Escritura, AFailedSaveSaysZero) {
  Editor e;
  e.editorColores[0][0] = 2;
  // Standard output holds the result line alone; the reason is on standard
  // error.
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Saving fails when the folder does not exist, and the reason names the path.
  EXPECT_FALSE(e.guardar(::testing::TempDir() + "no-such-dir/nivel0.xml"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Saving result: 0\n");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no-such-dir/nivel0.xml"),
            std::string::npos);

  const std::string ruta = ::testing::TempDir() + "garnet_nivel0.xml";
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(e.guardar(ruta));
  // A successful save prints result 1 and nothing on standard error.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Saving result: 1\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  std::remove(ruta.c_str());
}

// The fixture exercises the reader's rules: the first child never places,
// values carry over, any element name counts, attribute names are exact,
// values are truncated, rows 8 and 9 are read, places and codes out of
// range (or no number at all) place nothing.
TEST(Lectura, CarryOverFirstChildAndRanges) {
  Tablero t;
  ASSERT_TRUE(leerNivel(fixture("carry_over.xml"), t));
  struct Esperada {
    int fila, columna, codigo;
  } esperadas[] = {{1, 1, 1}, {1, 2, 2}, {2, 3, 2}, {8, 4, 3}, {9, 5, 4}, {4, 1, 5}, {4, 2, 5}};
  for (const Esperada& e : esperadas) {
    const BolaJuego* b = t.bola(e.fila, e.columna);
    ASSERT_NE(b, nullptr) << e.fila << "," << e.columna;
    EXPECT_EQ(b->color, colorDeCodigo(e.codigo)) << e.fila << "," << e.columna;
    EXPECT_EQ(b->fila, e.fila);
    EXPECT_EQ(b->columna, e.columna);
  }
  // The grid's first place stays empty even if the first child names it.
  EXPECT_EQ(t.bola(0, 0), nullptr) << "the first child places nothing";
  EXPECT_EQ(t.contarBolas(), 7);
  // Neighbours are ready for the first landing.
  EXPECT_EQ(t.bola(1, 1)->vecinos[2], t.bola(1, 2));
}

TEST(Lectura, ShippedLevelsAreEditorFilesWithBubbles) {
  for (int n = 0; n <= 3; ++n) {
    const std::string ruta = std::string(GARNET_DATA) + "/" + archivoNivel(n);
    Tablero t;
    ASSERT_TRUE(leerNivel(ruta, t)) << ruta;
    EXPECT_GT(t.contarBolas(), 0) << ruta;
    ColoresEditor c;
    for (int r = 0; r < FILAS_EDITOR; ++r)
      for (int j = 0; j < COLUMNAS_EDITOR; ++j) c[r][j] = codigoDeColor(t.bola(r, j) ? t.bola(r, j)->color : nullptr);
    EXPECT_EQ(textoNivel(c), leerBytes(ruta)) << ruta;
  }
}

TEST(Lectura, BadInputPrintsTheMessageAndLeavesTheGridEmpty) {
  // Standard output holds the game's one line; standard error names the
  // file and why it was refused.
  struct Caso {
    const char* que;
    std::string ruta;
    const char* causa;
  } casos[] = {
      {"missing file", fixture("no_such_level.xml"), "the file cannot be read"},
      {"truncated XML", fixture("truncated.xml"), " at byte "},
      {"a folder", fixture(""), "the file cannot be read"},
  };
  for (const Caso& c : casos) {
    Tablero t;
    // A bubble placed before the read must be gone afterwards, even though the read fails.
    t.colocar(2, 2, colorDeCodigo(0));
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(leerNivel(c.ruta, t)) << c.que;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ERROR: No se puede leer el XML.\n") << c.que;
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The message must start with the path followed by ": level rejected: ".
    EXPECT_EQ(err.rfind(c.ruta + ": level rejected: ", 0), 0u) << c.que << ": " << err;
    EXPECT_NE(err.find(c.causa), std::string::npos) << c.que << ": " << err;
    EXPECT_EQ(t.contarBolas(), 0) << c.que;
  }
}

TEST(Lectura, WellFormedButForeignDocumentsPlaceNothing) {
  // Each document parses but has the wrong root, no nodes, or only text, so none of them places a
  // bubble.
  const char* textos[] = {
      "<Profile/>",
      "<Otro><Nodes><Node cn=\"true\"/><Node mapax=\"1\" mapay=\"1\" color=\"1\"/></Nodes></Otro>",
      "<Profile><Nodes/></Profile>",
      "<Profile><Nodes>texto</Nodes></Profile>",
  };
  for (const char* s : textos) {
    Tablero t;
    // Foreign documents still count as a successful read.
    EXPECT_TRUE(leerNivelDeTexto(s, std::strlen(s), t)) << s;
    EXPECT_EQ(t.contarBolas(), 0) << s;
  }
}

TEST(Lectura, TheLetterCaseOfTheNameDoesNotMatter) {
  const std::string dir = ::testing::TempDir() + "garnet_case/";
  std::system(("mkdir -p '" + dir + "'").c_str());
  ColoresEditor c;
  rejillaConocida(c);
  // The file is saved as "Nivel2.XML" and then read back as "nivel2.xml".
  ASSERT_TRUE(guardarNivel(dir + "Nivel2.XML", c));
  Tablero t;
  EXPECT_TRUE(leerNivel(dir + "nivel2.xml", t));
  EXPECT_GT(t.contarBolas(), 0);
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace garnet
