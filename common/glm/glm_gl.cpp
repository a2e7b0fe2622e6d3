// Drawing and texture loading for glm models (OpenGL + FreeImage).
#include <FreeImage.h>
#include <GL/gl.h>
#include <sys/stat.h>

#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "WinPath.h"
#include "glm.h"

extern "C" {
// Programs that link glm_gl are linked with "-u glmGLAnchor" so this file,
// and with it the hook installed below, is always part of them even when
// they call nothing of it directly.
int glmGLAnchor = 0;
}

namespace {

// Runs during static initialisation and installs glmLoadTexture only when no loader is set yet, so
// a loader set before this runs is kept.
struct InstallTextureLoader {
  InstallTextureLoader() {
    if (!glmGetTextureLoader()) glmSetTextureLoader(glmLoadTexture);
  }
} installTextureLoader;

// A null array and a zero count both mean the model lacks that data.
bool has(const void* array, unsigned count) { return array && count > 0; }

// Clears each requested bit the model cannot serve, printing its message only when tell is set.
// Missing data is checked before clashes, so a bit already cleared never produces a clash message:
// with all five bits on a model that has no normals, coordinates or materials, five missing-data
// lines print and no clash line.
unsigned adjustMode(const GLMmodel* m, unsigned mode, bool tell) {
  auto drop = [&](unsigned bit, const char* why) {
    if (tell) std::puts(why);
    mode &= ~bit;
  };
  if ((mode & GLM_FLAT) && !has(m->facetnorms, m->numfacetnorms))
    drop(GLM_FLAT, "glmDraw() warning: flat render mode requested with no facet normals defined.");
  if ((mode & GLM_SMOOTH) && !has(m->normals, m->numnormals))
    drop(GLM_SMOOTH, "glmDraw() warning: smooth render mode requested with no normals defined.");
  if ((mode & GLM_TEXTURE) && !has(m->texcoords, m->numtexcoords))
    drop(GLM_TEXTURE,
         "glmDraw() warning: texture render mode requested with no texture coordinates defined.");
  if ((mode & GLM_FLAT) && (mode & GLM_SMOOTH))
    drop(GLM_FLAT,
         "glmDraw() warning: flat render mode requested and smooth render mode requested "
         "(using smooth).");
  if ((mode & GLM_COLOR) && !has(m->materials, m->nummaterials))
    drop(GLM_COLOR, "glmDraw() warning: color render mode requested with no materials defined.");
  if ((mode & GLM_MATERIAL) && !has(m->materials, m->nummaterials))
    drop(GLM_MATERIAL,
         "glmDraw() warning: material render mode requested with no materials defined.");
  if ((mode & GLM_COLOR) && (mode & GLM_MATERIAL))
    drop(GLM_COLOR,
         "glmDraw() warning: color and material render mode requested using only material mode.");
  return mode;
}

// The record is public and callers may change it; a triangle naming
// something that is not there is left out rather than read past an array.
bool drawable(const GLMmodel* m, const GLMtriangle& t, unsigned mode) {
  // Indices are 1-based with a spare entry 0, so an index equal to the count is the last valid
  // entry and only a larger one is rejected. Vertices are checked in every mode; normals,
  // coordinates and the facet normal only in the modes that read them.
  for (int i = 0; i < 3; ++i) {
    if (t.vindices[i] > m->numvertices) return false;
    if ((mode & GLM_SMOOTH) && t.nindices[i] > m->numnormals) return false;
    if ((mode & GLM_TEXTURE) && t.tindices[i] > m->numtexcoords) return false;
  }
  return !(mode & GLM_FLAT) || t.findex <= m->numfacetnorms;
}

void drawGroups(const GLMmodel* m, unsigned mode, unsigned step) {
  // Colour mode lets glColor drive the material through GL_COLOR_MATERIAL, and material mode turns
  // that off so the glMaterial values below take effect. With neither bit set, this GL state is
  // left as it was found.
  if (mode & GLM_COLOR)
    glEnable(GL_COLOR_MATERIAL);
  else if (mode & GLM_MATERIAL)
    glDisable(GL_COLOR_MATERIAL);

  for (const GLMgroup* g = m->groups; g; g = g->next) {
    // A group whose material index is past the table gets no material or colour change; this
    // includes every group of a model with no materials.
    const GLMmaterial* mat = g->material < m->nummaterials ? &m->materials[g->material] : nullptr;
    if ((mode & GLM_MATERIAL) && mat) {
      glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, mat->ambient);
      glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, mat->diffuse);
      glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, mat->specular);
      glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, mat->shininess);
    }
    if ((mode & GLM_COLOR) && mat) glColor4fv(mat->diffuse);

    glBegin(GL_TRIANGLES);
    // step thins the group: 1 draws every entry, and 2 draws entries 0, 2, 4 and so on of the
    // group's list.
    for (unsigned i = 0; i < g->numtriangles; i += step) {
      // A group with a null list, or an entry past the model's triangles, is skipped rather than
      // read.
      if (!g->triangles || g->triangles[i] >= m->numtriangles) continue;
      const GLMtriangle& t = m->triangles[g->triangles[i]];
      if (!drawable(m, t, mode)) continue;
      if (mode & GLM_FLAT) glNormal3fv(&m->facetnorms[3 * t.findex]);
      for (int c = 0; c < 3; ++c) {
        if (mode & GLM_SMOOTH) glNormal3fv(&m->normals[3 * t.nindices[c]]);
        if (mode & GLM_TEXTURE) glTexCoord2fv(&m->texcoords[2 * t.tindices[c]]);
        glVertex3fv(&m->vertices[3 * t.vindices[c]]);
      }
    }
    glEnd();
  }
}

