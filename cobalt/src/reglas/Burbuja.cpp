/*
 * Holds the colour helpers, each bubble's own state and the two recursive grid searches. Both
 * searches walk the hexagonal neighbours given by visitarVecinos and mark every bubble they reach.
 * A marked bubble is never entered again, so the caller must clear the marks before the next
 * search. Each new bubble takes the next serial number from ultimoId.
 */
#include "Burbuja.h"

#include "ListaBurubuja.h"

int ultimoId = 0;

void colorRGB(int color, float rgb[3]) {
  static const float tabla[5][3] = {
      {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0.5f, 0}};
  for (int k = 0; k < 3; ++k) rgb[k] = (color >= 0 && color < 5) ? tabla[color][k] : 1.0f;
}

const char* nombreColor(int color) {
  static const char* const nombres[5] = {"rojo", "azul", "verde", "amarillo", "naranja"};
  return (color >= 0 && color < 5) ? nombres[color] : "blanco";
}

// The id is taken by pre-increment, so the first bubble created gets id 1.
Burbuja::Burbuja(float x_, float y_, float z_, float radio_, COLOR color_, float vx_, float vy_,
                 ESTADO estado_, int i_, int j_, VERTICES* vertices_)
    : color(color_), x(x_), y(y_), z(z_), radio(radio_), radioCreacion(radio_), vx(vx_),
      vy(vy_), i(i_), j(j_), vertices(vertices_), estado(estado_), alpha(0.8f),
      marcada(false), id(++ultimoId) {
  // SetColor runs after alpha has been set in the initialiser list, so the material's fourth entry
  // starts at 0.8.
  SetColor(color_);
}

void Burbuja::SetColor(COLOR c) {
  color = c;
  colorRGB(c, material);
  material[3] = alpha;
}

void Burbuja::SetAlpha(float a) {
  alpha = a;
  material[3] = a;
}

void Burbuja::CalcularPosicion(unsigned t) {
  // Example: t = 500 with vx = 2 moves x by 1.
  float s = t / 1000.0f;
  x += s * vx;
  y += s * vy;
}

bool Burbuja::calcularExplosiones(COLOR c, int& contados, Burbuja*** m, int filas, int columnas,
                                  ListaBurubuja* lista, int& explotadas) {
  // A bubble already reached, of any colour, answers with the running total. Once three have been
  // counted, each earlier bubble of the group sees true while the recursion unwinds, and bursts
  // too.
  if (marcada) return contados > 2;
  marcada = true;
  if (color != c) return false;
  contados += 1;
  bool alguna = false;
  visitarVecinos(m, filas, columnas, i, j, [&](Burbuja* v) {
    if (v->calcularExplosiones(c, contados, m, filas, columnas, lista, explotadas)) alguna = true;
  });
  if (contados > 2 || alguna) {
    estado = EXPLOTANDO;
    // The shot may rest outside the grid (a level filled below the limit line):
    // only a cell that exists and holds this very bubble is cleared.
    if (i >= 0 && i < filas && j >= 0 && j < columnas && m[i][j] == this) m[i][j] = nullptr;
    explotadas += 1;
    lista->Add(this);
    return true;
  }
  return false;
}

void Burbuja::tieneSoporte(Burbuja*** m, int filas, int columnas) {
  if (marcada) return;
  marcada = true;
  visitarVecinos(m, filas, columnas, i, j,
                 [&](Burbuja* v) { v->tieneSoporte(m, filas, columnas); });
}
