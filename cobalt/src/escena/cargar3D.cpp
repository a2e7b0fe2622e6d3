/*
 * With COBALT_CON_MODELOS, reads an OBJ model and compiles all its triangles into one display
 * list. Untextured models get each group's material inside the list, while textured ones take
 * whatever material is current when drawn. Normals and texture coordinates go in only when asked
 * for and present. render binds the picture with repeat wrapping when the model and the switch
 * allow it. Without the macro, crear returns null and render draws nothing.
 */
#include "cargar3D.h"

#include "Primitivas.h"

#ifdef COBALT_CON_MODELOS

GLMmaterial materialDeGrupo(const GLMmodel& m, const GLMgroup& g) {
  // A group whose material index is not below nummaterials also gets the default.
  if (m.materials && g.material < m.nummaterials) return m.materials[g.material];
  // The reader's "default" material.
  GLMmaterial d = {};
  for (int k = 0; k < 3; ++k) {
    d.diffuse[k] = 0.8f;
    d.ambient[k] = 0.2f;
  }
  // Specular red, green and blue stay 0 from the zero initialisation.
  d.diffuse[3] = d.ambient[3] = d.specular[3] = 1.0f;
  d.shininess = 65.0f;
  return d;
}

std::unique_ptr<cargar3D> cargar3D::crear(const char* textura, const char* obj, bool conTextura,
                                          bool conNormales, int ancho, int alto) {
  return std::unique_ptr<cargar3D>(new cargar3D(textura, obj, conTextura, conNormales, ancho, alto));
}

cargar3D::cargar3D(const char* archivoTextura, const char* obj, bool conTextura_, bool conNormales_,
                   int ancho_, int alto_)
    : modelo(nullptr), conTextura(conTextura_), conNormales(conNormales_), ancho(ancho_),
      alto(alto_), lista(0), texturas(true) {
  // Without a path or conTextura the Textura stays empty, and render draws untextured.
  if (conTextura && archivoTextura) textura = cargarTextura(archivoTextura);
  modelo = glmReadOBJ(obj);
  GLMmodel* m = modelo;
  lista = glGenLists(1);
  glNewList(lista, GL_COMPILE);
  // Colour material is off so the glMaterial calls below take effect; it stays off after the list
  // runs.
  glDisable(GL_COLOR_MATERIAL);
  for (GLMgroup* g = m->groups; g; g = g->next) {
    if (!conTextura) {
      // A model without a material library is not left with whatever
      // material was set before it.
      const GLMmaterial mat = materialDeGrupo(*m, *g);
      glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, mat.ambient);
      glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, mat.diffuse);
      glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, mat.specular);
      glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, mat.shininess);
    }
    glBegin(GL_TRIANGLES);
    for (unsigned k = 0; k < g->numtriangles; ++k) {
      const GLMtriangle& t = m->triangles[g->triangles[k]];
      for (int c = 0; c < 3; ++c) {
        // OBJ indices here run 1..count and 0 means none, so a missing or out-of-range normal or
        // coordinate is simply not sent.
        if (conNormales && m->normals && t.nindices[c] && t.nindices[c] <= m->numnormals)
          glNormal3fv(&m->normals[3 * t.nindices[c]]);
        if (conTextura && m->texcoords && t.tindices[c] && t.tindices[c] <= m->numtexcoords)
          glTexCoord2fv(&m->texcoords[2 * t.tindices[c]]);
        if (t.vindices[c] && t.vindices[c] <= m->numvertices)
          glVertex3fv(&m->vertices[3 * t.vindices[c]]);
      }
    }
    glEnd();
  }
  glEndList();
}

cargar3D::~cargar3D() {
  // List 0 means none was made.
  if (lista) glDeleteLists(lista, 1);
  if (modelo) glmDelete(modelo);
}

void cargar3D::render() {
  // Textured only when the model is, the texture switch is on and the picture loaded.
  bool atada = conTextura && texturas && usarTextura(textura, true);
  if (!atada) glDisable(GL_TEXTURE_2D);
  glCallList(lista);
  if (atada) soltarTextura();
  // Texturing is left enabled on both paths.
  glEnable(GL_TEXTURE_2D);
}

#else

std::unique_ptr<cargar3D> cargar3D::crear(const char*, const char*, bool, bool, int, int) {
  return nullptr;
}
cargar3D::~cargar3D() {}
void cargar3D::render() {}

#endif
