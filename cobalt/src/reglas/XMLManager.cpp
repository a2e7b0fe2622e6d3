/*
 * Reads and writes level files through TinyXML. A level is a flat list of BURBUJA elements, each
 * with EXISTE, FILA, COLUMNA and COLOR. Reading walks the whole document and places each valid
 * element into a fresh 12 x 8 grid. Player boards, launchers and the Nivel are then built around
 * those grids. Writing turns a grid back into one BURBUJA per cell and saves the text in one go
 * through winpath.
 */
#include "XMLManager.h"

#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <tinyxml.h>

#include "TinyXmlText.h"
#include "WinPath.h"

const char* const ARCHIVO_NIVEL_CUSTOM = "Niveles/nuevo.xml";

namespace {
// Rows and columns of every grid made or read here. BorrarGrilla and BurbujaFromXML assume exactly
// these sizes.
const int FILAS = 12;
const int COLUMNAS = 8;

// The integer a text begins with, after any blanks, as the XML library's
// integer reading takes it: "1.0" is 1 and "3 " is 3. False for a text that
// does not begin with a number, or one beyond int, so that such a value
// never picks a cell.
bool entero(const char* texto, int& valor) {
  if (!texto) return false;
  errno = 0;
  char* fin = nullptr;
  long v = std::strtol(texto, &fin, 10);
  // strtol stops at the first non-digit, so "1.0" reads as 1. An empty or non-numeric text, or one
  // out of range, fails. The value is then left untouched.
  if (fin == texto || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  valor = static_cast<int>(v);
  return true;
}

// Each player gets a separate grid, read again from the same document, so the two boards share no
// bubbles. In single-player mode jugadores[1] stays null, which Nivel accepts.
Nivel* JuegoDesdeDocumento(TiXmlDocument& doc, bool dosJugadores) {
  Jugador* jugadores[2] = {nullptr, nullptr};
  for (int k = 0; k < (dosJugadores ? 2 : 1); ++k) {
    Burbuja*** grilla = NuevaGrilla();
    ElementsFromXML(&doc, grilla, 0);
    Burbuja* actual = new Burbuja(8, -17, 0, 1, ROJO, 0, 0, MOVIENDOSE, 0, 0);
    Burbuja* siguiente = new Burbuja(0, 0, 0, 1, AZUL, 0, 0, FIJA, 0, 0);
    Lanzador* lanzador = new Lanzador(actual, 7, -15, 0, 5);
    Jugador* j = new Jugador(grilla, actual, siguiente, lanzador, nullptr, -1, 16, 20, COLUMNAS, FILAS);
    // The box is set up after the Jugador because its position comes from that player's ceiling.
    j->setCaja(new Caja(siguiente, j->GettechoY() * -0.5f));
    jugadores[k] = j;
  }
  return new Nivel(jugadores[0], jugadores[1], 1.0f, dosJugadores);
}
}  // namespace

// Every cell starts null, which is what "no bubble" means to the reader, the writer and
// BorrarGrilla.
Burbuja*** NuevaGrilla() {
  Burbuja*** g = new Burbuja**[FILAS];
  for (int i = 0; i < FILAS; ++i) {
    g[i] = new Burbuja*[COLUMNAS];
    for (int j = 0; j < COLUMNAS; ++j) g[i][j] = nullptr;
  }
  return g;
}

// Deletes every bubble still in the grid, then the rows. The grid must be FILAS x COLUMNAS.
void BorrarGrilla(Burbuja*** g) {
  if (!g) return;
  for (int i = 0; i < FILAS; ++i) {
    for (int j = 0; j < COLUMNAS; ++j) delete g[i][j];
    delete[] g[i];
  }
  delete[] g;
}

// Depth-first search through every node. A BURBUJA element is handed to BurbujaFromXML rather than
// searched further, so a BURBUJA inside another is not read.
void ElementsFromXML(TiXmlNode* nodo, Burbuja*** grilla, unsigned profundidad) {
  for (TiXmlNode* h = nodo->FirstChild(); h; h = h->NextSibling()) {
    if (h->Type() == TiXmlNode::TINYXML_ELEMENT && std::string(h->Value()) == "BURBUJA") {
      BurbujaFromXML(h, grilla);
    } else {
      ElementsFromXML(h, grilla, profundidad + 1);
    }
  }
}

// Child elements can repeat, and the last of each name wins. A later BURBUJA for the same cell
// replaces an earlier one.
void BurbujaFromXML(TiXmlNode* burbuja, Burbuja*** grilla) {
  bool existe = false;
  bool hayFila = false, hayColumna = false, colorValido = true;
  int fila = 0, columna = 0, color = 0;
  for (TiXmlElement* h = burbuja->FirstChildElement(); h; h = h->NextSiblingElement()) {
    const std::string nombre = h->Value();
    const char* texto = h->GetText();
    if (nombre == "EXISTE") {
      existe = texto && std::string(texto) == "si";
    } else if (nombre == "FILA") {
      hayFila = entero(texto, fila);
    } else if (nombre == "COLUMNA") {
      hayColumna = entero(texto, columna);
    } else if (nombre == "COLOR") {
      // With no COLOR element, colorValido stays true and the colour is 0.
      colorValido = entero(texto, color);
    }
  }
  // An element missing either coordinate, or with a non-numeric one, is skipped.
  if (!hayFila || !hayColumna) return;
  if (fila < 0 || fila >= FILAS || columna < 0 || columna >= COLUMNAS) return;
  // In an odd row the last column is not a cell, since those rows are offset by half a bubble.
  if (fila % 2 == 1 && columna == COLUMNAS - 1) return;
  // An EXISTE other than exactly "si" clears the cell, deleting any bubble already read there.
  if (!existe) {
    delete grilla[fila][columna];
    grilla[fila][columna] = nullptr;
    return;
  }
  // A bubble with an unreadable colour leaves the cell as it was.
  if (!colorValido) return;
  // Odd rows shift right by one unit. For example, row 1, column 2 gives x = 5.
  float x = (fila % 2 == 0) ? 2.0f * columna : 2.0f * columna + 1;
  // This is about -1.707 per row, so row 2 sits near y = -3.41.
  float y = fila * (1 - std::sin(0.785398f)) - 2.0f * fila;
  delete grilla[fila][columna];
  grilla[fila][columna] =
      new Burbuja(x, y, 0, 1, static_cast<COLOR>(color), 0, 0, FIJA, fila, columna);
}

// Writes filas x columnas cells in row-major order, so a saved file always lists every cell, empty
// ones with EXISTE "no" and no COLOR.
void GrillaAXML(TiXmlElement* raiz, Burbuja*** grilla, int filas, int columnas) {
  auto hijo = [](TiXmlElement* padre, const char* nombre, const std::string& t) {
    TiXmlElement* e = new TiXmlElement(nombre);
    e->LinkEndChild(new TiXmlText(t.c_str()));
    padre->LinkEndChild(e);
  };
  for (int r = 0; r < filas; ++r) {
    for (int c = 0; c < columnas; ++c) {
      TiXmlElement* celda = new TiXmlElement("BURBUJA");
      Burbuja* b = grilla[r][c];
      // Odd-row column 7 is never a place for a bubble.
      if (b && !(r % 2 == 1 && c == columnas - 1)) {
        hijo(celda, "EXISTE", "si");
        // The bubble's own i and j are written, not the loop's r and c.
        hijo(celda, "FILA", std::to_string(b->i));
        hijo(celda, "COLUMNA", std::to_string(b->j));
        hijo(celda, "COLOR", std::to_string(static_cast<int>(b->color)));
      } else {
        hijo(celda, "EXISTE", "no");
        hijo(celda, "FILA", std::to_string(r));
        hijo(celda, "COLUMNA", std::to_string(c));
      }
      raiz->LinkEndChild(celda);
    }
  }
}

// Texts are compared as written: "si " is not "si".
Burbuja*** GrillaDesdeTexto(const std::string& texto) {
  TiXmlDocument doc;
  // Null when the text does not parse. Otherwise it returns a grid the caller must free with
  // BorrarGrilla.
  if (!tinyxmltext::parse(doc, texto)) return nullptr;
  Burbuja*** g = NuevaGrilla();
  ElementsFromXML(&doc, g, 0);
  return g;
}

Nivel* XMLManager::GameFromXML(const char* archivo, bool dosJugadores) {
  std::string texto, porque;
  TiXmlDocument doc;
  // A null path or an unreadable file fails before parsing, with its own reason.
  bool leido = archivo && winpath::readAll(archivo, texto);
  if (!leido)
    porque = "the file cannot be read";
  else
    leido = tinyxmltext::parse(doc, texto, &porque);
  if (!leido) {
    // The stdout line is flushed so that it appears before the stderr detail.
    std::printf("Failed to load file \"%s\"\n", archivo ? archivo : "");
    std::fflush(stdout);
    // The line above is the same for every cause; say which it was.
    std::fprintf(stderr, "%s: level not loaded: %s\n", archivo ? archivo : "", porque.c_str());
    return nullptr;
  }
  // The TiXmlDocument is only read here; the grids built from it are independent of it.
  return JuegoDesdeDocumento(doc, dosJugadores);
}

std::string XMLManager::TextoDeGrilla(Burbuja*** grilla, int filas, int columnas) {
  TiXmlDocument doc;
  doc.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
  TiXmlElement* raiz = new TiXmlElement("NIVEL");
  doc.LinkEndChild(raiz);
  GrillaAXML(raiz, grilla, filas, columnas);
  TiXmlPrinter printer;
  doc.Accept(&printer);
  // The printed text is copied into the returned string before the printer goes out of scope.
  return printer.CStr();
}

bool XMLManager::GuardarTexto(const char* archivo, const std::string& texto) {
  std::string error;
  // On failure the error text from winpath is reported and false is returned to the caller, which
  // voices it.
  if (!winpath::writeAtomically(archivo, texto, &error)) {
    std::fprintf(stderr, "No se pudo guardar el nivel: %s\n", error.c_str());
    return false;
  }
  return true;
}

bool XMLManager::GameToXML(Nivel* nivel) {
  if (!nivel) return false;
  Jugador* j = nivel->jugador1;
  // Only player 1's board is saved, with that player's own row and column counts.
  return GuardarTexto(ARCHIVO_NIVEL_CUSTOM, TextoDeGrilla(j->matriz, j->filas, j->columnas));
}
