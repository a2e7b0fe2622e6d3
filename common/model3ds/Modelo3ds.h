// Reader of one triangle mesh from a 3DS file: the object name, the vertex,
// face and mapping-coordinate lists; every other chunk is skipped by its
// length. One chunk reader serves both games that read such files: amber's
// wheel loader (CargadorModelo.h) and garnet's launcher base (below).
//
// A 3DS file is outside input. Nothing in it can make the reader touch
// memory outside the record or loop: a chunk that claims more bytes than its
// parent holds is cut to the parent, a list that claims more entries than
// its chunk holds keeps the entries that are there, and the read stops at the
// first such fault, keeping what was read. amber's loader says so on
// standard error; garnet's reads silently and reports through its result.
// After any read every face refers to vertices below `numVertices`.
#pragma once

#include <cstddef>
#include <cstdio>

template <int Capacidad>
struct ModeloMalla {
  static constexpr int capacidad = Capacidad;

  char nombre[20];   // zero-terminated when shorter than 20
  int numVertices;
  int numPoligonos;
  int maximo;        // largest coordinate seen, truncated
  float vertices[Capacidad][3];
  float normales[Capacidad][3];
  int poligonos[Capacidad][3];
  float mapeo[Capacidad][2];
};

namespace model3ds {

enum class Resultado {
  Completo,  // the whole file was read
  Parcial,   // the file is damaged; what came before the damage was kept
  Fallo,     // nothing usable: the file could not be read, or a list is too long
};

// Where the chunk reader puts what it reads, and how it behaves.
struct Destino {
  char* nombre;  // 20 bytes
  int* numVertices;
  int* numPoligonos;
  int* maximo;
  float (*vertices)[3];
  int (*poligonos)[3];
  float (*mapeo)[2];
  int capacidad;
  // true: a vertex or face count above the capacity fails the read;
  // false: such a list is read up to the capacity.
  bool excesoFalla;
  // Trace of every chunk and value read; nullptr for none.
  std::FILE* traza;
  // Where damage in the file is reported; nullptr for nowhere.
  std::FILE* avisos;
};

template <int N>
Destino destinoDe(ModeloMalla<N>& m, bool excesoFalla, std::FILE* traza,
                  std::FILE* avisos = stderr) {
  return Destino{m.nombre,   &m.numVertices, &m.numPoligonos, &m.maximo,  m.vertices,
                 m.poligonos, m.mapeo,       N,               excesoFalla, traza,
                 avisos};
}

// Reads the chunks in `datos` into `d`, which should be empty beforehand.
// Each list chunk overwrites its list from index 0 and sets its count, so
// the last lists of a file with several meshes win.
Resultado leerTrozos(const unsigned char* datos, std::size_t tam, const Destino& d);

// Reads the whole of an open file and closes it; nullptr reads nothing.
Resultado leerArchivo(std::FILE* archivo, const Destino& d);

// Per-vertex normals: the average of the unit normals of the triangles that
// use each vertex (not normalised again); unused vertices get (0, 0, 0).
void calcularNormales(const float (*vertices)[3], int numVertices, const int (*poligonos)[3],
                      int numPoligonos, float (*normales)[3]);

// Back to the state before any read. Mapping pairs are cleared too, since a
// file may give fewer of them than vertices.
template <int N>
void vaciar(ModeloMalla<N>& m) {
  for (char& c : m.nombre) c = '\0';
  m.numVertices = 0;
  m.numPoligonos = 0;
  m.maximo = 0;
  for (auto& t : m.mapeo) t[0] = t[1] = 0.0f;
}

}  // namespace model3ds

// garnet: one mesh record for the whole program, holding up to 8000
// vertices, triangles and mapping pairs; longer lists are read up to that.
using MallaBase = ModeloMalla<8000>;
extern MallaBase modeloBase;

// Empties `malla` and reads `archivo` into it, closing the file. Prints
// nothing, on either stream: a damaged file gives Parcial, and the caller
// decides what to say. When `archivo` is nullptr (it could not be opened)
// nothing changes.
model3ds::Resultado cargarMallaBase(std::FILE* archivo, MallaBase& malla);
// The same into `modeloBase`.
model3ds::Resultado cargarModeloBase(std::FILE* archivo);
