// The OBJ/MTL reader. It reads a model in two passes over the file: the
// first counts (and reads the material library), the second fills what the
// first allocated. Statements are read with the classic scanf formats so
// models behave as they always have, but every word and name is bounded by
// the 128-byte statement buffer and every write by the first pass's counts.
#include "glm.h"

#include <sys/stat.h>

#include <cassert>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "WinPath.h"

namespace {

constexpr size_t kBuffer = 128;
// Longest name taken from the rest of a line: the buffer also held the line
// end and the terminator.
constexpr size_t kNameMax = kBuffer - 2;

unsigned g_options = 0;
GLMtextureLoader g_loader = nullptr;

// Malformed content met during one read; each kind is reported once.
struct Trouble {
  unsigned cut = 0;         // words or names longer than the buffer
  unsigned badCorners = 0;  // face corners skipped
  unsigned badFaces = 0;    // faces left with fewer than three good corners
  unsigned unseen = 0;      // statements the counting pass did not allocate for

  void report(const char* who, const std::string& file) const {
    if (cut)
      std::fprintf(stderr,
                   "%s warning: \"%s\": %u word(s) or name(s) longer than %u "
                   "characters cut short.\n",
                   who, file.c_str(), cut, unsigned(kNameMax));
    if (badCorners || badFaces)
      std::fprintf(stderr,
                   "%s warning: \"%s\": skipped %u face corner(s) with missing "
                   "or out-of-range indices; %u face(s) gave no triangle.\n",
                   who, file.c_str(), badCorners, badFaces);
    if (unseen)
      std::fprintf(stderr,
                   "%s warning: \"%s\": ignored %u statement(s) hidden on lines "
                   "the counting pass skipped.\n",
                   who, file.c_str(), unseen);
  }
};

unsigned bump(unsigned n) { return n == UINT_MAX ? n : n + 1; }

unsigned add(unsigned n, size_t k) {
  return k > size_t(UINT_MAX - n) ? UINT_MAX : n + unsigned(k);
}

bool isBlank(int c) { return c != EOF && std::isspace(c); }

// Reads one blank-delimited word, like "%s" but cut to the buffer: the tail
// of a longer word is dropped so it cannot pose as the next statement.
bool readWord(std::FILE* f, char (&word)[kBuffer], Trouble& t) {
  static_assert(kBuffer == 128, "the width below");
  if (std::fscanf(f, "%127s", word) != 1) {
    word[0] = '\0';
    return false;
  }
  int c = std::getc(f);
  if (c != EOF && !isBlank(c)) {
    ++t.cut;
    while (c != EOF && !isBlank(c)) c = std::getc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  return true;
}

void skipLine(std::FILE* f) {
  int c;
  while ((c = std::getc(f)) != EOF && c != '\n') {
  }
}

// The rest of the line without its line end (CR LF counts as one, as the
// original platform's text mode had it), up to any NUL byte. A longer line
// is cut and the rest of it dropped.
std::string restOfLine(std::FILE* f, Trouble& t) {
  std::string s;
  bool cut = false;
  int c;
  while ((c = std::getc(f)) != EOF && c != '\n') {
    if (s.size() < kNameMax)
      s.push_back(char(c));
    else
      cut = true;
  }
  if (cut)
    ++t.cut;
  else if (c == '\n' && !s.empty() && s.back() == '\r')
    s.pop_back();
  // Names end up as C strings: what a NUL byte hides must not be checked
  // here and then lost there.
  size_t nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return s;
}

std::string firstWord(const std::string& s) {
  size_t b = 0;
  while (b < s.size() && std::isspace((unsigned char)s[b])) ++b;
  size_t e = b;
  while (e < s.size() && !std::isspace((unsigned char)s[e])) ++e;
  return s.substr(b, e - b);
}

char* copyOf(const std::string& s) {
  char* p = static_cast<char*>(std::malloc(s.size() + 1));
  if (p) std::memcpy(p, s.c_str(), s.size() + 1);
  return p;
}

// Names from a model file may only reach below the folder they are taken
// relative to.
bool staysInside(const std::string& name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return false;
  size_t b = 0;
  while (b <= name.size()) {
    size_t e = name.find_first_of("/\\", b);
    if (e == std::string::npos) e = name.size();
    if (name.compare(b, e - b, "..") == 0 && e - b == 2) return false;
    b = e + 1;
  }
  return true;
}

// Only regular files: a folder, device or pipe would read forever or block.
std::FILE* openRegular(const std::string& name) {
  struct stat st;
  if (::stat(winpath::resolve(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return nullptr;
  return winpath::open(name, "r");
}

struct Closer {
  std::FILE* f;
  ~Closer() {
    if (f) std::fclose(f);
  }
};

// ---- faces ----

enum class Format { VertexNormal, VertexTextureNormal, VertexTexture, Vertex };

int wanted(Format fm) {
  switch (fm) {
    case Format::VertexTextureNormal: return 3;
    case Format::VertexNormal:
    case Format::VertexTexture: return 2;
    case Format::Vertex: break;
  }
  return 1;
}

struct Corner {
  int v = 0, t = 0, n = 0;
  bool whole = false;  // every index of the format was read
};

int scanCorner(std::FILE* f, Format fm, Corner& c) {
  switch (fm) {
    case Format::VertexNormal: return std::fscanf(f, "%d//%d", &c.v, &c.n);
    case Format::VertexTextureNormal: return std::fscanf(f, "%d/%d/%d", &c.v, &c.t, &c.n);
    case Format::VertexTexture: return std::fscanf(f, "%d/%d", &c.v, &c.t);
    case Format::Vertex: break;
  }
  return std::fscanf(f, "%d", &c.v);
}

struct Face {
  Format format = Format::Vertex;
  std::vector<Corner> corners;
};

// Both passes read a face with exactly the same calls so they stay in step:
// the first corner as a word (it chooses the format), two more whether they
// scan or not, then every further corner that scans at least in part.
void readFace(std::FILE* f, Trouble& t, Face& face) {
  char word[kBuffer];
  readWord(f, word, t);
  Corner c;
  int got;
  if (std::strstr(word, "//")) {
    face.format = Format::VertexNormal;
    got = std::sscanf(word, "%d//%d", &c.v, &c.n);
  } else if ((got = std::sscanf(word, "%d/%d/%d", &c.v, &c.t, &c.n)) == 3) {
    face.format = Format::VertexTextureNormal;
  } else {
    c = Corner();
    if ((got = std::sscanf(word, "%d/%d", &c.v, &c.t)) == 2) {
      face.format = Format::VertexTexture;
    } else {
      c = Corner();
      face.format = Format::Vertex;
      got = std::sscanf(word, "%d", &c.v);
    }
  }
  const int want = wanted(face.format);
  c.whole = got == want;
  face.corners.clear();
  face.corners.push_back(c);
  for (int k = 0; k < 2; ++k) {
    Corner d;
    d.whole = scanCorner(f, face.format, d) == want;
    face.corners.push_back(d);
  }
  for (;;) {
    Corner d;
    int r = scanCorner(f, face.format, d);
    if (r <= 0) break;
    d.whole = r == want;
    face.corners.push_back(d);
  }
}

bool inRange(int i, unsigned count) { return i >= 1 && unsigned(i) <= count; }

// ---- the model ----

void freeMaterials(GLMmodel* m) {
  if (m->materials)
    for (unsigned i = 0; i < m->nummaterials; ++i) std::free(m->materials[i].name);
  std::free(m->materials);
  m->materials = nullptr;
  m->nummaterials = 0;
}

void initMaterial(GLMmaterial& mat) {
  mat = GLMmaterial();
  for (int k = 0; k < 3; ++k) {
    mat.diffuse[k] = 0.8f;
    mat.ambient[k] = 0.2f;
    mat.specular[k] = 0.0f;
  }
  mat.diffuse[3] = mat.ambient[3] = mat.specular[3] = 1.0f;
  mat.shininess = 65.0f;
}

bool outOfMemory(const std::string& file) {
  std::fprintf(stderr, "glmReadOBJ() failed: out of memory reading \"%s\".\n", file.c_str());
  return false;
}

// Reads the library named in the model, replacing any read before.
bool readMTL(GLMmodel* m, const std::string& name) {
  std::string path = m->pathname;
  size_t slash = path.rfind('/');
  path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;

  std::FILE* f = staysInside(name) ? openRegular(path) : nullptr;
  if (!f) {
    std::fprintf(stderr, "glmReadMTL() failed: can't open material file \"%s\".\n", path.c_str());
    return false;
  }
  Closer closer{f};
  Trouble t;
  char word[kBuffer];

  unsigned count = 1;
  while (readWord(f, word, t)) {
    if (word[0] == 'n') count = bump(count);
    skipLine(f);
  }
  std::rewind(f);

  freeMaterials(m);
  m->materials = static_cast<GLMmaterial*>(std::calloc(count, sizeof(GLMmaterial)));
  if (!m->materials) return outOfMemory(path);
  m->nummaterials = count;
  for (unsigned i = 0; i < count; ++i) initMaterial(m->materials[i]);
  m->materials[0].name = copyOf("default");

  t = Trouble();
  GLMmaterial scratch;  // takes statements of materials beyond the count
  initMaterial(scratch);
  unsigned current = 0;
  GLMmaterial* mat = &m->materials[0];
  while (readWord(f, word, t)) {
    switch (word[0]) {
      case 'n': {
        std::string matName = firstWord(restOfLine(f, t));
        if (current + 1 < count) {
          mat = &m->materials[++current];
          mat->name = copyOf(matName);
        } else {
          ++t.unseen;
          initMaterial(scratch);
          mat = &scratch;
        }
        break;
      }
      case 'N': {
        // "Ns" and "Ni" alike: a later Ni line replaces the shininess.
        float v;
        if (std::fscanf(f, "%f", &v) == 1) mat->shininess = v * 128.0f;
        break;
      }
      case 'K': {
        float* rgb = word[1] == 'd'   ? mat->diffuse
                     : word[1] == 'a' ? mat->ambient
                     : word[1] == 's' ? mat->specular
                                      : nullptr;
        if (rgb)
          std::fscanf(f, "%f %f %f", &rgb[0], &rgb[1], &rgb[2]);
        else
          skipLine(f);
        break;
      }
      case 'm': {
        std::string texture = firstWord(restOfLine(f, t));
        if (g_loader && staysInside(texture)) g_loader(texture.c_str());
        break;
      }
      default:
        skipLine(f);
        break;
    }
  }
  // A number read across a line end can swallow the 'n' of a "newmtl" (the
  // scan takes it for the start of "nan"); materials never reached stay
  // out of the model instead of being left without a name.
  m->nummaterials = current + 1;
  t.report("glmReadMTL()", path);
  return true;
}

bool allocate(float*& p, size_t per, unsigned count) {
  p = static_cast<float*>(std::calloc(per * (size_t(count) + 1), sizeof(float)));
  return p != nullptr;
}

// The counting pass: groups, counts and the material library.
bool firstPass(GLMmodel* m, std::FILE* f, Trouble& t) {
  GLMgroup* group = glmAddGroup(m, "default");
  if (!group) return outOfMemory(m->pathname);
  char word[kBuffer];
  Face face;
  while (readWord(f, word, t)) {
    switch (word[0]) {
      case 'v':
        switch (word[1]) {
          case '\0': m->numvertices = bump(m->numvertices); break;
          case 'n': m->numnormals = bump(m->numnormals); break;
          case 't': m->numtexcoords = bump(m->numtexcoords); break;
          default:
            if (g_options & GLM_REPORT_UNKNOWN_TOKEN)
              std::fprintf(stderr, "glmFirstPass(): Unknown token \"%s\".\n", word);
            return false;
        }
        skipLine(f);
        break;
      case 'f': {
        readFace(f, t, face);
        size_t triangles = face.corners.size() - 2;
        m->numtriangles = add(m->numtriangles, triangles);
        group->numtriangles = add(group->numtriangles, triangles);
        break;
      }
      case 'g':
        group = glmAddGroup(m, restOfLine(f, t).c_str());
        if (!group) return outOfMemory(m->pathname);
        break;
      case 'm': {
        std::string lib = firstWord(restOfLine(f, t));
        std::free(m->mtllibname);
        m->mtllibname = copyOf(lib);
        if (!readMTL(m, lib)) return false;
        break;
      }
      default:
        skipLine(f);
        break;
    }
  }
  return true;
}

struct Room {
  GLMgroup* group;
  unsigned triangles;
};

// The filling pass. Writes stay within what the first pass allocated.
void secondPass(GLMmodel* m, std::FILE* f, Trouble& t, const std::vector<Room>& rooms) {
  auto roomOf = [&rooms](const GLMgroup* g) {
    for (const Room& r : rooms)
      if (r.group == g) return r.triangles;
    return 0u;
  };
  GLMgroup* group = glmFindGroup(m, "default");  // made by the first pass
  if (!group) return;
  unsigned groupRoom = roomOf(group);
  unsigned material = 0;
  unsigned nv = 1, nn = 1, nt = 1, written = 0;
  const unsigned capacity = m->numtriangles;
  float spare[3];
  char word[kBuffer];
  Face face;
  std::vector<const Corner*> good;

  while (readWord(f, word, t)) {
    switch (word[0]) {
      case 'v': {
        float* dst = spare;
        if (word[1] == '\0') {
          if (nv <= m->numvertices) dst = &m->vertices[3 * size_t(nv)];
          else ++t.unseen;
          nv = bump(nv);
          std::fscanf(f, "%f %f %f", &dst[0], &dst[1], &dst[2]);
        } else if (word[1] == 'n') {
          if (nn <= m->numnormals) dst = &m->normals[3 * size_t(nn)];
          else ++t.unseen;
          nn = bump(nn);
          std::fscanf(f, "%f %f %f", &dst[0], &dst[1], &dst[2]);
        } else if (word[1] == 't') {
          if (nt <= m->numtexcoords) dst = &m->texcoords[2 * size_t(nt)];
          else ++t.unseen;
          nt = bump(nt);
          std::fscanf(f, "%f %f", &dst[0], &dst[1]);
        } else {
          ++t.unseen;  // the first pass stops at these; only a skipped line hides one
          skipLine(f);
        }
        break;
      }
      case 'g': {
        GLMgroup* g = glmFindGroup(m, restOfLine(f, t).c_str());
        if (g) {
          group = g;
          groupRoom = roomOf(g);
          group->material = material;
        } else {
          ++t.unseen;  // its faces were counted in the group before it
        }
        break;
      }
      case 'u':
        material = glmFindMaterial(m, firstWord(restOfLine(f, t)).c_str());
        group->material = material;
        break;
      case 'f': {
        readFace(f, t, face);
        const bool hasT = face.format == Format::VertexTexture ||
                          face.format == Format::VertexTextureNormal;
        const bool hasN = face.format == Format::VertexNormal ||
                          face.format == Format::VertexTextureNormal;
        good.clear();
        for (const Corner& c : face.corners) {
          if (c.whole && inRange(c.v, m->numvertices) &&
              (!hasT || inRange(c.t, m->numtexcoords)) &&
              (!hasN || inRange(c.n, m->numnormals)))
            good.push_back(&c);
          else
            ++t.badCorners;
        }
        if (good.size() < 3) {
          ++t.badFaces;
          break;
        }
        // A fan around the first good corner.
        for (size_t k = 2; k < good.size(); ++k) {
          if (written >= capacity || group->numtriangles >= groupRoom) {
            ++t.unseen;
            continue;
          }
          GLMtriangle& tri = m->triangles[written];
          const Corner* three[3] = {good[0], good[k - 1], good[k]};
          for (int i = 0; i < 3; ++i) {
            tri.vindices[i] = unsigned(three[i]->v);
            tri.tindices[i] = hasT ? unsigned(three[i]->t) : 0;
            tri.nindices[i] = hasN ? unsigned(three[i]->n) : 0;
          }
          tri.findex = 0;
          group->triangles[group->numtriangles++] = written++;
        }
        break;
      }
      default:
        skipLine(f);
        break;
    }
  }
  m->numtriangles = written;
}

GLMmodel* readModel(const char* filename) {
  const std::string name = filename ? filename : "";
  std::FILE* f = openRegular(name);
  if (!f) {
    std::fprintf(stderr, "glmReadOBJ() failed: can't open data file \"%s\".\n", name.c_str());
    return nullptr;
  }
  Closer closer{f};

  GLMmodel* m = static_cast<GLMmodel*>(std::calloc(1, sizeof(GLMmodel)));
  if (!m || !(m->pathname = copyOf(name))) {
    outOfMemory(name);
    glmDelete(m);
    return nullptr;
  }
  Trouble t;  // the counting pass reads the same words; the filling pass reports
  if (!firstPass(m, f, t)) {
    glmDelete(m);
    return nullptr;
  }

  std::vector<Room> rooms;
  bool ok = allocate(m->vertices, 3, m->numvertices);
  if (m->numnormals) ok = ok && allocate(m->normals, 3, m->numnormals);
  if (m->numtexcoords) ok = ok && allocate(m->texcoords, 2, m->numtexcoords);
  if (ok && m->numtriangles) {
    m->triangles = static_cast<GLMtriangle*>(std::calloc(m->numtriangles, sizeof(GLMtriangle)));
    ok = m->triangles != nullptr;
  }
  for (GLMgroup* g = m->groups; ok && g; g = g->next) {
    rooms.push_back({g, g->numtriangles});
    if (g->numtriangles) {
      g->triangles = static_cast<unsigned*>(std::calloc(g->numtriangles, sizeof(unsigned)));
      ok = g->triangles != nullptr;
    }
    g->numtriangles = 0;
  }
  if (!ok) {
    outOfMemory(name);
    glmDelete(m);
    return nullptr;
  }

  std::rewind(f);
  t = Trouble();
  secondPass(m, f, t, rooms);
  t.report("glmReadOBJ()", name);
  return m;
}

}  // namespace

extern "C" {

GLMmodel* glmReadOBJ(const char* filename) {
  GLMmodel* m = readModel(filename);
  if (!m && !(g_options & GLM_RETURN_ON_FAILURE)) std::exit(1);
  return m;
}

void glmDelete(GLMmodel* model) {
  if (!model) return;
  std::free(model->pathname);
  std::free(model->mtllibname);
  std::free(model->vertices);
  std::free(model->normals);
  std::free(model->texcoords);
  std::free(model->facetnorms);
  std::free(model->triangles);
  freeMaterials(model);
  GLMgroup* g = model->groups;
  while (g) {
    GLMgroup* next = g->next;
    std::free(g->name);
    std::free(g->triangles);
    std::free(g);
    g = next;
  }
  std::free(model);
}

GLMgroup* glmFindGroup(GLMmodel* model, const char* name) {
  assert(model);
  if (!model || !name) return nullptr;
  for (GLMgroup* g = model->groups; g; g = g->next)
    if (g->name && std::strcmp(g->name, name) == 0) return g;
  return nullptr;
}

GLMgroup* glmAddGroup(GLMmodel* model, const char* name) {
  if (!model || !name) return nullptr;
  if (GLMgroup* g = glmFindGroup(model, name)) return g;
  GLMgroup* g = static_cast<GLMgroup*>(std::calloc(1, sizeof(GLMgroup)));
  if (!g) return nullptr;
  g->name = copyOf(name);
  if (!g->name) {
    std::free(g);
    return nullptr;
  }
  g->next = model->groups;
  model->groups = g;
  model->numgroups++;
  return g;
}

unsigned int glmFindMaterial(GLMmodel* model, const char* name) {
  if (model && model->materials && name)
    for (unsigned i = 0; i < model->nummaterials; ++i)
      if (model->materials[i].name && std::strcmp(model->materials[i].name, name) == 0)
        return i;
  if (g_options & GLM_REPORT_MISSING_MATERIAL) {
    std::printf("glmFindMaterial():  can't find material \"%s\".\n", name ? name : "");
  }
  return 0;
}

void glmSetOptions(unsigned int options) { g_options = options; }

unsigned int glmGetOptions(void) { return g_options; }

GLMtextureLoader glmSetTextureLoader(GLMtextureLoader loader) {
  GLMtextureLoader previous = g_loader;
  g_loader = loader;
  return previous;
}

GLMtextureLoader glmGetTextureLoader(void) { return g_loader; }

}  // extern "C"
