// The level files: what the reader takes, what it skips, where it stops, and
// the shipped levels.
#include <cstdio>
#include <string>
#include <vector>

#include "Entorno.h"
#include "WinPath.h"

namespace {

using Nivel = Entorno;

// One case for cargarMatrizDesdeTexto: the text given, whether the call must report it as XML, the
// cells to check afterwards, and a fragment the warning must contain.
struct Lectura {
  const char* nombre;
  std::string texto;
  bool xml;                   // parsed as XML
  std::vector<Celda> celdas;  // cells checked afterwards
  const char* aviso;          // part of the problem told, "" for none
};

// The XML declaration that most cases start with. The cases that drop the closing tag, are empty
// or end mid-sequence exercise the "no es XML valido" path instead.
const std::string cab = "<?xml version=\"1.0\" ?>\n";

// The cases also show that a skipped row, column or value leaves earlier and later cells
// untouched, while a missing number or Ficha ends the reading where it occurs.
TEST_F(Nivel, Reader) {
  const Lectura casos[] = {
      {"rows and columns by their text",
       cab + "<Tablero><Fila>0<Columna>3<Ficha>2</Ficha></Columna></Fila>"
             "<Fila> 2 <Columna> 11 <Ficha> 4 </Ficha></Columna></Fila></Tablero>",
       true, {{0, 3, 2}, {2, 11, 4}, {0, 4, 0}}, ""},
      {"several columns in one row",
       cab + "<Tablero><Fila>1<Columna>2<Ficha>1</Ficha></Columna><Columna>3<Ficha>3</Ficha>"
             "</Columna><Columna>4<Ficha>4</Ficha></Columna></Fila></Tablero>",
       true, {{1, 2, 1}, {1, 3, 3}, {1, 4, 4}}, ""},
      {"a value of 0 clears the cell",
       cab + "<Tablero><Fila>0<Columna>5<Ficha>0</Ficha></Columna></Fila></Tablero>",
       true, {{0, 5, 0}, {0, 6, 2}}, ""},
      {"column 0 of an odd row takes the value given",
       cab + "<Tablero><Fila>1<Columna>0<Ficha>3</Ficha></Columna></Fila></Tablero>",
       true, {{1, 0, 3}, {3, 0, INUTIL}}, ""},
      {"comments between elements are skipped",
       cab + "<Tablero><!-- top --><Fila>0<Columna>1<Ficha>2</Ficha></Columna><!-- a -->"
             "<Columna>2<Ficha>3</Ficha></Columna></Fila><!-- b --><Fila>1<Columna>1<Ficha>4"
             "</Ficha></Columna></Fila></Tablero>",
       true, {{0, 1, 2}, {0, 2, 3}, {1, 1, 4}}, ""},
      {"rows and columns off the board are skipped",
       cab + "<Tablero><Fila>15<Columna>1<Ficha>2</Ficha></Columna></Fila><Fila>-1<Columna>1"
             "<Ficha>2</Ficha></Columna></Fila><Fila>0<Columna>12<Ficha>1</Ficha></Columna>"
             "<Columna>-1<Ficha>1</Ficha></Columna><Columna>99999999999999<Ficha>1</Ficha>"
             "</Columna><Columna>7<Ficha>1</Ficha></Columna></Fila></Tablero>",
       true, {{0, 7, 1}, {0, 11, 0}, {0, 0, 0}, {14, 1, 0}},
       "fila 15 fuera del tablero (0..14); fila -1 fuera del tablero (0..14); columna 12 fuera del "
       "tablero (0..11); 2 problemas mas"},
      {"a value that is no colour is skipped",
       cab + "<Tablero><Fila>0<Columna>1<Ficha>7</Ficha></Columna><Columna>2<Ficha>-1</Ficha>"
             "</Columna><Columna>3<Ficha>4</Ficha></Columna></Fila></Tablero>",
       true, {{0, 1, 0}, {0, 2, 0}, {0, 3, 4}},
       "ficha 7 no es un color (1..4) ni 0; ficha -1 no es un color (1..4) ni 0"},
      {"a problem before the one that stops the reading is told with it",
       cab + "<Tablero><Fila>20<Columna>1<Ficha>1</Ficha></Columna></Fila><Fila>0<Columna>2"
             "</Columna></Fila></Tablero>",
       true, {{0, 2, 0}},
       "fila 20 fuera del tablero (0..14); una Columna sin su Ficha; el resto del archivo no se lee"},
      {"a column without its Ficha stops the reading there",
       cab + "<Tablero><Fila>0<Columna>1<Ficha>1</Ficha></Columna><Columna>2</Columna>"
             "<Columna>3<Ficha>1</Ficha></Columna></Fila><Fila>1<Columna>1<Ficha>2</Ficha>"
             "</Columna></Fila></Tablero>",
       true, {{0, 1, 1}, {0, 3, 0}, {1, 1, 0}}, "sin su Ficha"},
      {"a row without its number stops the reading there",
       cab + "<Tablero><Fila>0<Columna>1<Ficha>1</Ficha></Columna></Fila><Fila><Columna>2"
             "<Ficha>1</Ficha></Columna></Fila><Fila>1<Columna>1<Ficha>2</Ficha></Columna>"
             "</Fila></Tablero>",
       true, {{0, 1, 1}, {0, 2, 0}, {1, 1, 0}}, "una Fila sin su numero"},
      {"a text that is no number is no number",
       cab + "<Tablero><Fila>0<Columna>x<Ficha>1</Ficha></Columna></Fila></Tablero>",
       true, {{0, 0, 0}}, "una Columna sin su numero"},
      {"numbers followed by other text count",
       cab + "<Tablero><Fila>0<Columna>4b<Ficha>2 rojo</Ficha></Columna></Fila></Tablero>",
       true, {{0, 4, 2}}, ""},
      {"no Tablero",
       cab + "<Board><Fila>0<Columna>1<Ficha>1</Ficha></Columna></Fila></Board>",
       true, {{0, 1, 0}}, "falta el elemento Tablero"},
      {"not XML",
       cab + "<Tablero><Fila>0<Columna>1<Ficha>1</Ficha></Columna></Fila>",
       false, {{0, 1, 0}, {0, 6, 2}}, "no es XML valido"},
      {"empty file", "", false, {{0, 6, 2}}, "no es XML valido"},
      {"a file ending inside a UTF-8 sequence", cab + "<Tablero a=\"\xC3", false, {}, "no es XML valido"},
  };
  for (const Lectura& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from a fresh board, so it sees only its own cells and the piece placed
    // next. That is also why the {3, 0, INUTIL} check holds: crearMatriz itself marks column 0 of
    // odd rows.
    crearMatriz();
    matriz[0][6] = 2;  // a piece already there
    std::string aviso;
    // The return value only says whether the text parsed as XML. Cases with skipped cells, or
    // whose reading stopped early, still expect true.
    EXPECT_EQ(c.xml, cargarMatrizDesdeTexto(c.texto, aviso));
    for (const Celda& p : c.celdas) EXPECT_EQ(p.valor, matriz[p.fila][p.col]) << p.fila << "," << p.col;
    // An empty fragment demands an empty warning. Otherwise only a substring is sought, so the
    // off-board case checks the joined wording: three problems named, the other two counted.
    if (*c.aviso)
      EXPECT_NE(std::string::npos, aviso.find(c.aviso)) << aviso;
    else
      EXPECT_EQ("", aviso);
  }
}

// Only levels 1 to 3 have a file name; 0 and 4 give null.
TEST_F(Nivel, LevelFileNames) {
  EXPECT_STREQ("nivel1.xml", archivoNivel(1));
  EXPECT_STREQ("nivel3.xml", archivoNivel(3));
  EXPECT_EQ(nullptr, archivoNivel(0));
  EXPECT_EQ(nullptr, archivoNivel(4));
}

// Standard output is captured too, to show that the message goes to standard error alone.
TEST_F(Nivel, MissingFileLeavesTheBoardAndIsToldOnceOnStandardError) {
  poner({{0, 2, 3}});
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Two failed loads of the same missing file produce a single line, as the exact comparison below
  // checks.
  EXPECT_FALSE(cargarMatriz());
  EXPECT_FALSE(cargarMatriz());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
  EXPECT_EQ("flint: nivel1.xml: no se puede abrir el archivo\n", err);
  // A failed load leaves the board as it was: the piece at (0, 2) is still the only one.
  EXPECT_EQ(3, matriz[0][2]);
  EXPECT_EQ(1, piezas());

  // Once it reads, a later problem is told again.
  escribir("nivel1.xml", nivelXml({{0, 1, 1}}));
  ::testing::internal::CaptureStderr();
  // This successful load is what lets the next failure be told again.
  EXPECT_TRUE(cargarMatriz());
  ::testing::internal::GetCapturedStderr();
  std::remove("nivel1.xml");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(cargarMatriz());
  EXPECT_NE("", ::testing::internal::GetCapturedStderr());
}

// The file is written in capitals, while archivoNivel gives "nivel2.xml", and the load still finds
// it.
TEST_F(Nivel, FileNamesInAnyLetterCase) {
  escribir("NIVEL2.XML", nivelXml({{0, 3, 4}}));
  nivel = 2;
  EXPECT_TRUE(cargarMatriz());
  EXPECT_EQ(4, matriz[0][3]);
}

// The shipped levels read cleanly, hang from row 0, stay clear of the
// losing row, and grow harder.
TEST_F(Nivel, ShippedLevels) {
  // Piece count of the previous level; starting at 0, level 1 only needs at least one piece.
  int anterior = 0;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    std::string texto;
    // FLINT_DATA is read directly, since the fixture's working folder is an empty temporary one.
    ASSERT_TRUE(winpath::readAll(std::string(FLINT_DATA) + "/" + archivoNivel(n), texto));
    crearMatriz();
    std::string aviso;
    ASSERT_TRUE(cargarMatrizDesdeTexto(texto, aviso));
    EXPECT_EQ("", aviso);
    const int total = piezas();
    EXPECT_FALSE(noExistenFichas());
    // Rows 10 to 14 must stay empty, keeping each shipped level away from the losing row.
    for (int i = 10; i < FILAS; ++i)
      for (int j = 0; j < COLUMNAS; ++j) EXPECT_FALSE(tieneFicha(i, j)) << i << "," << j;
    // Shipped files never fill column 0 of an odd row, which stays INUTIL from crearMatriz.
    for (int i = 1; i < FILAS; i += 2) EXPECT_EQ(INUTIL, matriz[i][0]) << i;
    // Indexed directly by piece value, so slot 0 goes unused. Each colour 1 to 4 must appear at
    // least once.
    int colores[5] = {};
    for (int i = 0; i < FILAS; ++i)
      for (int j = 0; j < COLUMNAS; ++j)
        if (tieneFicha(i, j)) ++colores[matriz[i][j]];
    for (int c = 1; c <= 4; ++c) EXPECT_GT(colores[c], 0) << c;
    // Any piece not connected to row 0 would be dropped and counted here, so zero means every
    // piece hangs.
    eliminarFichasSueltas();
    EXPECT_EQ(0, cantidadFichasEliminadas);  // nothing hangs from nothing
    // Each level must hold more pieces than the one before.
    EXPECT_GT(total, anterior);
    anterior = total;
  }
}

}  // namespace