// Starts at 1, is shared by every glmDrawExplosion call in the program and is never reset.
unsigned explosionCounter = 1;

}  // namespace

extern "C" {

unsigned int glmLoadTexture(const char* filename) {
  if (!filename) return 0;
  struct stat st;
  std::string bytes;
  // The name must be an existing regular file with at least one byte; a directory, a missing name
  // or an empty file gives 0.
  if (::stat(winpath::resolve(filename).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      !winpath::readAll(filename, bytes) || bytes.empty())
    return 0;

  FIMEMORY* mem = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(&bytes[0]), DWORD(bytes.size()));
  if (!mem) return 0;
  // The bytes decide the format, and the file name's extension is used only when they are not
  // recognised.
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromMemory(mem, 0);
  if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(filename);
  FIBITMAP* image = nullptr;
  if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif))
    image = FreeImage_LoadFromMemory(fif, mem, 0);
  FreeImage_CloseMemory(mem);
  if (!image) return 0;
  // Whatever the source depth, the picture becomes 24-bit so each pixel is three bytes in the copy
  // below.
  FIBITMAP* rgb = FreeImage_ConvertTo24Bits(image);
  FreeImage_Unload(image);
  if (!rgb) return 0;

  const unsigned w = FreeImage_GetWidth(rgb), h = FreeImage_GetHeight(rgb);
  // FreeImage pads its rows and keeps blue first; GL gets tight RGB rows.
  std::vector<unsigned char> pixels(size_t(w) * h * 3);
  for (unsigned y = 0; y < h; ++y) {
    const BYTE* row = FreeImage_GetScanLine(rgb, int(y));
    unsigned char* out = &pixels[size_t(y) * w * 3];
    for (unsigned x = 0; x < w; ++x) {
      out[3 * x + 0] = row[3 * x + FI_RGBA_RED];
      out[3 * x + 1] = row[3 * x + FI_RGBA_GREEN];
      out[3 * x + 2] = row[3 * x + FI_RGBA_BLUE];
    }
  }
  FreeImage_Unload(rgb);

  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // An unpack alignment of 1 lets rows of any width, such as 9 bytes for a picture 3 wide, be read
  // tight. The caller's alignment is saved first and restored after the upload.
  GLint alignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, GLsizei(w), GLsizei(h), 0, GL_RGB, GL_UNSIGNED_BYTE,
               pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
  glGetError();
  glGetError();
  glGetError();
  return texture;
}

void glmDraw(GLMmodel* model, unsigned int mode) {
  assert(model && model->vertices);
  if (!model || !model->vertices) return;
  drawGroups(model, adjustMode(model, mode, false), 1);
}

void glmDrawExplosion(GLMmodel* model, unsigned int mode) {
  // The first call raises the counter to 2 and draws every second triangle. The second raises it
  // to 3 and draws every third. From the third call on the counter is past 3, so nothing is drawn
  // or printed.
  if (explosionCounter > 3) return;
  ++explosionCounter;
  if (explosionCounter > 3) return;
  assert(model && model->vertices);
  if (!model || !model->vertices) return;
  drawGroups(model, adjustMode(model, mode, true), explosionCounter);
}

}  // extern "C"
