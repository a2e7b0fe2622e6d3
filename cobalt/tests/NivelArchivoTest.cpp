/*
 * Tests level reading and writing. GrillaDesdeTexto turns XML text into a grid of bubbles, and
 * XMLManager loads whole levels from files and saves them back. celda builds one bubble entry and
 * leerGrilla draws the grid as letters, so each case compares pictures of rows. The writer tests
 * run in CarpetaDeNiveles, a fresh working folder, because saving always goes to
 * niveles/nuevo.xml.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Tablero.h"
#include "WinPath.h"
#include "XMLManager.h"

namespace {


// A null argument leaves its tag out entirely, so entries missing a field can be built; an empty
// string still writes an empty tag.
std::string celda(const char* existe, const char* fila, const char* col, const char* color = nullptr) {
  std::string s = "<BURBUJA>";
  if (existe) s += std::string("<EXISTE>") + existe + "</EXISTE>";
  if (fila) s += std::string("<FILA>") + fila + "</FILA>";
  if (col) s += std::string("<COLUMNA>") + col + "</COLUMNA>";
  if (color) s += std::string("<COLOR>") + color + "</COLOR>";
  return s + "</BURBUJA>";
}

// Draws the first filas rows, 8 columns each, and frees the grid. Gives an empty vector when no
// grid was built.
std::vector<std::string> leerGrilla(const std::string& xml, int filas = 2) {
  Burbuja*** g = GrillaDesdeTexto(xml);
  std::vector<std::string> out;
  if (!g) return out;
  for (int i = 0; i < filas; ++i) {
    std::string s;
    // The colour is taken modulo 5, so codes beyond 0..4 still give a letter: code 7 draws as 'V'.
    for (int j = 0; j < 8; ++j) s += g[i][j] ? "RAVYN"[g[i][j]->color % 5] : '.';
    out.push_back(s);
  }
  BorrarGrilla(g);
  return out;
}

// In the number case, "1a" reads as 1, "\n2\n" as 2 and "3.9" as 3, and "5e1" with "+0" puts
// yellow at (0, 5). In the odd-row case, row 1 column 7 is dropped while row 0 column 7 is kept.
TEST(LevelReader, ToleranceCases) {
  struct {
    const char* nombre;
    std::string xml;
    std::vector<std::string> esperado;
  } casos[] = {
      {"one bubble", "<NIVEL>" + celda("si", "0", "3", "2") + "</NIVEL>",
       {"...V....", "........"}},
      {"later entry for a cell replaces the earlier",
       "<NIVEL>" + celda("si", "0", "3", "2") + celda("si", "0", "3", "0") + "</NIVEL>",
       {"...R....", "........"}},
      {"later empty entry clears the cell",
       "<NIVEL>" + celda("si", "0", "3", "2") + celda("no", "0", "3") + "</NIVEL>",
       {"........", "........"}},
      {"EXISTE must be exactly si", "<NIVEL>" + celda("Si", "0", "1", "1") + celda("si ", "0", "2", "1") +
       celda("SI", "0", "3", "1") + "</NIVEL>", {"........", "........"}},
      {"last EXISTE wins",
       "<NIVEL><BURBUJA><EXISTE>no</EXISTE><EXISTE>si</EXISTE><FILA>1</FILA><COLUMNA>0</COLUMNA>"
       "<COLOR>3</COLOR></BURBUJA><BURBUJA><EXISTE>si</EXISTE><EXISTE>no</EXISTE><FILA>1</FILA>"
       "<COLUMNA>1</COLUMNA><COLOR>3</COLOR></BURBUJA></NIVEL>",
       {"........", "Y......."}},
      {"odd row column 7 is ignored", "<NIVEL>" + celda("si", "1", "7", "1") + celda("si", "0", "7", "1") + "</NIVEL>",
       {".......A", "........"}},
      {"missing row or column is ignored",
       "<NIVEL>" + celda("si", nullptr, "2", "1") + celda("si", "0", nullptr, "1") + "</NIVEL>",
       {"........", "........"}},
      {"out of range is ignored",
       "<NIVEL>" + celda("si", "12", "0", "1") + celda("si", "-1", "0", "1") +
       celda("si", "0", "8", "1") + celda("si", "0", "-1", "1") +
       celda("si", "99999999999999999999", "0", "1") + "</NIVEL>",
       {"........", "........"}},
      {"values that are not numbers are skipped",
       "<NIVEL>" + celda("si", "x", "0", "1") + celda("si", "", "1", "1") +
       celda("si", "0", "2", "rojo") + celda("si", "0", "-", "1") + "</NIVEL>",
       {"........", "........"}},
      {"a number is read up to its first other character",
       "<NIVEL>" + celda("si", "0", "1a", "1") + celda("si", " 1 ", "\n2\n", "4") +
       celda("si", "1.0", "3.9", "2.7") + celda("si", "+0", "5e1", "3") + "</NIVEL>",
       {".A...Y..", "..NV...."}},
      {"BURBUJA is found anywhere, any root",
       "<OTRO><A><B>" + celda("si", "0", "0", "0") + "</B></A>" + celda("si", "0", "1", "1") + "</OTRO>",
       {"RA......", "........"}},
  };
  // Each case's name is printed when it fails.
  for (const auto& c : casos) {
    EXPECT_EQ(c.esperado, leerGrilla(c.xml)) << c.nombre;
  }
}

TEST(LevelReader, NeverReadsPastTheEndOfTheFile) {
  // Found by fuzzing: a file ending inside a UTF-8 sequence, and colour codes
  // far outside 0..4. Under the sanitizers any overrun fails here.
  std::string texto;
  // The fixture is read whole; the test stops if it can't be read.
  ASSERT_TRUE(winpath::readAll(COBALT_FIXTURES "/utf8-al-final.xml", texto));
  Burbuja*** g = GrillaDesdeTexto(texto);
  BorrarGrilla(g);
  // The largest int as a colour is kept unchanged, not clamped.
  g = GrillaDesdeTexto("<N>" + celda("si", "0", "0", "2147483647") + "</N>");
  ASSERT_NE(nullptr, g[0][0]);
  EXPECT_EQ(2147483647, static_cast<int>(g[0][0]->color));  // drawn white
  BorrarGrilla(g);
}

// A missing file and a malformed one both give no level and the same stdout line.
TEST(LevelReader, UnreadableFileGivesNoLevelAndTheMessage) {
  XMLManager m;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(nullptr, m.GameFromXML("no/existe.xml", false));
  EXPECT_EQ(nullptr, m.GameFromXML(COBALT_FIXTURES "/roto.xml", true));
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, out.find("Failed to load file \"no/existe.xml\"\n"));
  EXPECT_NE(std::string::npos, out.find("roto.xml\"\n"));
  // Standard error tells the two causes apart.
  EXPECT_NE(std::string::npos, err.find("no/existe.xml: level not loaded: the file cannot be read\n")) << err;
  const size_t roto = err.find("roto.xml: level not loaded: ");
  ASSERT_NE(std::string::npos, roto) << err;
  // The search starts at the malformed file's message, so the missing file's earlier "cannot be
  // read" is not counted.
  EXPECT_EQ(std::string::npos, err.find("cannot be read", roto)) << err;
}

// With true the level gets a second player, and each player's cell holds its own bubble object.
TEST(LevelReader, TwoPlayersGetIndependentBoardsFromOneFile) {
  XMLManager m;
  Nivel* n = m.GameFromXML(COBALT_FIXTURES "/pequeno.xml", true);
  ASSERT_NE(nullptr, n);
  ASSERT_NE(nullptr, n->jugador2);
  EXPECT_NE(n->jugador1->matriz[0][0], n->jugador2->matriz[0][0]);
  EXPECT_NE(nullptr, n->jugador1->matriz[0][0]);
  EXPECT_NE(nullptr, n->jugador2->matriz[0][0]);
  delete n;
}

using LevelWriter = CarpetaDeNiveles;

// The saved file must match the fixture byte for byte.
TEST_F(LevelWriter, WritesTheExactFormat) {
  Jugador* j = jugadorDesde({"R..V....", ".A.....Y", "N......."});
  Nivel n(j, nullptr, 1, false);
  XMLManager m;
  ASSERT_TRUE(m.GameToXML(&n));
  // "Niveles" is the existing "niveles" folder.
  EXPECT_EQ(CarpetaDeNiveles::leer(COBALT_FIXTURES "/pequeno.xml"), leer("niveles/nuevo.xml"));
}

// The short fourth row leaves its eighth cell empty. The reloaded board must match over all 12
// rows.
TEST_F(LevelWriter, RoundTripPlaysTheSameBoard) {
  Jugador* j = jugadorDesde({"RAVYNRAV", "YNRAVYN.", "RAVYNRAV", ".......", "...Y...."});
  Nivel n(j, nullptr, 1, false);
  XMLManager m;
  ASSERT_TRUE(m.GameToXML(&n));
  Nivel* otro = m.GameFromXML("Niveles/nuevo.xml", false);
  ASSERT_NE(nullptr, otro);
  EXPECT_EQ(dibujo(j, 12), dibujo(otro->jugador1, 12));
  delete otro;
}

// The first save makes the file; it is then moved aside and a non-empty folder takes its name.
TEST_F(LevelWriter, AFailedSaveSaysSoAndKeepsTheOldFile) {
  Jugador* j = jugadorDesde({"R......."});
  Nivel n(j, nullptr, 1, false);
  XMLManager m;
  ASSERT_TRUE(m.GameToXML(&n));
  std::string antes = leer("niveles/nuevo.xml");
  // A folder where the file should be makes the rename fail, even for root.
  ::rename("niveles/nuevo.xml", "guardado.xml");
  ::mkdir("niveles/nuevo.xml", 0755);
  ::mkdir("niveles/nuevo.xml/x", 0755);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(m.GameToXML(&n));
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("nuevo.xml"));
  EXPECT_EQ(antes, leer("guardado.xml"));
  // The only entry left in niveles is the nuevo.xml folder.
  EXPECT_EQ(0, std::system("test $(ls niveles | wc -l) -eq 1"));  // no temporary left
}

}  // namespace
