// The cannon model: a small OBJ reader that takes the vertices ("v x y z")
// and the quads of plain vertex indices ("f a b c d") and ignores the rest.
#pragma once

#include <string>
#include <vector>

struct vector3D {
  float x = 0, y = 0, z = 0;
};

// A quad's vertex indices, 1-based as in the file.
struct caras3d {
  int a = 0, b = 0, c = 0, d = 0;
};

extern std::vector<vector3D> vertices;
extern std::vector<caras3d> caras;

// The model's file name: "cañon.obj" with the Latin-1 byte 0xF1 for the ñ.
extern const char* const ARCHIVO_CANION;

// Reads the cannon model from ARCHIVO_CANION into `vertices` and `caras`.
// A missing file gives an empty model; faces that are not quads of existing
// vertices are left out. Problems are told on standard error.
void cargarOjb();

// Where a model vertex is drawn, about the cannon's pivot before it turns:
// lowered by 0.1 and its depth mirrored, (x, y - 0.1, 0.1 - z). On screen a
// smaller z is nearer.
vector3D puntoDibujado(const vector3D& v);

// The same from a file's text, into the given lists. `aviso` gets the first
// problem met, empty when none.
void leerModelo(const std::string& texto, std::vector<vector3D>& vs, std::vector<caras3d>& cs,
                std::string& aviso);
