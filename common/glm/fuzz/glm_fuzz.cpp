// Fuzzes the OBJ reader together with a material library. The input is the
// model, optionally followed by a line "%%mtl" and the library; the library
// is written beside the model as "m.mtl", so "mtllib m.mtl" (in any letter
// case) finds it. The reader runs with GLM_RETURN_ON_FAILURE: the fatal
// cases (missing library, unknown 'v' statement) then return null after
// their message instead of ending the process, which the fuzzer would count
// as a crash on every such input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "glm.h"

namespace {

std::string dir;
unsigned textures = 0;

// Names reaching the loader never climb out of the working folder.
bool climbs(const std::string& name) {
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
  std::string part;
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '/' || name[i] == '\\') {
      if (part == "..") return true;
      part.clear();
    } else {
      part += name[i];
    }
  }
  return false;
}

unsigned countTexture(const char* name) {
  if (climbs(name)) __builtin_trap();
  return ++textures;
}

void write(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void cleanUp() {
  std::remove((dir + "/m.obj").c_str());
  std::remove((dir + "/m.mtl").c_str());
  ::rmdir(dir.c_str());
}

#define CHECK(c) \
  do {           \
    if (!(c)) __builtin_trap(); \
  } while (0)

// Whatever the input, the model must only point inside its own arrays.
void checkModel(GLMmodel* m) {
  CHECK(m->vertices);
  CHECK((m->numnormals == 0) == (m->normals == nullptr));
  CHECK((m->numtexcoords == 0) == (m->texcoords == nullptr));
  CHECK((m->nummaterials == 0) == (m->materials == nullptr));
  for (unsigned i = 0; i < m->numtriangles; ++i) {
    const GLMtriangle& t = m->triangles[i];
    for (int c = 0; c < 3; ++c) {
      CHECK(t.vindices[c] >= 1 && t.vindices[c] <= m->numvertices);
      CHECK(t.tindices[c] <= m->numtexcoords);
      CHECK(t.nindices[c] <= m->numnormals);
    }
  }
  unsigned groups = 0, triangles = 0;
  for (GLMgroup* g = m->groups; g; g = g->next) {
    ++groups;
    CHECK(g->name);
    CHECK(glmFindGroup(m, g->name) == g);
    CHECK(g->material == 0 || g->material < m->nummaterials);
    for (unsigned i = 0; i < g->numtriangles; ++i) CHECK(g->triangles[i] < m->numtriangles);
    triangles += g->numtriangles;
  }
  CHECK(groups == m->numgroups);
  CHECK(triangles == m->numtriangles);
  for (unsigned i = 0; i < m->nummaterials; ++i) {
    CHECK(m->materials[i].name);
    CHECK(glmFindMaterial(m, m->materials[i].name) <= i);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The reader warns on standard error about most fuzz inputs. Unless told
  // otherwise, close it for the target: libFuzzer keeps its own messages
  // and the sanitizer reports on a copy of it.
  static std::vector<char*> args;
  bool given = false;
  for (int i = 0; i < *argc; ++i) {
    args.push_back((*argv)[i]);
    given = given || std::strncmp((*argv)[i], "-close_fd_mask=", 15) == 0;
  }
  static char quiet[] = "-close_fd_mask=2";
  if (!given) {
    args.insert(args.begin() + (args.empty() ? 0 : 1), quiet);
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
  }
  char tmpl[] = "/tmp/glm_fuzzXXXXXX";
  if (!::mkdtemp(tmpl)) std::abort();
  dir = tmpl;
  std::atexit(cleanUp);
  glmSetOptions(GLM_RETURN_ON_FAILURE);
  glmSetTextureLoader(countTexture);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char kSplit[] = "\n%%mtl\n";
  const uint8_t* mtl = nullptr;
  size_t objSize = size;
  for (size_t i = 0; i + sizeof kSplit - 1 <= size; ++i) {
    if (std::memcmp(data + i, kSplit, sizeof kSplit - 1) == 0) {
      objSize = i + 1;
      mtl = data + i + sizeof kSplit - 1;
      break;
    }
  }
  write(dir + "/m.obj", data, objSize);
  if (mtl)
    write(dir + "/m.mtl", mtl, size_t(data + size - mtl));
  else
    std::remove((dir + "/m.mtl").c_str());

  GLMmodel* m = glmReadOBJ((dir + "/m.obj").c_str());
  if (m) {
    checkModel(m);
    GLMgroup* g = glmAddGroup(m, "fuzz");
    CHECK(g && m->groups == g && glmFindGroup(m, "fuzz") == g);
    glmDelete(m);
  }
  return 0;
}
