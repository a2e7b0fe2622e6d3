#include "ArchivoNivel.h"

#include <sys/stat.h>
#include <tinyxml.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Bola.h"
#include "TinyXmlText.h"
#include "WinPath.h"

namespace dolomite {

namespace {

constexpr int FILAS = 50;
constexpr int COLUMNAS = 10;

// The first attribute's value, or null.
const char* primerValor(const TiXmlElement* e) {
  const TiXmlAttribute* a = e ? e->FirstAttribute() : nullptr;
  return a ? a->Value() : nullptr;
}

// Reads an integer the way "%d" does: blanks, a sign and digits, whatever
// follows them ignored. False when there is no number or it does not fit.
bool entero(const char* texto, int& valor) {
  if (!texto) return false;
  while (std::isspace(static_cast<unsigned char>(*texto))) ++texto;
  if (*texto != '+' && *texto != '-' && !std::isdigit(static_cast<unsigned char>(*texto)))
    return false;
  errno = 0;
  char* fin = nullptr;
  const long v = std::strtol(texto, &fin, 10);
  if (fin == texto || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  valor = int(v);
  return true;
}

void leerDocumento(const TiXmlDocument& doc, DatosNivel& datos) {
  std::array<std::array<std::optional<Color>, COLUMNAS>, FILAS> archivo;
  const TiXmlElement* raiz = doc.RootElement();
  int numero = 0;
  datos.levelNumber = entero(primerValor(raiz), numero) ? numero : 0;

  const TiXmlElement* contenedor = raiz ? raiz->FirstChildElement() : nullptr;
  for (const TiXmlElement* fila = contenedor ? contenedor->FirstChildElement() : nullptr; fila;
       fila = fila->NextSiblingElement()) {
    int f = 0;
    if (!entero(primerValor(fila), f) || f < 0 || f >= FILAS) continue;
    for (const TiXmlElement* celda = fila->FirstChildElement(); celda;
         celda = celda->NextSiblingElement()) {
      int c = 0;
      if (!entero(primerValor(celda), c) || c < 0 || c >= COLUMNAS) continue;
      // A later cell at the same place replaces the earlier one, also when
      // it holds no ball: the place is then empty.
      const char* nombre = primerValor(celda->FirstChildElement());
      Color color;
      if (nombre && colorDeNombre(nombre, color))
        archivo[f][c] = color;
      else
        archivo[f][c].reset();
    }
  }

  datos.rows = 0;
  for (auto& fila : datos.balls) fila.fill(std::nullopt);
  for (int f = 0; f < FILAS; ++f) {
    bool hayBola = false;
    for (const auto& b : archivo[f]) hayBola = hayBola || b.has_value();
    if (!hayBola) continue;
    ++datos.rows;
    if (f >= datos.rows) continue;  // a gap above: the row is left out
    for (int c = 0; c < COLUMNAS - f % 2; ++c) datos.balls[f][c] = archivo[f][c];
  }
}

}  // namespace

bool leerNivelDeTexto(const std::string& texto, DatosNivel& datos, std::string& error) {
  TiXmlDocument doc;
  if (!tinyxmltext::parse(doc, texto, &error)) return false;
  datos = DatosNivel();
  leerDocumento(doc, datos);
  return true;
}

bool leerNivel(const std::string& archivo, DatosNivel& datos, std::string& error) {
  // Only a regular file: a folder, pipe or device would fail or never end.
  struct stat st;
  if (::stat(winpath::resolve(archivo).c_str(), &st) != 0) {
    error = "no such file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return false;
  }
  std::string texto;
  if (!winpath::readAll(archivo, texto)) {
    error = "cannot be read";
    return false;
  }
  return leerNivelDeTexto(texto, datos, error);
}

}  // namespace dolomite
