#include "Nivel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "WinPath.h"

namespace garnet {
namespace {

// atof truncated to an int; values no int can hold (and NaN) become -1, which
// places nothing, instead of an undefined conversion.
int entero(const char* texto) {
  const double v = std::atof(texto);
  if (!(v > -2147483648.0 && v < 2147483648.0)) return -1;
  return static_cast<int>(v);
}

struct EscritorTexto : pugi::xml_writer {
  std::string texto;
  void write(const void* datos, std::size_t largo) override {
    texto.append(static_cast<const char*>(datos), largo);
  }
};

}  // namespace

std::string archivoNivel(int numero) { return "nivel" + std::to_string(numero) + ".xml"; }

bool leerNivelDeTexto(const char* datos, std::size_t largo, Tablero& tablero, std::string* porque) {
  tablero.vaciar();
  tablero.crearPosiciones();
  pugi::xml_document doc;
  const pugi::xml_parse_result leido = doc.load_buffer(datos, largo);
  if (!leido) {
    std::printf("ERROR: No se puede leer el XML.\n");
    std::fflush(stdout);
    if (porque)
      *porque = std::string(leido.description()) + " at byte " + std::to_string(leido.offset);
    return false;
  }
  const pugi::xml_node nodos = doc.child("Profile").child("Nodes");
  int fila = -1, columna = -1, color = -1;
  bool primero = true;
  // Every child counts, whatever its name; values carry over to the next one.
  for (pugi::xml_node n = nodos.first_child(); n; n = n.next_sibling()) {
    bool pone = !primero;
    primero = false;
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
      const char* nombre = a.name();
      if (std::strcmp(nombre, "cn") == 0)
        pone = false;
      else if (std::strcmp(nombre, "mapax") == 0)
        fila = entero(a.value());
      else if (std::strcmp(nombre, "mapay") == 0)
        columna = entero(a.value());
      else if (std::strcmp(nombre, "color") == 0)
        color = entero(a.value());
    }
    // colocar ignores places outside the grid and codes outside 0..5.
    if (pone) tablero.colocar(fila, columna, colorDeCodigo(color));
  }
  tablero.calcularVecinos();
  return true;
}

bool leerNivel(const std::string& archivo, Tablero& tablero) {
  // The printed message names no file and no cause: say both on standard
  // error, for the player who wonders why the level is empty.
  std::string datos, porque;
  if (!winpath::readAll(archivo, datos)) {
    tablero.vaciar();
    tablero.crearPosiciones();
    std::printf("ERROR: No se puede leer el XML.\n");
    std::fflush(stdout);
    std::fprintf(stderr, "%s: level rejected: the file cannot be read\n", archivo.c_str());
    return false;
  }
  if (leerNivelDeTexto(datos.data(), datos.size(), tablero, &porque)) return true;
  std::fprintf(stderr, "%s: level rejected: %s\n", archivo.c_str(), porque.c_str());
  return false;
}

std::string textoNivel(const ColoresEditor& colores) {
  pugi::xml_document doc;
  pugi::xml_node nodos = doc.append_child("Profile").append_child("Nodes");
  for (int r = 0; r < FILAS_EDITOR; ++r) {
    nodos.append_child("Node").append_attribute("cn") = "true";
    for (int j = 0; j < COLUMNAS_EDITOR; ++j) {
      pugi::xml_node n = nodos.append_child("Node");
      n.append_attribute("mapax") = std::to_string(r).c_str();
      n.append_attribute("mapay") = std::to_string(j).c_str();
      n.append_attribute("color") = std::to_string(colores[r][j]).c_str();
    }
  }
  EscritorTexto escritor;
  doc.save(escritor, "\t", pugi::format_indent, pugi::encoding_utf8);
  return escritor.texto;
}

bool guardarNivel(const std::string& archivo, const ColoresEditor& colores, std::string* error) {
  return winpath::writeAtomically(archivo, textoNivel(colores), error);
}

}  // namespace garnet
