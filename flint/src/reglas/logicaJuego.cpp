/*
 * Keeps the board as a grid of cell values on a hex layout, with even rows half a cell right, and
 * applies the rules when a piece lands. insertarFicha writes the piece, flood-fills its colour
 * group with eliminarFichas and clears groups of three or more. eliminarFichasSueltas then drops
 * every piece no longer joined to row 0, filling caen for the fall that avanzarCaida times. Level
 * files are XML read into the grid by cargarMatrizDesdeTexto; Avisos gathers their problems and
 * cargarMatriz prints them once. matrizFichasMarcadas is scratch space shared by both searches and
 * is cleared before each.
 */
#include "logicaJuego.h"

#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TinyXmlText.h"
#include "WinPath.h"
#include "sucesos.h"

int matriz[FILAS][COLUMNAS];
int matrizFichasMarcadas[FILAS][COLUMNAS];
int cantidadFichasIguales = 0;
int cantidadFichasEliminadas = 0;
int cantidadFilasNulas = 0;
int nivel = 1;
int puntaje = 0;
int colorBola = 1, siguienteColorBola = 1;
bool sigueJuego = true, gan = false, perd = false;

Vector2D caen[FILAS][COLUMNAS];
float tcaida = 0;
bool cayendo = false;

namespace {

// The six neighbours of (x, y) in the order both searches visit them; those
// off the grid are left out. Returns how many there are.
int vecinos(int x, int y, int filas[6], int cols[6]) {
  int n = 0;
  auto agregar = [&](int f, int c) {
    filas[n] = f;
    cols[n] = c;
    ++n;
  };
  // On even rows the diagonal neighbours above and below are y and y + 1; on odd rows they are y -
  // 1 and y, matching traducirCoordsX's offset.
  const bool par = x % 2 == 0;
  if (x > 0) agregar(x - 1, y);
  if (x > 0 && (par ? y < COLUMNAS - 1 : y > 0)) agregar(x - 1, par ? y + 1 : y - 1);
  if (x < FILAS - 1) agregar(x + 1, y);
  if (x < FILAS - 1 && (par ? y < COLUMNAS - 1 : y > 0)) agregar(x + 1, par ? y + 1 : y - 1);
  if (y > 0) agregar(x, y - 1);
  if (y < COLUMNAS - 1) agregar(x, y + 1);
  return n;
}

}  // namespace

const char* nombreColor(int ficha) {
  static const char* const nombres[] = {"blue", "red", "cyan", "yellow", "black"};
  // Values outside 1..5 give an empty name.
  return ficha >= 1 && ficha <= 5 ? nombres[ficha - 1] : "";
}

bool tieneFicha(int fila, int col) { return matriz[fila][col] >= PRIMER_COLOR; }

void crearMatriz() {
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j) {
      // Column 0 of each odd row is centred on the left limit and is set unusable.
      matriz[i][j] = (i % 2 == 1 && j == 0) ? INUTIL : VACIA;
      caen[i][j] = Vector2D(0, 0);
    }
}

void setearMatrizMarcados() {
  for (auto& fila : matrizFichasMarcadas)
    for (int& m : fila) m = 0;
}

void eliminarFichas(int x, int y, bool primero) {
  // The cell is marked before its neighbours are visited, so it is counted once however many paths
  // reach it.
  matrizFichasMarcadas[x][y] = 1;
  int fs[6], cs[6];
  const int n = vecinos(x, y, fs, cs);
  for (int k = 0; k < n; ++k) {
    // Only same-valued, unmarked neighbours extend the group. Each adds one to
    // cantidadFichasIguales, which insertarFicha starts at 1 for the new piece.
    if (matriz[fs[k]][cs[k]] == matriz[x][y] && !matrizFichasMarcadas[fs[k]][cs[k]]) {
      ++cantidadFichasIguales;
      eliminarFichas(fs[k], cs[k], false);
    }
  }
  // Only the outermost call clears, and only a group of three or more; the marked cells are
  // exactly the group.
  if (primero && cantidadFichasIguales > 2) {
    for (int i = 0; i < FILAS; ++i)
      for (int j = 0; j < COLUMNAS; ++j)
        if (matrizFichasMarcadas[i][j]) matriz[i][j] = VACIA;
  }
}

void marcarFichas(int x, int y) {
  matrizFichasMarcadas[x][y] = 1;
  // An empty or unusable cell is marked so it is not revisited, but the search does not pass
  // through it.
  if (!tieneFicha(x, y)) return;
  int fs[6], cs[6];
  const int n = vecinos(x, y, fs, cs);
  for (int k = 0; k < n; ++k)
    if (!matrizFichasMarcadas[fs[k]][cs[k]]) marcarFichas(fs[k], cs[k]);
}

