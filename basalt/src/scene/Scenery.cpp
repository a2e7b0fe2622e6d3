/*
 * Builds and draws the sky box and the cave as display lists, which needs a current OpenGL context
 * before any draw. Skybox copies its face textures and mean colours when constructed. Its build
 * compiles a textured list and a plain list, and its draw picks one with lighting, culling and
 * depth writes off, restored from the attribute stack. StageMesh compiles the records read from
 * stage.txt into one quad list and draws it with front faces culled.
 */
#include "Scenery.h"

#include <GL/gl.h>

#include <vector>

#include "SkyFaces.h"
#include "StageFile.h"
#include "Texture.h"

namespace basalt {

Skybox::Skybox(const int textures[6], const float plainColours[6][3]) {
  for (int n = 0; n < 6; ++n) {
    textures_[n] = textures[n];
    for (int c = 0; c < 3; ++c) plain_[n][c] = plainColours[n][c];
  }
}

void Skybox::build() {
  // For the front face's corner (0, 0): a = b = -1 gives (0,0,1) + (1,0,0) + (0,1,0) = (1,1,1), so
  // the vertex is (37.5, 37.5, 37.5), and the box spans 75 units.
  const float half = 37.5f;
  // The names are consecutive: plainList_ is always list_ + 1.
  list_ = glGenLists(2);
  plainList_ = list_ + 1;
  // The picture's list, and the plain one of the faces' mean colours.
  for (unsigned list : {list_, plainList_}) {
    glNewList(list, GL_COMPILE);
    for (int n = 0; n < 6; ++n) {
      const SkyFace& f = kSkyFaces[n];
      if (list == plainList_)
        glColor3fv(plain_[n]);
      else
        bindTexture(textures_[n]);
      glBegin(GL_QUADS);
      const float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      for (const auto& st : corners) {
        const float a = 2 * st[0] - 1, b = 2 * st[1] - 1;
        glTexCoord2f(st[0], st[1]);
        glVertex3f(half * (f.centre[0] + a * f.right[0] + b * f.down[0]),
                   half * (f.centre[1] + a * f.right[1] + b * f.down[1]),
                   half * (f.centre[2] + a * f.right[2] + b * f.down[2]));
      }
      glEnd();
    }
    glEndList();
  }
}

void Skybox::draw(bool textures) const {
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glColor4f(1, 1, 1, 1);
  glCallList(textures ? list_ : plainList_);
  glPopAttrib();
}

void StageMesh::build() {
  std::vector<MeshRecord> records;
  readStageMesh("stage.txt", records);
  list_ = glGenLists(1);
  glNewList(list_, GL_COMPILE);
  bindTexture(texture_);
  glBegin(GL_QUADS);
  for (const MeshRecord& r : records) {
    // A negative corner keeps the previous texture coordinate. A normal record applies to the
    // vertices that follow it.
    if (r.corner >= 0) glTexCoord2fv(kCornerUV[r.corner]);
    if (r.vertex)
      glVertex3f(r.x, r.y, r.z);
    else
      glNormal3f(r.x, r.y, r.z);
  }
  glEnd();
  glEndList();
}

void StageMesh::draw() const {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glCallList(list_);
  // Culling is set back to back faces and turned off, so later draws find it off as before.
  glCullFace(GL_BACK);
  glDisable(GL_CULL_FACE);
}

}  // namespace basalt
