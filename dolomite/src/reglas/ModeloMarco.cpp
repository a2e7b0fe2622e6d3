/*
 * Reads the frame model and flattens the group at the head of its list into triangle corners plus
 * that group's material. Triangles whose indices fall outside the arrays are skipped.
 */
#include "ModeloMarco.h"

#include <cstdio>

namespace dolomite {

const char* const ARCHIVO_MARCO = "marco2.obj";

GLMmodel* leerMarco() {
  glmSetOptions(GLM_REPORT_MISSING_MATERIAL | GLM_REPORT_UNKNOWN_TOKEN);
  GLMmodel* m = glmReadOBJ(ARCHIVO_MARCO);
  // Writes out the reader's messages on standard output at once.
  std::fflush(stdout);
  return m;
}

GeometriaMarco geometriaMarco(const GLMmodel& m) {
  GeometriaMarco g;
  g.hasNormals = m.normals && m.numnormals > 0;
  g.hasTexcoords = m.texcoords && m.numtexcoords > 0;
  g.hasMaterials = m.materials && m.nummaterials > 0;
  const GLMgroup* group = m.groups;
  if (!group) return g;
  // A material index out of range falls back to material 0.
  if (g.hasMaterials) g.material = m.materials[group->material < m.nummaterials ? group->material : 0];
  for (unsigned k = 0; k < group->numtriangles; ++k) {
    // A triangle number beyond the model's triangle list is skipped.
    if (!group->triangles || group->triangles[k] >= m.numtriangles) continue;
    const GLMtriangle& t = m.triangles[group->triangles[k]];
    VerticeMarco corners[3];
    bool whole = true;
    for (int c = 0; c < 3 && whole; ++c) {
      // The reader keeps every index within its arrays; 0 ("none") reads
      // the zeroed spare entry.
      if (t.vindices[c] > m.numvertices) whole = false;
      if (g.hasNormals && t.nindices[c] > m.numnormals) whole = false;
      if (g.hasTexcoords && t.tindices[c] > m.numtexcoords) whole = false;
      if (!whole) break;
      for (int j = 0; j < 3; ++j) corners[c].vertex[j] = m.vertices[3 * t.vindices[c] + j];
      if (g.hasNormals)
        for (int j = 0; j < 3; ++j) corners[c].normal[j] = m.normals[3 * t.nindices[c] + j];
      if (g.hasTexcoords)
        for (int j = 0; j < 2; ++j) corners[c].texcoord[j] = m.texcoords[2 * t.tindices[c] + j];
    }
    // A triangle goes in only with all three corners, so corners stays a multiple of three.
    if (whole) g.corners.insert(g.corners.end(), corners, corners + 3);
  }
  return g;
}

}  // namespace dolomite
