// Level files: values by position, the row-building rule, what is skipped,
// and files that are not levels at all. Also the shipped levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Tablero.h"

namespace dolomite {
namespace {

// The board a file gives, as text (see Tablero.h), with its row count and
// level number: "7|rows|..." .
std::string tablero(const DatosNivel& d) {
  // Writes the level number, the row count, then one field per row with a letter for each ball and
  // a dot for each empty cell. Even rows get 10 characters and odd rows 9, e.g.
  // "1|2|k.........|.........".
  std::string s = std::to_string(d.levelNumber) + "|" + std::to_string(d.rows);
  for (int k = 0; k < d.rows; ++k) {
    s += '|';
    for (int i = 0; i < TechoH::cellsInRow(k); ++i)
      s += d.balls[k][i] ? letraDeColor(*d.balls[k][i]) : '.';
  }
  return s;
}

// On failure returns "error: " and the reason, so a case that should parse but does not shows why.
std::string leer(const std::string& texto) {
  DatosNivel d;
  std::string error;
  if (!leerNivelDeTexto(texto, d, error)) return "error: " + error;
  return tablero(d);
}

TEST(ArchivoNivel, ValuesAreTakenByPositionWhateverTheNames) {
  // Each case holds a label shown on failure, the level text, and the board that tablero should
  // make of it.
  struct Case {
    const char* what;
    const char* xml;
    const char* board;
  } cases[] = {
      {"names ignored, first attributes used",
       "<x n='4' m='9'><y><z i='0' j='5'><c k='1' q='3'><b c='rojo' d='azul'/></c>"
       "<c k='2'><b c='verde'/><b c='azul'/></c></z></y></x>",
       "4|1|.rg......."},
      {"row 1 column 9 is not placed, the row still counts",
       "<n v='1'><f><r i='0'><c c='0'><b c='gris'/></c></r>"
       "<r i='1'><c c='9'><b c='gris'/></c></r></f></n>",
       "1|2|k.........|........."},
      {"rows 0 and 2 without 1: row 2 left out, two rows",
       "<n v='2'><f><r i='0'><c c='0'><b c='azul'/></c></r>"
       "<r i='2'><c c='0'><b c='azul'/></c></r></f></n>",
       "2|2|b.........|........."},
      {"rows in any order, the later cell replaces the earlier",
       "<n v='3'><f><r i='1'><c c='0'><b c='blanco'/></c></r>"
       "<r i='0'><c c='4'><b c='rojo'/></c><c c='4'><b c='amarillo'/></c></r></f></n>",
       "3|2|....y.....|w........"},
      {"unknown colours, no ball element, no attribute: no ball",
       "<n v='3'><f><r i='0'><c c='0'><b c='Rojo'/></c><c c='1'/><c c='2'><b/></c>"
       "<c c='3'><b c=' rojo'/></c><c c='4'><b c='rojo'/></c></r></f></n>",
       "3|1|....r....."},
      {"a later cell without a ball empties the place",
       "<n v='3'><f><r i='0'><c c='4'><b c='rojo'/></c><c c='5'><b c='azul'/></c>"
       "<c c='4'><b c='rosa'/></c></r></f></n>",
       "3|1|.....b...."},
      {"numbers read as %d does: blanks, sign, trailing text",
       "<n v=' +12abc'><f><r i=' 0 '><c c='3x'><b c='verde'/></c></r></f></n>",
       "12|1|...g......"},
      {"bad numbers and indices out of range are skipped",
       "<n v='nueve'><f><r i='50'><c c='0'><b c='rojo'/></c></r>"
       "<r i='-1'><c c='0'><b c='rojo'/></c></r><r i='x'><c c='0'><b c='rojo'/></c></r>"
       "<r i='99999999999'><c c='0'><b c='rojo'/></c></r>"
       "<r i='0'><c c='10'><b c='rojo'/></c><c c='-1'><b c='rojo'/></c><c c=''><b c='rojo'/></c>"
       "<c c='0'><b c='azul'/></c></r></f></n>",
       "0|1|b........."},
      {"no container, no rows: a level without rows",
       "<n v='5'/>", "5|0"},
      {"text and comments between elements are not elements",
       "<n v='6'>hola<!-- x --><f>texto<r i='0'>t<c c='1'>u<b c='azul'/></c></r></f></n>",
       "6|1|.b........"},
  };
  // In the first case, the root's first attribute gives level 4, the row element's first gives row
  // 0, and each cell's first gives its column. The first ball of column 2 wins over the second,
  // and the other attributes are ignored.
  for (const Case& c : cases) EXPECT_EQ(leer(c.xml), c.board) << c.what;
}

TEST(ArchivoNivel, ALaterCellReplacesAnEarlierOneEvenWithoutABall) {
  DatosNivel d;
  std::string error;
  ASSERT_TRUE(leerNivel(DOLOMITE_FIXTURES "/celdas-repetidas.xml", d, error)) << error;
  EXPECT_EQ(tablero(d), "9|1|g.b.....k.");
  // The level built from it holds those balls and nothing where they were taken away.
  Level l(d, fijo(0.3f));
  EXPECT_EQ(dibujo(l), "g.b.....k.");
}

TEST(ArchivoNivel, RowsFromFileAreBuiltUpToFifty) {
  std::string xml = "<n v='1'><f>";
  for (int k = 0; k < 50; ++k) xml += "<r i='" + std::to_string(k) + "'><c c='0'><b c='rojo'/></c></r>";
  DatosNivel d;
  std::string error;
  ASSERT_TRUE(leerNivelDeTexto(xml + "</f></n>", d, error));
  // Row 49 is the last index below FILAS, so all 50 rows are kept and the board's top equals the
  // limit.
  EXPECT_EQ(d.rows, 50);
  Level l(d, fijo(0.3f));
  EXPECT_EQ(l.board.top(), 50);
  l.frame(0);
  // A full board already reaches the floor, so the first frame, with no time passed, loses the
  // level.
  EXPECT_EQ(l.state, Level::LOST);
  // A landing with no row left to add still finds a place or none, safely.
  auto b = std::make_shared<Bola>(colores::AZUL, Vector3{0, -10, 0});
  l.board.attach(b);
  EXPECT_EQ(l.board.top(), 50);
}

TEST(ArchivoNivel, FilesThatAreNotLevelsSayWhy) {
  // A scratch folder in the system temp directory, with a subfolder to give a path that exists but
  // is not a regular file.
  const auto dir = std::filesystem::temp_directory_path() / "dolomite-archivo-test";
  std::filesystem::create_directories(dir / "carpeta");
  auto write = [&](const char* name, const std::string& text) {
    // Binary mode writes the text byte for byte; the helper returns the file's path for the case
    // table.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  struct Case {
    std::string file;
    std::string reason;
  } cases[] = {
      {(dir / "no-such-file.xml").string(), "no such file"},
      {(dir / "carpeta").string(), "not a regular file"},
      {write("vacio.xml", ""), "Error document empty."},
      {write("roto.xml", "<n v='1'><f><r i='0'></f></n>"), "Error reading end tag."},
      {write("texto.xml", "nivel 1: rojo rojo"), "Error document empty."},
      {DOLOMITE_FIXTURES "/roto.xml", "Error reading end tag. (line 7)"},
  };
  for (const Case& c : cases) {
    DatosNivel d;
    std::string error;
    EXPECT_FALSE(leerNivel(c.file, d, error)) << c.file;
    // Only the start of the reason is compared, so detail after it, such as the line number in the
    // fixture case, does not break the other cases.
    EXPECT_EQ(error.substr(0, c.reason.size()), c.reason) << c.file << ": " << error;
  }
  // Reached even when checks fail, since EXPECT does not stop the test.
  std::filesystem::remove_all(dir);
}

TEST(ArchivoNivel, ShippedLevelsArePlayableFromEasyToHard) {
  // Ball count of the previous level, so each level must hold strictly more than the one before.
  int anterior = 0;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    DatosNivel d;
    std::string error;
    ASSERT_TRUE(leerNivel(DOLOMITE_DATA "/niveles/nivel" + std::to_string(n) + ".xml", d, error))
        << error;
    EXPECT_EQ(d.levelNumber, n);
    int bolas = 0;
    for (int k = 0; k < d.rows; ++k)
      for (int i = 0; i < TechoH::cellsInRow(k); ++i) bolas += d.balls[k][i].has_value();
    // Every ball of the file was placed: no gaps, no odd column 9.
    std::ifstream f(DOLOMITE_DATA "/niveles/nivel" + std::to_string(n) + ".xml");
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    size_t enArchivo = 0;
    for (size_t p = texto.find("<bola"); p != std::string::npos; p = texto.find("<bola", p + 1))
      ++enArchivo;
    EXPECT_EQ(size_t(bolas), enArchivo);
    EXPECT_GT(bolas, anterior);  // more balls as they get harder
    anterior = bolas;
    // Room to play: well above the losing 14 rows.
    EXPECT_LE(d.rows, 10);
    Level l(d, fijo(0.9f));
    // A frame with no time passing checks the starting state: the level must be neither lost nor
    // won at once.
    l.frame(0);
    EXPECT_EQ(l.state, Level::PLAYING);
    // Every ball hangs from row 0.
    std::vector<Posicion> pendientes;
    bool alcanzada[50][10] = {};
    for (int i = 0; i < 10; ++i) pendientes.push_back({0, i});
    while (!pendientes.empty()) {
      const Posicion p = pendientes.back();
      pendientes.pop_back();
      // valid is checked first, so off-board neighbours such as row -1 or column -1 never index
      // alcanzada; empty cells stop the flood.
      if (!l.board.valid(p.fila, p.columna) || alcanzada[p.fila][p.columna] ||
          !d.balls[p.fila][p.columna])
        continue;
      alcanzada[p.fila][p.columna] = true;
      for (const Posicion& v : TechoH::neighbours(p.fila, p.columna)) pendientes.push_back(v);
    }
    // A ball not reached from row 0 fails with its position.
    for (int k = 0; k < d.rows; ++k)
      for (int i = 0; i < TechoH::cellsInRow(k); ++i)
        EXPECT_EQ(d.balls[k][i].has_value(), alcanzada[k][i]) << "loose ball at " << k << "," << i;
  }
}

}  // namespace
}  // namespace dolomite
