// Level files "nivel0.xml" .. "nivel3.xml": Profile / Nodes / Node elements
// with the attributes mapax (row), mapay (column) and color (code, -1 empty).
#pragma once

#include <cstddef>
#include <string>

#include "Tablero.h"

namespace garnet {

constexpr int FILAS_EDITOR = 8;
constexpr int COLUMNAS_EDITOR = 10;
using ColoresEditor = int[FILAS_EDITOR][COLUMNAS_EDITOR];

// Empties the grid and fills it from the file. Prints the read error and
// leaves the grid empty when the file cannot be read or parsed; standard
// error then names the file and the cause.
bool leerNivel(const std::string& archivo, Tablero& tablero);
// The same from bytes already in memory; `porque`, when given, receives the
// cause of a parse failure.
bool leerNivelDeTexto(const char* datos, std::size_t largo, Tablero& tablero,
                      std::string* porque = nullptr);

// The file text for an editor grid (tab-indented, declaration first).
std::string textoNivel(const ColoresEditor& colores);
// Writes the editor grid as a level file; the old file stays whole on failure.
bool guardarNivel(const std::string& archivo, const ColoresEditor& colores,
                  std::string* error = nullptr);

// "nivel" + n + ".xml"
std::string archivoNivel(int numero);

}  // namespace garnet
