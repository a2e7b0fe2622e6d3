// Level files. Names of elements and attributes are not looked at: every
// value is the first attribute of its element, by position.
//
//   <nivel numero="3">                     root: the level number
//     <filas>                              its first child holds the rows
//       <fila indice="0">                  a row: its index, 0..49
//         <celda columna="4">              a cell: its column, 0..9
//           <bola color="rojo"/>           its first child: the colour name
//         </celda>
//       </fila>
//     </filas>
//   </nivel>
//
// Colour names: "gris", "blanco", "amarillo", "rojo", "verde", "azul".
// Values that do not read as integers, indices out of range and unknown
// colours are skipped; a later cell with the same row and column replaces
// an earlier one, and one that holds no ball empties the place.
//
// The board gets one row for every file row that holds a ball, in index
// order, and a ball is placed only if its row is below the number of rows
// added so far (and an odd row has no column 9): rows must be filled from
// row 0 without gaps.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Vector3.h"

namespace dolomite {

struct DatosNivel {
  int levelNumber = 0;
  int rows = 0;  // board rows
  std::array<std::array<std::optional<Color>, 10>, 50> balls;  // the balls placed
};

// Reads a level from a file; false, with the reason, when the file cannot be
// read or is not well-formed XML.
bool leerNivel(const std::string& archivo, DatosNivel& datos, std::string& error);
// The same from the file's text.
bool leerNivelDeTexto(const std::string& texto, DatosNivel& datos, std::string& error);

}  // namespace dolomite
