#include "Model3D.h"

#include <GL/gl.h>

#include <cmath>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "Material.h"
#include "ModelFile.h"

namespace basalt {

namespace {

void applyMaterial(const aiMaterial* m) {
  const MaterialInfo info = materialOf(m);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, info.diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, info.specular);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, info.ambient);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, info.emission);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, info.shininess);
  if (info.cullFaces)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  // The game loads no picture a material names: such a mesh is drawn
  // untextured in its material colours.
  if (info.namesTexture) glBindTexture(GL_TEXTURE_2D, 0);
}

GLenum primitive(unsigned indices) {
  switch (indices) {
    case 1:
      return GL_POINTS;
    case 2:
      return GL_LINES;
    case 3:
      return GL_TRIANGLES;
    default:
      return GL_POLYGON;
  }
}

void drawMesh(const aiScene* scene, const aiMesh* mesh) {
  const bool normals = mesh->HasNormals();
  const bool colours = mesh->HasVertexColors(0);
  const bool uvs = mesh->HasTextureCoords(0);
  if (normals)
    glEnable(GL_LIGHTING);
  else
    glDisable(GL_LIGHTING);
  if (colours)
    glEnable(GL_COLOR_MATERIAL);
  else
    glDisable(GL_COLOR_MATERIAL);
  // After colour material is set: while it is on, it overrides these.
  if (mesh->mMaterialIndex < scene->mNumMaterials)
    applyMaterial(scene->mMaterials[mesh->mMaterialIndex]);
  // Faces of one kind in a row share one glBegin.
  GLenum open = 0;
  bool inside = false;
  for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
    const aiFace& face = mesh->mFaces[f];
    if (face.mNumIndices == 0) continue;
    const GLenum mode = primitive(face.mNumIndices);
    if (!inside || mode != open || mode == GL_POLYGON) {
      if (inside) glEnd();
      glBegin(mode);
      open = mode;
      inside = true;
    }
    for (unsigned i = 0; i < face.mNumIndices; ++i) {
      const unsigned v = face.mIndices[i];
      if (v >= mesh->mNumVertices) continue;
      if (colours) {
        const aiColor4D& c = mesh->mColors[0][v];
        glColor4f(c.r, c.g, c.b, c.a);
      }
      if (normals) {
        if (uvs) glTexCoord2f(mesh->mTextureCoords[0][v].x, 1 - mesh->mTextureCoords[0][v].y);
        glNormal3fv(&mesh->mNormals[v].x);
      }
      glVertex3fv(&mesh->mVertices[v].x);
    }
  }
  if (inside) glEnd();
}

void drawNode(const aiScene* scene, const aiNode* node, float scale) {
  aiMatrix4x4 m = node->mTransformation;
  if (scale != 1) {
    aiMatrix4x4 s;
    aiMatrix4x4::Scaling(aiVector3D(scale, scale, scale), s);
    m = s * m;
  }
  m.Transpose();  // OpenGL wants columns first
  glPushMatrix();
  glMultMatrixf(&m.a1);
  for (unsigned n = 0; n < node->mNumMeshes; ++n) {
    const unsigned index = node->mMeshes[n];
    if (index < scene->mNumMeshes) drawMesh(scene, scene->mMeshes[index]);
  }
  for (unsigned c = 0; c < node->mNumChildren; ++c) drawNode(scene, node->mChildren[c], 1);
  glPopMatrix();
}

}  // namespace

Model3D::~Model3D() = default;

void Model3D::build() {
  Assimp::Importer importer;
  const aiScene* scene = importModel(importer, path_);
  if (!scene) {
    list_ = 0;  // drawing calls no list
    return;
  }
  list_ = glGenLists(1);
  glNewList(list_, GL_COMPILE);
  // The whole model is scaled once, at its root.
  drawNode(scene, scene->mRootNode, scale_);
  // What the meshes switched, back as the rest of the frame expects it.
  glDisable(GL_CULL_FACE);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glEndList();
}

void Model3D::draw(float spin) {
  glPushMatrix();
  glTranslatef(x_, y_, z_);
  if (rotX_ != 0 || rotZ_ != 0) {
    glRotatef(rotX_, 1, 0, 0);
    glRotatef(rotZ_, 0, 0, 1);
    glRotatef(rotY_, 0, 1, 0);
  }
  if (list_) glCallList(list_);
  glPopMatrix();
  rotY_ = std::fmod(rotY_ + spin, 360.0f);
}

}  // namespace basalt
