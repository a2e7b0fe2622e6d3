// The board of the game and its rules, as plain global arrays and free
// functions: a hexagonal grid of 15 rows x 12 columns hanging from row 0,
// placing a piece, the same-colour group that vanishes, the pieces that fall
// once nothing holds them, the score, the three levels, winning and losing.
// The level files are read here too (cargarMatriz).
#pragma once

#include <string>

#include "vector2D.h"

constexpr int FILAS = 15;
constexpr int COLUMNAS = 12;

// Piece radius, and the side and top limits of the field.
constexpr float radioBola = 0.0666f;
constexpr float limiteLados = 0.8f;
constexpr float limiteSuperior = 0.8f;

// Cell values: empty, the unusable first cell of every odd row, pieces 1..4
// (blue, red, cyan, yellow).
constexpr int VACIA = 0;
constexpr int INUTIL = -1;
constexpr int PRIMER_COLOR = 1;
constexpr int ULTIMO_COLOR = 4;

// A piece colour's name (1 "blue", 2 "red", 3 "cyan", 4 "yellow", 5 "black"
// for a falling piece); "" for any other value.
const char* nombreColor(int ficha);

extern int matriz[FILAS][COLUMNAS];
extern int matrizFichasMarcadas[FILAS][COLUMNAS];
extern int cantidadFichasIguales;    // size of the group the last placement made
extern int cantidadFichasEliminadas; // pieces the last placement dropped
extern int cantidadFilasNulas;       // always 0
extern int nivel;                    // 1..3
extern int puntaje;
extern int colorBola, siguienteColorBola;
extern bool sigueJuego, gan, perd;

// Falling pieces: the centre each one fell from, (0, 0) for none, and the
// progress of the fall.
extern Vector2D caen[FILAS][COLUMNAS];
extern float tcaida;
extern bool cayendo;

void crearMatriz();
void setearMatrizMarcados();
// Places a piece and applies every rule. A target outside the grid is moved
// to the nearest usable cell (on an odd row, column 1 rather than the
// unusable column 0).
void insertarFicha(int fila, int col, int ficha);
void eliminarFichas(int x, int y, bool primero);
void marcarFichas(int x, int y);
void eliminarFichasSueltas();
bool noExistenFichas();
bool perdio();
bool existeVecino(int x, int y);
bool tieneFicha(int fila, int col);

// Cell centres; w and h are the field's half width and half height (0.8).
float traducirCoordsX(int fila, int col, float w);
float traducirCoordsY(int fila, float, float h);

// One frame of the falling animation, `dt` milliseconds at ball speed
// `velocidad`.
void avanzarCaida(float dt, float velocidad);

// Level files. The name of a level's file, or nullptr outside 1..3.
const char* archivoNivel(int n);
// Fills the board from the current level's file; false when the file could
// not be read or parsed (the board is then unchanged). Problems are told on
// standard error, each once until the file reads cleanly.
bool cargarMatriz();
// Forgets the problems told, so that they are told again (a new game).
void olvidarAvisos();
// The same from a file's text. `aviso` gets the first problem met (empty when
// none); true when the text parsed as XML.
bool cargarMatrizDesdeTexto(const std::string& texto, std::string& aviso);
