/* glm: reads Wavefront OBJ models with their MTL material libraries into
 * plain malloc'ed records, and draws them with fixed-function OpenGL.
 *
 * Two libraries:
 *   glm     the reader (glmReadOBJ, glmFindGroup, glmAddGroup,
 *           glmFindMaterial, glmDelete, options and the texture hook);
 *           no OpenGL, so rules code and tests can read models headless.
 *   glm_gl  glmLoadTexture, glmDraw and glmDrawExplosion; linking it also
 *           installs glmLoadTexture as the reader's texture hook.
 *
 * Indices in triangles are 1-based; entry 0 of every coordinate array is a
 * spare zeroed entry, so an index 0 ("none given") is always safe to read
 * when the array exists.
 */
#ifndef GLINTARA_GLM_H
#define GLINTARA_GLM_H

#ifdef __cplusplus
extern "C" {
#endif

/* Draw modes for glmDraw and glmDrawExplosion. */
#define GLM_NONE 0
#define GLM_FLAT (1 << 0)     /* facet normals */
#define GLM_SMOOTH (1 << 1)   /* vertex normals */
#define GLM_TEXTURE (1 << 2)  /* texture coordinates */
#define GLM_COLOR (1 << 3)    /* material diffuse as the current colour */
#define GLM_MATERIAL (1 << 4) /* full materials */

typedef struct _GLMmaterial {
  char* name;
  float diffuse[4];
  float ambient[4];
  float specular[4];
  float emmissive[4];
  float shininess;
} GLMmaterial;

typedef struct _GLMtriangle {
  unsigned int vindices[3];
  unsigned int nindices[3];
  unsigned int tindices[3];
  unsigned int findex;
} GLMtriangle;

typedef struct _GLMgroup {
  char* name;
  unsigned int numtriangles;
  unsigned int* triangles; /* indices into the model's triangles */
  unsigned int material;   /* index into the model's materials */
  struct _GLMgroup* next;
} GLMgroup;

typedef struct _GLMmodel {
  char* pathname;
  char* mtllibname;

  unsigned int numvertices;
  float* vertices; /* 3 per vertex, numvertices + 1 entries */

  unsigned int numnormals;
  float* normals; /* null when numnormals is 0 */

  unsigned int numtexcoords;
  float* texcoords; /* 2 per coordinate; null when numtexcoords is 0 */

  unsigned int numfacetnorms;
  float* facetnorms;

  unsigned int numtriangles;
  GLMtriangle* triangles;

  unsigned int nummaterials; /* 0 when the model names no library */
  GLMmaterial* materials;    /* entry 0 is "default" */

  unsigned int numgroups;
  GLMgroup* groups; /* most recently created first */

  float position[3];
} GLMmodel;

/* Reads a model. An OBJ or MTL file that cannot be opened, or a statement
 * beginning with 'v' of unknown kind, ends the process with status 1 (see
 * GLM_RETURN_ON_FAILURE). Faces whose corners name missing vertices, texture
 * coordinates or normals lose those corners; such trouble is reported once
 * per kind on standard error. */
GLMmodel* glmReadOBJ(const char* filename);

/* Frees a model and everything it owns; null is ignored. */
void glmDelete(GLMmodel* model);

/* The group of that exact name, or null. */
GLMgroup* glmFindGroup(GLMmodel* model, const char* name);

/* The group of that name, or a new empty one (material 0) at the head of the
 * list. */
GLMgroup* glmAddGroup(GLMmodel* model, const char* name);

/* Index of the first material of that name, or 0. */
unsigned int glmFindMaterial(GLMmodel* model, const char* name);

/* Reader options, one set for the whole program. The frame-model edition's
 * reader names missing materials and unknown statements: it sets
 * GLM_REPORT_MISSING_MATERIAL | GLM_REPORT_UNKNOWN_TOKEN once at start-up and
 * reads glmReadOBJ("marco2.obj"). */
#define GLM_REPORT_MISSING_MATERIAL (1 << 0) /* glmFindMaterial names a missing material on standard output */
#define GLM_REPORT_UNKNOWN_TOKEN (1 << 1)    /* the counting pass names the unknown 'v' statement before exiting */
#define GLM_RETURN_ON_FAILURE (1 << 2)       /* fatal read errors print as usual, then return null instead of exiting */
void glmSetOptions(unsigned int options);
unsigned int glmGetOptions(void);

/* Called for every texture statement of a material library ("map_Kd" and
 * the like) with the texture's name; the result is not kept. With no loader
 * set, no texture is loaded. Returns the previous loader. */
typedef unsigned int (*GLMtextureLoader)(const char* filename);
GLMtextureLoader glmSetTextureLoader(GLMtextureLoader loader);
GLMtextureLoader glmGetTextureLoader(void);

/* --- glm_gl --- */

/* Loads a picture into a new GL texture (linear filters, RGB); 0 when the
 * file cannot be read as a picture. Needs a current GL context. */
unsigned int glmLoadTexture(const char* filename);

void glmDraw(GLMmodel* model, unsigned int mode);

/* Draws the model thinned out (every second, then every third triangle of
 * each group) on its first two calls in the program, nothing afterwards,
 * and says on standard output which requested modes it had to drop. */
void glmDrawExplosion(GLMmodel* model, unsigned int mode);

#ifdef __cplusplus
}
#endif

#endif
