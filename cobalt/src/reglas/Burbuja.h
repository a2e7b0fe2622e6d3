// A bubble: in the grid, in flight, in the next-bubble box, bursting, falling,
// trailing the shot, decorating the menu or in the editor's palette.
#pragma once

// Any int is a colour: a level file may hold codes beyond the five named ones.
enum COLOR : int { ROJO = 0, AZUL = 1, VERDE = 2, AMARILLO = 3, NARANJA = 4 };

enum ESTADO {
  MOVIENDOSE = 0,
  FIJA = 1,
  EXPLOTANDO = 2,
  CAYENDO = 3,
  DECORADO = 4,
  PALETA = 5,
  ESTELA = 6
};

struct VERTICES;
class ListaBurubuja;

// RGB of a colour code; codes outside 0..4 are white.
void colorRGB(int color, float rgb[3]);
// The colour's name as the player knows it: "rojo", "azul", "verde",
// "amarillo", "naranja", and "blanco" for any other code.
const char* nombreColor(int color);

// Serial number of the last bubble created.
extern int ultimoId;

class Burbuja {
 public:
  Burbuja(float x, float y, float z, float radio, COLOR color, float vx, float vy,
          ESTADO estado, int i, int j, VERTICES* vertices = nullptr);
  virtual ~Burbuja() = default;

  void SetColor(COLOR c);
  void SetAlpha(float a);
  // Moves by the velocity (units per game second) over t game milliseconds.
  void CalcularPosicion(unsigned t);

  // Burst search from this bubble (depth first, order-dependent: see Jugador).
  bool calcularExplosiones(COLOR c, int& contados, Burbuja*** m, int filas, int columnas,
                           ListaBurubuja* lista, int& explotadas);
  // Marks every bubble connected to this one, whatever its colour.
  void tieneSoporte(Burbuja*** m, int filas, int columnas);

  COLOR color;
  float x, y, z;
  float radio;
  // The drawn sphere has this radius before the draw-time scaling by `radio`.
  float radioCreacion;
  float vx, vy;
  int i, j;
  VERTICES* vertices;
  ESTADO estado;
  float alpha;
  bool marcada;
  int id;
  float material[4];
};

// Visits the existing neighbours of (i, j) in the order both searches use.
template <typename F>
void visitarVecinos(Burbuja*** m, int filas, int columnas, int i, int j, F&& f) {
  static const int par[6][2] = {{0, 1}, {0, -1}, {-1, -1}, {-1, 0}, {1, -1}, {1, 0}};
  static const int impar[6][2] = {{0, 1}, {0, -1}, {-1, 0}, {-1, 1}, {1, 0}, {1, 1}};
  const int(*d)[2] = (i % 2 == 0) ? par : impar;
  for (int k = 0; k < 6; ++k) {
    int ni = i + d[k][0], nj = j + d[k][1];
    if (ni < 0 || ni >= filas || nj < 0 || nj >= columnas) continue;
    if (m[ni][nj]) f(m[ni][nj]);
  }
}
