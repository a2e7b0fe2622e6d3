/*
 * Holds the editor's cells, palette and status message, and turns a click into a palette choice, a
 * paint or an erase. Odd rows have no cell in the last column. Saving copies the coloured cells
 * into a new 12 x 8 grid and checks that every bubble hangs from the top row. It then writes that
 * grid's text to the custom level file and leaves a coloured message, with its time, for
 * mensajeVisible.
 */
#include "EditorNivel.h"

#include "Jugador.h"
#include "XMLManager.h"

const char* mensaje = "";
int r = 255, g = 255, b = 255;

namespace {
const int FILAS_EDITABLES = 7;
// Palette bubbles in hit-test order with their y pixel ranges; x is 859..901.
struct Zona {
  int color;
  float y;
  int y0, y1;
};
const Zona ZONAS[5] = {{0, 1, 296, 336}, {2, -1, 341, 380}, {1, -3, 383, 423},
                       {3, -5, 426, 466}, {4, -7, 469, 511}};
}  // namespace

bool clickeandoBurbuja(Burbuja* burbuja, int x, int y) {
  for (const Zona& z : ZONAS) {
    // The zone is looked up by colour, so a palette bubble is hit wherever its colour's zone lies.
    if (z.color == burbuja->color) return x >= 859 && x <= 901 && y >= z.y0 && y <= z.y1;
  }
  return false;
}

EditorNivel::EditorNivel()
    : filas(12), columnas(8), filasReservadas(5), ancho(17), alto(20), texturas(true),
      x0(486), y0(162), radioPixel(22), altoFilaPixel(38), tiempoMensaje(0), hayMensaje(false) {
  matriz = new Burbuja**[FILAS_EDITABLES];
  for (int i = 0; i < FILAS_EDITABLES; ++i) {
    matriz[i] = new Burbuja*[columnas];
    for (int j = 0; j < columnas; ++j) {
      matriz[i][j] = (i % 2 == 1 && j == columnas - 1)
                         ? nullptr
                         : new Burbuja(Jugador::celdaX(i, j), Jugador::celdaY(i), 0, 1,
                                       static_cast<COLOR>(BLANCO), 0, 0, FIJA, i, j);
    }
  }
  for (int k = 0; k < 5; ++k)
    paleta[k] = new Burbuja(11, ZONAS[k].y, 0, 1, static_cast<COLOR>(ZONAS[k].color), 0, 0,
                            PALETA, 0, 0);
  seleccionada = paleta[0];
}

EditorNivel::~EditorNivel() {
  for (int i = 0; i < FILAS_EDITABLES; ++i) {
    for (int j = 0; j < columnas; ++j) delete matriz[i][j];
    delete[] matriz[i];
  }
  delete[] matriz;
  for (Burbuja* p : paleta) delete p;
}

void EditorNivel::getIJBurbujaSeleccionada(int x, int y, int& i, int& j) {
  i = j = -1;
  for (int fi = 0; fi < FILAS_EDITABLES; ++fi) {
    for (int co = 0; co < 8; ++co) {
      // These are the same centres as x0, y0, radioPixel and altoFilaPixel, with odd rows shifted
      // 22 px right: pixel (486, 162) is cell (0, 0) and (508, 200) is cell (1, 0).
      int cx = (fi % 2 == 0 ? 486 : 508) + 44 * co;
      int cy = 162 + 38 * fi;
      int dx = x - cx, dy_ = y - cy;
      if (dx * dx + dy_ * dy_ < 22 * 22) {
        if (!(fi % 2 == 1 && co == 7)) {
          i = fi;
          j = co;
        }
        // The first circle hit ends the search. A hit on the missing last cell of an odd row
        // leaves (-1, -1).
        return;
      }
    }
  }
}

ClicEditor EditorNivel::mouseInput(int x, int y, bool izquierdo) {
  if (izquierdo) {
    for (Burbuja* p : paleta) {
      if (clickeandoBurbuja(p, x, y)) {
        seleccionada = p;
        return ClicEditor::Eligio;
      }
    }
  }
  int i, j;
  getIJBurbujaSeleccionada(x, y, i, j);
  if (i < 0 || !matriz[i][j]) return ClicEditor::Nada;
  // A right click skips the palette and paints white, which is the empty colour.
  matriz[i][j]->SetColor(izquierdo ? seleccionada->color : static_cast<COLOR>(BLANCO));
  return izquierdo ? ClicEditor::Pinto : ClicEditor::Borro;
}

bool EditorNivel::nivelValido(Burbuja*** grilla) {
  int n = 0;
  // Marking starts from each top-row bubble, so any bubble left unmarked hangs from nothing.
  for (int j = 0; j < 8; ++j)
    if (grilla[0][j]) grilla[0][j]->tieneSoporte(grilla, 12, 8);
  bool todas = true;
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 8; ++j) {
      Burbuja* bb = grilla[i][j];
      if (!bb) continue;
      ++n;
      if (!bb->marcada) todas = false;
      // Marks are cleared as they are counted, so the grid is left unmarked.
      bb->marcada = false;
    }
  }
  // An empty level is invalid.
  return n > 0 && todas;
}

bool EditorNivel::saveLvl(unsigned ahora) {
  Burbuja*** grilla = NuevaGrilla();
  bool guardado = false;
  for (int i = 0; i < FILAS_EDITABLES; ++i) {
    for (int j = 0; j < columnas; ++j) {
      Burbuja* e = matriz[i][j];
      // White cells and the missing odd-row cells stay empty in the saved grid.
      if (!e || e->color == BLANCO) continue;
      grilla[i][j] = new Burbuja(Jugador::celdaX(i, j), Jugador::celdaY(i), 0, 1, e->color, 0, 0,
                                 FIJA, i, j);
    }
  }
  if (!nivelValido(grilla)) {
    mensaje = "Nivel invalido!";
    r = 255, g = 0, b = 0;
  } else if (XMLManager::GuardarTexto(ARCHIVO_NIVEL_CUSTOM,
                                      XMLManager::TextoDeGrilla(grilla, 12, 8))) {
    mensaje = "Nivel guardado!";
    r = 0, g = 255, b = 0;
    guardado = true;
  } else {
    mensaje = "Error al guardar!";
    r = 255, g = 0, b = 0;
  }
  BorrarGrilla(grilla);
  tiempoMensaje = ahora;
  hayMensaje = true;
  return guardado;
}

const char* EditorNivel::mensajeVisible(unsigned ahora) const {
  if (!hayMensaje || ahora - tiempoMensaje >= 1500) return nullptr;
  return mensaje;
}