void eliminarFichasSueltas() {
  cantidadFichasEliminadas = 0;
  setearMatrizMarcados();
  // Every piece reachable from a row 0 piece is marked; whatever stays unmarked hangs free.
  for (int j = 0; j < COLUMNAS; ++j)
    if (tieneFicha(0, j) && !matrizFichasMarcadas[0][j]) marcarFichas(0, j);
  for (int i = 0; i < FILAS; ++i)
    for (int j = 0; j < COLUMNAS; ++j)
      if (tieneFicha(i, j) && !matrizFichasMarcadas[i][j]) {
        matriz[i][j] = VACIA;
        // The falling piece's screen centre is kept for drawing; a zeroed entry means nothing
        // falls from that cell.
        caen[i][j] = Vector2D(traducirCoordsX(i, j, limiteLados), traducirCoordsY(i, 0, limiteSuperior));
        ++cantidadFichasEliminadas;
      }
}

bool noExistenFichas() {
  // After eliminarFichasSueltas every remaining piece hangs from row 0, so an empty row 0 means an
  // empty board.
  for (int j = 0; j < COLUMNAS; ++j)
    if (tieneFicha(0, j)) return false;
  return true;
}

bool perdio() {
  for (int j = 0; j < COLUMNAS; ++j)
    if (tieneFicha(13, j)) return true;
  return false;
}

bool existeVecino(int x, int y) {
  int fs[6], cs[6];
  const int n = vecinos(x, y, fs, cs);
  for (int k = 0; k < n; ++k)
    if (tieneFicha(fs[k], cs[k])) return true;
  return false;
}

void insertarFicha(int fila, int col, int ficha) {
  // A target off the grid takes the nearest usable cell: an odd row's first
  // one is the unusable cell, half inside the left wall.
  fila = std::clamp(fila, 0, FILAS - 1);
  if (col < 0) col = fila % 2 == 1 ? 1 : 0;
  col = std::min(col, COLUMNAS - 1);
  anotar(Suceso::Colocada);
  // The group search needs a clear mark grid; eliminarFichasSueltas clears it again for its own
  // search.
  setearMatrizMarcados();
  matriz[fila][col] = ficha;
  cantidadFichasIguales = 1;
  eliminarFichas(fila, col, true);
  if (cantidadFichasIguales > 2) anotar(Suceso::Grupo, cantidadFichasIguales);
  eliminarFichasSueltas();
  if (cantidadFichasEliminadas > 0) anotar(Suceso::Caida, cantidadFichasEliminadas);
  if (noExistenFichas()) {
    anotar(Suceso::NivelGanado, nivel);
    // Clearing level 1 or 2 loads the next level at once; clearing level 3 ends the game as won.
    if (nivel < 3) {
      crearMatriz();
      ++nivel;
      cargarMatriz();
    } else {
      sigueJuego = false;
      gan = true;
    }
  }
  // Any piece left in row 13 after the removals ends the game as lost.
  if (perdio()) {
    sigueJuego = false;
    perd = true;
    anotar(Suceso::Perdida);
  }
  if (cantidadFichasIguales > 2)
    puntaje += 10 * cantidadFichasEliminadas + 10 * cantidadFichasIguales - 20;
}

float traducirCoordsX(int fila, int col, float w) {
  const float r = radioBola;
  // Even rows start r in from the left limit -w and odd rows start at it: with r = 0.1 and w = 1,
  // column 0 is at -0.9 in row 0 and -1 in row 1.
  return fila % 2 == 0 ? r + 2 * r * col - w : 2 * r * col - w;
}

float traducirCoordsY(int fila, float, float h) {
  const float r = radioBola;
  // Rows are r * sqrt(3) apart, the spacing of touching circles in offset rows, and row 0 sits one
  // radius below h.
  return h - (r + r * fila * 1.7320508f);
}

void avanzarCaida(float dt, float velocidad) {
  cayendo = false;
  for (const auto& fila : caen)
    for (const Vector2D& c : fila)
      if (c.y != 0) cayendo = true;
  if (!cayendo) return;
  // Once tcaida passes 1, every falling entry is cleared. At 10 ms per step and speed 0.18 it
  // gains 0.018 a step, so this takes 56 steps, some 560 ms.
  if (tcaida > 1.0f) {
    cayendo = false;
    for (auto& fila : caen)
      for (Vector2D& c : fila) c = Vector2D(0, 0);
    tcaida = 0;
  }
  tcaida += dt * velocidad * 0.01f;
}

// ---------------------------------------------------------------- level files

const char* archivoNivel(int n) {
  switch (n) {
    case 1: return "nivel1.xml";
    case 2: return "nivel2.xml";
    case 3: return "nivel3.xml";
    default: return nullptr;
  }
}

