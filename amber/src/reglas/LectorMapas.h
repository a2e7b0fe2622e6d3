// Reader of the map file ("data/mapas.xml"): a list of maps, each rows of
// places; the board of level n is maps 0..n laid one over the other.
//
//   <Mapas><Mapa><Lineas>
//     <Linea><Columnas><Columna numero="0" color="rojo"/>...</Columnas></Linea>
//   </Lineas></Mapa>...</Mapas>
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Mapa.h"

// What the reader found, for the caller to report and to judge clears by.
struct InfoMapas {
  bool leido = false;    // the file was read as XML
  int mapas = 0;         // `Mapa` elements in the first `Mapas`
  std::string error;     // one line naming the file when it gave no map
};

// A new 10 x 8 board for `nivel`, its colour queue drawn and its launcher
// loaded. Never fails: a file that cannot be read or holds no map gives a
// board with only the launcher bubble.
std::unique_ptr<Mapa> leerMapas(const std::string& archivo, int nivel, InfoMapas* info = nullptr);
// The same from the file's bytes (`nombre` names it in the error).
std::unique_ptr<Mapa> leerMapasDeTexto(const void* datos, std::size_t tam, int nivel,
                                       const std::string& nombre, InfoMapas* info = nullptr);
