/*
 * Parses the map XML with pugixml and builds a board: a fresh 10 x 8 grid with the shared colours,
 * its queue drawn and launcher loaded, then each map up to the level's index laid on it in file
 * order. File and in-memory input both go through construir, so their boards and reports match.
 */
#include "LectorMapas.h"

#include <cstring>
#include <pugixml.hpp>

#include "WinPath.h"

namespace {

const int kFilas = 10;
const int kColumnas = 8;

Color* colorDeNombre(const char* nombre) {
  if (std::strcmp(nombre, "rojo") == 0) return colorRojo();
  if (std::strcmp(nombre, "verde") == 0) return colorVerde();
  if (std::strcmp(nombre, "azul") == 0) return colorAzul();
  return nullptr;
}

std::unique_ptr<Mapa> tableroNuevo() {
  auto mapa = std::make_unique<Mapa>(kFilas, kColumnas);
  mapa->fijarColores(colorRojo(), colorVerde(), colorAzul());
  // Reseeds rand and puts the first bubble in the launcher before any map is laid.
  mapa->iniciarColores();
  return mapa;
}

void colocarMapa(Mapa& mapa, const pugi::xml_node& m) {
  int fila = 0;
  for (pugi::xml_node linea : m.child("Lineas").children("Linea")) {
    // Rows and columns beyond the grid are dropped. A column with no colour or an unknown one
    // still uses its place, leaving a gap. Places follow element order; the numero attribute is
    // not read.
    if (fila >= kFilas) break;
    int columna = 0;
    for (pugi::xml_node col : linea.child("Columnas").children("Columna")) {
      if (columna >= kColumnas) break;
      pugi::xml_attribute a = col.attribute("color");
      if (a) {
        if (Color* c = colorDeNombre(a.value())) {
          // A later map's bubble replaces an earlier one in the same place.
          mapa.colocar(std::make_unique<Burbuja>(c), fila, columna);
        }
      }
      ++columna;
    }
    ++fila;
  }
}

std::unique_ptr<Mapa> construir(const pugi::xml_document& doc, const pugi::xml_parse_result& r,
                                int nivel, const std::string& nombre, InfoMapas* info) {
  auto mapa = tableroNuevo();
  InfoMapas propia;
  InfoMapas& i = info ? *info : propia;
  // Reset first, so a reused InfoMapas keeps nothing from an earlier read.
  i = InfoMapas{};
  if (!r) {
    i.error = "No se pueden leer los mapas de \"" + nombre + "\": " + r.description();
    return mapa;
  }
  i.leido = true;
  pugi::xml_node lista = doc.child("Mapas");
  int n = 0;
  // Counts every Mapa but lays only the first nivel + 1: nivel 2 lays maps 0, 1 and 2. A level
  // beyond the last map lays all of them; a negative one lays none.
  for (pugi::xml_node m = lista.child("Mapa"); m; m = m.next_sibling("Mapa"), ++n) {
    if (n <= nivel) colocarMapa(*mapa, m);
  }
  i.mapas = n;
  if (n == 0) i.error = "El archivo \"" + nombre + "\" no tiene mapas";
  return mapa;
}

}  // namespace

std::unique_ptr<Mapa> leerMapas(const std::string& archivo, int nivel, InfoMapas* info) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_file(winpath::resolve(archivo).c_str());
  return construir(doc, r, nivel, archivo, info);
}

std::unique_ptr<Mapa> leerMapasDeTexto(const void* datos, std::size_t tam, int nivel,
                                       const std::string& nombre, InfoMapas* info) {
  pugi::xml_document doc;
  const pugi::xml_parse_result r = doc.load_buffer(datos, tam);
  return construir(doc, r, nivel, nombre, info);
}