namespace {

// The number an element's text starts with. False when the element has no
// text or its text does not start with a number.
bool numeroDe(const TiXmlElement* e, long& valor) {
  const char* texto = e ? e->GetText() : nullptr;
  if (!texto) return false;
  char* fin = nullptr;
  errno = 0;
  valor = std::strtol(texto, &fin, 10);
  if (fin == texto) return false;
  // A number too large either way becomes -1000 or 1000; it still counts as a number, so the range
  // checks report it as off the board.
  if (errno == ERANGE) valor = valor < 0 ? -1000 : 1000;  // out of range either way
  return true;
}

// The element at or after `n` among its siblings, skipping comments and text.
const TiXmlElement* elementoDesde(const TiXmlNode* n) {
  while (n && !n->ToElement()) n = n->NextSibling();
  return n ? n->ToElement() : nullptr;
}

// The problems of a file, the first few by name and how many more followed,
// and the one that stopped the reading, if any: one line tells the player
// where to look, and that fixing the first may not be the end.
struct Avisos {
  static const std::size_t kNombrados = 3;
  std::vector<std::string> lista;
  int mas = 0;
  std::string parada;
  void anotar(const std::string& problema) {
    if (lista.size() < kNombrados)
      lista.push_back(problema);
    else
      ++mas;
  }
  std::string texto() const {
    std::string t;
    for (const std::string& p : lista) t += (t.empty() ? "" : "; ") + p;
    // Five problems read as the first three by name, then "2 problemas mas".
    if (mas > 0) t += "; " + std::to_string(mas) + (mas == 1 ? " problema mas" : " problemas mas");
    if (!parada.empty()) t += (t.empty() ? "" : "; ") + parada;
    return t;
  }
};

}  // namespace

bool cargarMatrizDesdeTexto(const std::string& texto, std::string& aviso) {
  aviso.clear();
  TiXmlDocument doc;
  std::string error;
  // Only text that is not XML fails the load; every other problem still returns true with a
  // notice.
  if (!tinyxmltext::parse(doc, texto, &error, true)) {
    aviso = "no es XML valido: " + error;
    return false;
  }
  Avisos avisos;
  const auto fin = [&](bool ok) {
    aviso = avisos.texto();
    return ok;
  };
  // Without Tablero nothing is read, the grid keeps what it had, and the load still counts as
  // done.
  const TiXmlElement* tablero = doc.FirstChildElement("Tablero");
  if (!tablero) {
    aviso = "falta el elemento Tablero";
    return true;
  }
  for (const TiXmlElement* f = tablero->FirstChildElement("Fila"); f;
       f = elementoDesde(f->NextSibling())) {
    long fila;
    if (!numeroDe(f, fila)) {
      avisos.parada = "una Fila sin su numero; el resto del archivo no se lee";
      // A missing number stops reading there, and cells already written stay.
      return fin(true);
    }
    const bool filaValida = fila >= 0 && fila < FILAS;
    if (!filaValida) avisos.anotar("fila " + std::to_string(fila) + " fuera del tablero (0..14)");
    for (const TiXmlElement* c = f->FirstChildElement("Columna"); c;
         c = elementoDesde(c->NextSibling())) {
      long col, valor;
      if (!numeroDe(c, col)) {
        avisos.parada = "una Columna sin su numero; el resto del archivo no se lee";
        return fin(true);
      }
      if (!numeroDe(c->FirstChildElement("Ficha"), valor)) {
        avisos.parada = "una Columna sin su Ficha; el resto del archivo no se lee";
        return fin(true);
      }
      // Columns of an out-of-range row are still checked for their number and Ficha, so a broken
      // one stops the reading even there.
      if (!filaValida) continue;
      if (col < 0 || col >= COLUMNAS) {
        avisos.anotar("columna " + std::to_string(col) + " fuera del tablero (0..11)");
        continue;
      }
      // Values from VACIA through ULTIMO_COLOR are accepted. Cells are written over the grid as it
      // stands, so crearMatriz must run first.
      if (valor < VACIA || valor > ULTIMO_COLOR) {
        avisos.anotar("ficha " + std::to_string(valor) + " no es un color (1..4) ni 0");
        continue;
      }
      matriz[fila][col] = static_cast<int>(valor);
    }
  }
  return fin(true);
}

namespace {
// The last problem told: each is told once, so a level whose file is missing
// is retried without repeating it.
std::string ultimoAviso;
}  // namespace

void olvidarAvisos() { ultimoAviso.clear(); }

bool cargarMatriz() {
  const char* archivo = archivoNivel(nivel);
  // Levels outside 1..3 load nothing and return false.
  if (!archivo) return false;
  std::string texto, aviso;
  bool ok = false;
  // A file that cannot be read leaves the grid untouched and returns false.
  if (!winpath::readAll(archivo, texto))
    aviso = "no se puede abrir el archivo";
  else
    ok = cargarMatrizDesdeTexto(texto, aviso);
  const std::string linea = aviso.empty() ? "" : std::string(archivo) + ": " + aviso;
  // A notice prints only when it differs from the last. A clean load stores an empty line, so a
  // problem that comes back is told again.
  if (!linea.empty() && linea != ultimoAviso) std::fprintf(stderr, "flint: %s\n", linea.c_str());
  ultimoAviso = linea;
  return ok;
}
