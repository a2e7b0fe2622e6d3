#include "modeloCanion.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "WinPath.h"

std::vector<vector3D> vertices;
std::vector<caras3d> caras;

const char* const ARCHIVO_CANION = "ca\xF1on.obj";

namespace {

// The number a word starts with (0 when it starts with none), as atof does,
// without reading past the word.
double real(const std::string& w) { return std::strtod(w.c_str(), nullptr); }

// An index as atoi reads it; false when out of int's range.
bool entero(const std::string& w, int& out) {
  errno = 0;
  const long v = std::strtol(w.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The last index is read as a real number and rounded.
bool enteroRedondeado(const std::string& w, int& out) {
  const double v = std::round(real(w));
  if (!(v >= INT_MIN && v <= INT_MAX)) return false;  // NaN too
  out = static_cast<int>(v);
  return true;
}

}  // namespace

void leerModelo(const std::string& texto, std::vector<vector3D>& vs, std::vector<caras3d>& cs,
                std::string& aviso) {
  vs.clear();
  cs.clear();
  aviso.clear();
  std::vector<caras3d> leidas;
  std::istringstream lineas(texto);
  std::string linea;
  int numero = 0;
  while (std::getline(lineas, linea)) {
    ++numero;
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    std::istringstream palabras(linea);
    std::string tipo, p[4];
    palabras >> tipo >> p[0] >> p[1] >> p[2] >> p[3];
    if (tipo == "v") {
      vs.push_back({static_cast<float>(real(p[0])), static_cast<float>(real(p[1])),
                    static_cast<float>(real(p[2]))});
    } else if (tipo == "f") {
      caras3d c;
      if (p[3].empty() || !entero(p[0], c.a) || !entero(p[1], c.b) || !entero(p[2], c.c) ||
          !enteroRedondeado(p[3], c.d)) {
        if (aviso.empty()) aviso = "linea " + std::to_string(numero) + ": la cara no es un cuadrilatero";
        continue;
      }
      leidas.push_back(c);
    }
  }
  // Indices are checked once every vertex is known.
  const int n = static_cast<int>(vs.size());
  auto valido = [n](int i) { return i >= 1 && i <= n; };
  for (const caras3d& c : leidas) {
    if (valido(c.a) && valido(c.b) && valido(c.c) && valido(c.d)) {
      cs.push_back(c);
    } else if (aviso.empty()) {
      aviso = "una cara nombra un vertice que no existe";
    }
  }
}

vector3D puntoDibujado(const vector3D& v) { return {v.x, v.y - 0.1f, -v.z + 0.1f}; }

void cargarOjb() {
  std::string texto, aviso;
  if (!winpath::readAll(ARCHIVO_CANION, texto)) {
    vertices.clear();
    caras.clear();
    std::fprintf(stderr, "flint: no se puede abrir el modelo del ca\u00f1\u00f3n\n");
    return;
  }
  leerModelo(texto, vertices, caras, aviso);
  if (!aviso.empty()) std::fprintf(stderr, "flint: ca\u00f1on.obj: %s\n", aviso.c_str());
}
