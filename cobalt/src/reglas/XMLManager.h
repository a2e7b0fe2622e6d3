// Level files: reading a level into a playable game, and writing a board as
// the custom level.
#pragma once

#include <string>

#include "Nivel.h"

class TiXmlNode;
class TiXmlElement;

// The custom level: what G in a game and the editor write, and CUSTOM plays.
extern const char* const ARCHIVO_NIVEL_CUSTOM;

class XMLManager {
 public:
  XMLManager() = default;
  virtual ~XMLManager() = default;

  // A new game from the level file, or null (with a message) when the file
  // cannot be loaded.
  Nivel* GameFromXML(const char* archivo, bool dosJugadores);
  // Saves player 1's board as the custom level. False (with the reason on
  // standard error) when the file could not be written; the old file is then
  // left as it was.
  bool GameToXML(Nivel* nivel);

  // The text of a level file for a grid of `filas` x `columnas` cells.
  static std::string TextoDeGrilla(Burbuja*** grilla, int filas, int columnas);
  // Writes a level file all at once; false (and why, on standard error) on failure.
  static bool GuardarTexto(const char* archivo, const std::string& texto);
};

// The reader's walk: finds every "BURBUJA" element anywhere under `nodo`.
void ElementsFromXML(TiXmlNode* nodo, Burbuja*** grilla, unsigned profundidad);
// One "BURBUJA" element into the 12 x 8 grid.
void BurbujaFromXML(TiXmlNode* burbuja, Burbuja*** grilla);

// Appends one "BURBUJA" per cell of the grid to `raiz`.
void GrillaAXML(TiXmlElement* raiz, Burbuja*** grilla, int filas, int columnas);

// A new empty 12 x 8 grid.
Burbuja*** NuevaGrilla();
void BorrarGrilla(Burbuja*** grilla);

// Reads a level file's grid only (null when it cannot be loaded).
Burbuja*** GrillaDesdeTexto(const std::string& texto);
