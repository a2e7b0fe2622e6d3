/*
 * Tests two 3DS mesh readers, CargadorModelo::cargar (amber's) and cargarMallaBase (garnet's), on
 * files built in memory with the writer library. Each test serializes a chunk tree into a file
 * under a TempDir. It reads that file through leerAmbos or through one reader alone. It then
 * compares counts, vertices, faces, mapping pairs and names with the source w::Mesh, mostly
 * through esperaMalla. The cases cover the trace format, unknown chunks, name lengths, list size
 * limits, missing files, several meshes in one file, vertex normals and many kinds of truncated or
 * inconsistent data.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CargadorModelo.h"
#include "Model3dsWriter.h"
#include "Modelo3ds.h"

namespace w = model3dswriter;
using model3ds::Resultado;

namespace {

// Makes a fresh directory from the mkdtemp template when constructed and removes it with rm -rf
// when destroyed, so the files of each test vanish when its TempDir goes out of scope.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/model3dsXXXXXX";
    // mkdtemp replaces the six X's in place, which is why the template is a writable array rather
    // than a pointer to a literal.
    path_ = ::mkdtemp(tmpl);
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  // Writes the bytes as they are, in binary, to name inside the directory and returns the full
  // path. The stream is a temporary, so the file is flushed and closed before the path is
  // returned. Writing the same name again replaces the earlier content; the loops below rely on
  // this when they reuse one file name for every case.
  std::string file(const std::string& name, const std::string& bytes) const {
    const std::string p = path_ + "/" + name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  std::string path_;
};

// A small closed mesh: a square pyramid, 5 vertices, 6 triangles.
w::Mesh pyramid(const std::string& name = "piramide") {
  w::Mesh m;
  m.name = name;
  // Indices 0 to 3 are the base square at z = 0 and 4 is the apex; there is one uv pair per
  // vertex, as esperaMalla expects when it checks the mapping.
  m.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, 2}};
  m.faces = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}};
  return m;
}

// Builds a flat mesh with exactly the given counts. Vertex i sits at column i % 100, row i / 100.
// Face i uses three consecutive indices starting at (3i) mod (vertices - 2), so every index stays
// below vertices. For example, with 3000 vertices, face 1000 starts at 3000 mod 2998 = 2. vertices
// must be at least 3, and the 16-bit casts hold because the largest count used here is 60001.
w::Mesh grid(int vertices, int faces) {
  w::Mesh m;
  m.name = "grande";
  for (int i = 0; i < vertices; ++i) {
    m.vertices.push_back({static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f});
    m.uvs.push_back({static_cast<float>(i % 7), 0.5f});
  }
  for (int i = 0; i < faces; ++i) {
    const int a = (i * 3) % (vertices - 2);
    m.faces.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(a + 1),
                       static_cast<std::uint16_t>(a + 2)});
  }
  return m;
}

// Both readers on one file. amber's trace is dropped and its damage reports
// (standard error) are captured; garnet's reader is silent, and whatever it
// would print on either stream is captured apart.
struct Lecturas {
  CargadorModelo amber;
  bool amberLeyo = false;
  // Starts as a freshly allocated record; Fallo is the result left if the read never ran.
  std::unique_ptr<MallaBase> garnet{new MallaBase()};
  Resultado garnetResultado = Resultado::Fallo;
  // Standard error written during amber's read; the damage test looks for "3DS: " in it as the
  // sign of a report.
  std::string avisos;
  // Standard output and standard error of garnet's read, joined; the damage test expects this to
  // be empty.
  std::string garnetSalida;
};

// Runs amber's cargar first, with a null trace stream and standard error captured. It then runs
// cargarMallaBase on a stream freshly opened with fopen, with both streams captured. The fopen
// result is passed on unchecked.
std::unique_ptr<Lecturas> leerAmbos(const std::string& path) {
  std::unique_ptr<Lecturas> l(new Lecturas());
  testing::internal::CaptureStderr();
  l->amberLeyo = l->amber.cargar(path, nullptr);
  l->avisos = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  l->garnetResultado = cargarMallaBase(std::fopen(path.c_str(), "rb"), *l->garnet);
  // Text still buffered in the C stream is flushed so that it reaches the capture before the
  // capture is read back.
  std::fflush(stdout);
  l->garnetSalida = testing::internal::GetCapturedStdout();
  l->garnetSalida += testing::internal::GetCapturedStderr();
  return l;
}

// Checks both counts with ASSERT first, so the element loops never index past a short mesh. It
// then compares every vertex, every mapping pair (unless conMapeo is false) and every face index
// exactly with e. The streamed i names the element that differs. vertices and faces must not
// exceed the sizes of e's vectors.
template <int N>
void esperaMalla(const ModeloMalla<N>& m, const w::Mesh& e, int vertices, int faces,
                 bool conMapeo = true) {
  ASSERT_EQ(vertices, m.numVertices);
  ASSERT_EQ(faces, m.numPoligonos);
  for (int i = 0; i < vertices; ++i) {
    EXPECT_EQ(e.vertices[i].x, m.vertices[i][0]) << i;
    EXPECT_EQ(e.vertices[i].y, m.vertices[i][1]) << i;
    EXPECT_EQ(e.vertices[i].z, m.vertices[i][2]) << i;
    if (conMapeo) {
      EXPECT_EQ(e.uvs[i].u, m.mapeo[i][0]) << i;
      EXPECT_EQ(e.uvs[i].v, m.mapeo[i][1]) << i;
    }
  }
  for (int i = 0; i < faces; ++i) {
    EXPECT_EQ(e.faces[i].a, m.poligonos[i][0]) << i;
    EXPECT_EQ(e.faces[i].b, m.poligonos[i][1]) << i;
    EXPECT_EQ(e.faces[i].c, m.poligonos[i][2]) << i;
  }
}

// A name is a fixed 20-byte array that need not end in a zero; strnlen stops at 20, so a full
// 20-byte name converts without reading past the array.
std::string nombreDe(const char (&n)[20]) { return std::string(n, strnlen(n, 20)); }

TEST(Model3ds, ReadsOneMeshInBothVariants) {
  TempDir dir;
  const w::Mesh e = pyramid();
  auto l = leerAmbos(dir.file("p.3ds", w::serialize(w::fileChunk({e}))));
  EXPECT_TRUE(l->amberLeyo);
  EXPECT_EQ(Resultado::Completo, l->garnetResultado);
  EXPECT_EQ("", l->avisos);
  // Both readers must give the same five vertices, six faces and five pairs as the source pyramid.
  esperaMalla(*l->amber.modelo, e, 5, 6);
  esperaMalla(*l->garnet, e, 5, 6);
  EXPECT_EQ("piramide", nombreDe(l->amber.modelo->nombre));
  EXPECT_EQ("piramide", nombreDe(l->garnet->nombre));
  // 2 equals the apex's z, the largest coordinate in the pyramid.
  EXPECT_EQ(2, l->amber.modelo->maximo);
  EXPECT_EQ(0.0f, l->amber.angulo);
}

// Each traced length is the 6-byte header plus the body. The face list is 6 + 2 + 4*2 = 16 (0x10),
// the vertex list 6 + 2 + 12 = 20 (0x14) and the mapping list 6 + 2 + 8 = 16 (0x10). The mesh is 6
// + 20 + 16 + 16 = 58 (0x3a), and the object adds 6 plus its two name bytes, giving 66 (0x42). The
// editor adds 6 for 72 (0x48), and main adds 6 for 78 (0x4e).
TEST(Model3ds, AmberTracesEveryChunkAndValue) {
  TempDir dir;
  // main > editor > object "a" > mesh > one vertex, one face, one pair; no
  // sub-chunks, so the lengths below are easy to follow.
  w::Chunk face;
  face.id = w::kFaceList;
  w::putU16(face.data, 1);
  // The count comes first, then one face with indices 0, 0, 0 and flags 7, which shows up in the
  // trace as "Face flags: 7".
  for (std::uint16_t v : {0, 0, 0, 7}) w::putU16(face.data, v);
  w::Chunk tri{w::kTriMesh, "", {w::vertexListChunk({{1.5f, -2.0f, 3.25f}}), face,
                                 w::mappingListChunk({{0.25f, 0.75f}})}, {}};
  // The length of 2 keeps the terminating zero as part of the object's data.
  w::Chunk obj{w::kObject, std::string("a", 2), {tri}, {}};
  w::Chunk editor{w::kEditor, "", {obj}, {}};
  w::Chunk main{w::kMain, "", {editor}, {}};
  const std::string path = dir.file("t.3ds", w::serialize(main));

  // The trace goes to an anonymous temporary file, which is rewound before it is read back line by
  // line.
  std::FILE* traza = std::tmpfile();
  CargadorModelo c;
  ASSERT_TRUE(c.cargar(path, traza));
  std::rewind(traza);
  std::string texto;
  char buf[256];
  while (std::fgets(buf, sizeof buf, traza)) texto += buf;
  std::fclose(traza);
  EXPECT_EQ(
      "ChunkID: 4d4d\nChunkLength: 4e\n"
      "ChunkID: 3d3d\nChunkLength: 48\n"
      "ChunkID: 4000\nChunkLength: 42\n"
      "ChunkID: 4100\nChunkLength: 3a\n"
      "ChunkID: 4110\nChunkLength: 14\n"
      "Number of vertices: 1\n"
      "Vertices list x: 1.500000\nVertices list y: -2.000000\nVertices list z: 3.250000\n"
      "ChunkID: 4120\nChunkLength: 10\n"
      "Number of polygons: 1\n"
      "Polygon point a: 0\nPolygon point b: 0\nPolygon point c: 0\nFace flags: 7\n"
      "ChunkID: 4140\nChunkLength: 10\n"
      "Mapping list u: 0.250000\nMapping list v: 0.750000\n",
      texto);
  // 3 sits between the largest absolute coordinates 3.25 and -2 of the single vertex.
  EXPECT_EQ(3, c.modelo->maximo);
  EXPECT_EQ("a", nombreDe(c.modelo->nombre));
}

TEST(Model3ds, DefaultTraceGoesToStandardOutput) {
  TempDir dir;
  const std::string path = dir.file("p.3ds", w::serialize(w::fileChunk({pyramid()})));
  testing::internal::CaptureStdout();
  // The constructor that takes a path loads the file at once, and its trace lands on standard
  // output.
  CargadorModelo c(path);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, out.find("ChunkID: 4d4d\n"));
  EXPECT_NE(std::string::npos, out.find("Number of polygons: 6\n"));
  EXPECT_EQ(6, c.modelo->numPoligonos);
}

TEST(Model3ds, UnknownChunksAreSkippedWithTheirSubChunks) {
  // The unknown chunk carries a decoy vertex list and object name inside;
  // reading them would change the mesh.
  w::Chunk decoy;
  decoy.id = 0xB000;
  decoy.data = "xyz";
  decoy.children.push_back(w::vertexListChunk({{9, 9, 9}, {8, 8, 8}}));
  decoy.children.push_back(w::Chunk{w::kObject, std::string("trampa", 7), {}, {}});

  struct Case {
    const char* where;
    std::function<void(w::Chunk& main)> put;
  };
  // These locators depend on the tree w::fileChunk builds: the editor is child 1 of main, the
  // object is child 1 of the editor, and the mesh is child 0 of the object.
  auto editor = [](w::Chunk& m) -> w::Chunk& { return m.children[1]; };
  auto object = [&](w::Chunk& m) -> w::Chunk& { return editor(m).children[1]; };
  auto mesh = [&](w::Chunk& m) -> w::Chunk& { return object(m).children[0]; };
  const Case cases[] = {
      {"after the main chunk", [&](w::Chunk&) {}},
      {"first in main", [&](w::Chunk& m) { m.children.insert(m.children.begin(), decoy); }},
      {"in the editor before the object",
       [&](w::Chunk& m) { editor(m).children.insert(editor(m).children.begin() + 1, decoy); }},
      {"in the object before its mesh",
       [&](w::Chunk& m) { object(m).children.insert(object(m).children.begin(), decoy); }},
      {"between the vertex and face lists",
       [&](w::Chunk& m) { mesh(m).children.insert(mesh(m).children.begin() + 1, decoy); }},
      {"inside the face list",
       [&](w::Chunk& m) { mesh(m).children[1].children.push_back(decoy); }},
      {"inside the vertex list", [&](w::Chunk& m) { mesh(m).children[0].children.push_back(decoy); }},
      {"last in the editor", [&](w::Chunk& m) { editor(m).children.push_back(decoy); }},
  };
  TempDir dir;
  const w::Mesh e = pyramid();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // A fresh tree for each case keeps the decoys of earlier cases from piling up.
    w::Chunk main = w::fileChunk({e});
    c.put(main);
    std::string bytes = w::serialize(main);
    // In this case nothing is inserted into the tree; the decoy is appended after the serialized
    // main chunk, so the reader meets it as trailing bytes.
    if (std::string(c.where) == "after the main chunk") bytes += w::serialize(decoy);
    auto l = leerAmbos(dir.file("u.3ds", bytes));
    EXPECT_EQ(Resultado::Completo, l->garnetResultado);
    EXPECT_EQ("", l->avisos);
    esperaMalla(*l->amber.modelo, e, 5, 6);
    esperaMalla(*l->garnet, e, 5, 6);
    EXPECT_EQ("piramide", nombreDe(l->garnet->nombre));
  }
}

TEST(Model3ds, ObjectNamesKeepAtMostTwentyBytes) {
  const struct {
    std::string name;
    bool terminated;
  } cases[] = {
      {"", true},
      {"rueda", true},
      {"abcdefghijklmnopqrs", true},            // 19
      {"abcdefghijklmnopqrst", false},          // 20
      {"abcdefghijklmnopqrstuvwxyz0123", false},  // 30
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const w::Mesh e = pyramid(c.name);
    auto l = leerAmbos(dir.file("n.3ds", w::serialize(w::fileChunk({e}))));
    for (const char* n : {l->amber.modelo->nombre, l->garnet->nombre}) {
      // Up to 20 bytes must match the source name. A shorter name must also be followed by a zero,
      // while a name of 20 bytes or more need not be terminated.
      const std::size_t kept = std::min<std::size_t>(c.name.size(), 20);
      EXPECT_EQ(0, std::memcmp(n, c.name.data(), kept));
      if (c.terminated) {
        EXPECT_EQ('\0', n[kept]);
      }
    }
    // The rest of a long name is not taken for a chunk: the mesh still reads.
    EXPECT_EQ("", l->avisos);
    esperaMalla(*l->amber.modelo, e, 5, 6);
    esperaMalla(*l->garnet, e, 5, 6);
  }
}

TEST(Model3ds, AmberTakesUpToSixtyThousandAndRefusesMore) {
  const struct {
    int vertices, faces;
    bool accepted;
  } cases[] = {
      {60000, 20000, true},
      {60001, 20000, false},
      {3000, 60000, true},
      {3000, 60001, false},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertices << " vertices, " << c.faces << " faces");
    // Both counts are kept below 65536 so the faces can index every vertex with 16 bits; the limit
    // under test is 60000 on either list.
    const w::Mesh e = grid(c.vertices, c.faces);
    CargadorModelo m;
    testing::internal::CaptureStderr();
    const bool leyo = m.cargar(dir.file("g.3ds", w::serialize(w::fileChunk({e}))), nullptr);
    // The captured standard error is dropped; only the returned flag and the counts matter here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.accepted, leyo);
    if (c.accepted) {
      esperaMalla(*m.modelo, e, c.vertices, c.faces);
    } else {
      // A refused file leaves the loader's mesh empty rather than partly filled.
      EXPECT_EQ(0, m.modelo->numVertices);
      EXPECT_EQ(0, m.modelo->numPoligonos);
    }
  }
}

TEST(Model3ds, GarnetReadsListsUpToEightThousand) {
  const struct {
    int vertices, faces, keptVertices, keptFaces;
  } cases[] = {
      {8000, 8000, 8000, 8000},
      {9000, 3000, 8000, 3000},  // faces pointing past 8000 would be dropped
      {5000, 9000, 5000, 8000},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertices << " vertices, " << c.faces << " faces");
    w::Mesh e = grid(c.vertices, c.faces);
    // Faces are rewritten to start below keptVertices - 2, so none points past the vertices garnet
    // keeps. With 9000 vertices, for example, a face starting at 8500 becomes 8500 mod 7998 = 502.
    for (w::Face& f : e.faces) {
      f.a = static_cast<std::uint16_t>(f.a % (c.keptVertices - 2));
      f.b = static_cast<std::uint16_t>(f.a + 1);
      f.c = static_cast<std::uint16_t>(f.a + 2);
    }
    const std::string path = dir.file("g.3ds", w::serialize(w::fileChunk({e})));
    std::unique_ptr<MallaBase> m(new MallaBase());
    // Whatever follows a list in the record must stay untouched.
    for (auto& n : m->normales) n[0] = n[1] = n[2] = 7.0f;
    EXPECT_EQ(Resultado::Completo, cargarMallaBase(std::fopen(path.c_str(), "rb"), *m));
    esperaMalla(*m, e, c.keptVertices, c.keptFaces);
    EXPECT_EQ(7.0f, m->normales[0][0]);
    // The first normal and the one at index 7999 must still hold 7, which shows the read wrote
    // into neither of them.
    EXPECT_EQ(7.0f, m->normales[7999][2]);
    EXPECT_EQ("grande", nombreDe(m->nombre));
  }
}

TEST(Model3ds, GarnetKeepsItsRecordWhenTheFileIsMissing) {
  TempDir dir;
  const std::string path = dir.file("base.3ds", w::serialize(w::fileChunk({pyramid()})));
  // cargarModeloBase fills the shared record modeloBase, so the order of these two calls matters.
  ASSERT_EQ(Resultado::Completo, cargarModeloBase(std::fopen(path.c_str(), "rb")));
  // The path with an added "x" does not exist; the failed read must leave the counts from the
  // first call in place.
  EXPECT_EQ(Resultado::Fallo, cargarModeloBase(std::fopen((path + "x").c_str(), "rb")));
  EXPECT_EQ(5, modeloBase.numVertices);
  EXPECT_EQ(6, modeloBase.numPoligonos);
}

TEST(Model3ds, AmberLeavesAnEmptyMeshWhenTheFileIsMissing) {
  TempDir dir;
  CargadorModelo c(dir.file("p.3ds", w::serialize(w::fileChunk({pyramid()}))) + ".nada");
  ASSERT_TRUE(c.modelo);
  EXPECT_EQ(0, c.modelo->numVertices);
  EXPECT_EQ(0, c.modelo->numPoligonos);
  // The turns add up: 15 + (-5) = 10.
  c.rotar(15.0f);
  c.rotar(-5.0f);
  EXPECT_EQ(10.0f, c.angulo);
}

TEST(Model3ds, WinPathFindsTheFileWhateverItsLetterCase) {
  TempDir dir;
  const std::string path = dir.file("Cart_Wheel.3DS", w::serialize(w::fileChunk({pyramid()})));
  CargadorModelo c;
  // Cutting the last 14 characters ("Cart_Wheel.3DS") leaves the directory, and the name is asked
  // for in lower case while the file on disk has mixed case.
  EXPECT_TRUE(c.cargar(path.substr(0, path.size() - 14) + "cart_wheel.3ds", nullptr));
  EXPECT_EQ(6, c.modelo->numPoligonos);
}

TEST(Model3ds, TheLastListsOfSeveralMeshesWin) {
  TempDir dir;
  w::Mesh second;
  second.name = "dos";
  second.vertices = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
  second.faces = {{0, 1, 2}};
  second.uvs = {{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}};
  auto l = leerAmbos(dir.file("two.3ds", w::serialize(w::fileChunk({pyramid(), second}))));
  esperaMalla(*l->amber.modelo, second, 3, 1);
  esperaMalla(*l->garnet, second, 3, 1);
  // The shorter second name ends at its own zero.
  EXPECT_EQ("dos", nombreDe(l->garnet->nombre));
  EXPECT_EQ("dos", nombreDe(l->amber.modelo->nombre));
  // 6 is the largest coordinate found across both meshes, taken from the second mesh's vertices.
  EXPECT_EQ(6, l->amber.modelo->maximo);

  // Without a mapping list of its own, the pairs of the first mesh stay.
  second.uvs.clear();
  l = leerAmbos(dir.file("two.3ds", w::serialize(w::fileChunk({pyramid(), second}))));
  esperaMalla(*l->garnet, second, 3, 1, false);
  // 1 is the u of the pyramid's second pair, left over from the first mesh.
  EXPECT_EQ(1.0f, l->garnet->mapeo[1][0]);
}

TEST(Model3ds, NormalsAverageTheUnitNormalsOfTheFacesAtEachVertex) {
  TempDir dir;
  w::Mesh m;
  m.name = "esquina";
  // Face 0 has the unit normal +z, face 1 +y (edges of unequal lengths are
  // normalised first). Face 2 has no area: it adds zero normals to vertex 2
  // but counts three uses. Vertex 4 belongs to no face.
  m.vertices = {{0, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 5}, {1, 1, 1}};
  m.faces = {{0, 1, 2}, {0, 3, 1}, {2, 2, 2}};
  auto l = leerAmbos(dir.file("n.3ds", w::serialize(w::fileChunk({m}))));
  ASSERT_TRUE(l->amberLeyo);
  // Each expected normal is the sum of the unit face normals at that vertex divided by its number
  // of uses. Vertex 0 gets (+z + +y) / 2. Vertex 2 gets +z over four uses (once in face 0 and
  // three times in face 2), so its z is 0.25. Vertex 3 is only in face 1 and gets +y. Vertex 4
  // stays zero.
  const float expected[5][3] = {
      {0, 0.5f, 0.5f}, {0, 0.5f, 0.5f}, {0, 0, 0.25f}, {0, 1, 0}, {0, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(expected[i][k], l->amber.modelo->normales[i][k], 1e-6) << i << "," << k;
    }
  }
}

// Damaged files: the reader keeps what came before the damage and never reads
// outside the data (ASan watches that). amber's says so on standard error;
// garnet's says nothing and tells its caller through the result.
TEST(Model3ds, DamagedFilesKeepWhatWasReadBeforeTheDamage) {
  const w::Mesh e = pyramid();
  const std::string good = w::serialize(w::fileChunk({e}));
  // Offsets of the lists in `good`, found by their ids.
  auto offset = [&](std::uint16_t id) {
    const std::string key{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)};
    return good.find(key);
  };
  const std::size_t verts = offset(w::kVertexList), faces = offset(w::kFaceList),
                    uvs = offset(w::kMappingList), name = offset(w::kObject);
  // The object's body starts after its 6-byte header. The 8-byte name plus its zero comes next,
  // then the 6-byte mesh header, and then the vertex list, so the vertex list sits at name + 6 + 9
  // + 6.
  ASSERT_EQ("piramide", good.substr(name + 6, 8));
  ASSERT_EQ(name + 6 + 9 + 6, verts);
  // The vertex list is 8 bytes of header and count plus 12 per vertex. The face list adds 8 per
  // face, then a 6-byte sub-chunk header with 4 bytes per face, before the mapping list starts.
  ASSERT_EQ(verts + 8 + 12 * 5, faces);
  ASSERT_EQ(faces + 8 + 8 * 6 + 6 + 4 * 6, uvs);
  auto withMesh = [&](std::function<void(w::Chunk&)> change) {
    w::Chunk main = w::fileChunk({e});
    // This path follows the layout main > editor (child 1) > object (child 1) > mesh (child 0), as
    // in the unknown-chunk test.
    change(main.children[1].children[1].children[0]);
    return w::serialize(main);
  };
  // Overwrites the 32-bit length that follows the 2-byte id of the chunk starting at `at`.
  auto withLength = [&](std::size_t at, std::uint32_t length) {
    std::string b = good;
    std::string l;
    w::putU32(l, length);
    b.replace(at + 2, 4, l);
    return b;
  };
  auto twoMeshes = [&] {
    w::Mesh second = e;
    second.vertices.resize(3);
    second.faces = {{0, 1, 2}};
    w::Chunk main = w::fileChunk({e, second});
    // The face list of the first object's mesh is given length 0x10000, far past its mesh; the
    // expected 5 vertices and 6 faces show the second, three-vertex mesh is never read.
    main.children[1].children[1].children[0].children[1].length = 0x10000;
    return w::serialize(main);
  };
  // Unknown chunks of length 0 and 5, both shorter than a chunk's own 6-byte header.
  w::Chunk zero{0xB000, "", {}, {0}};
  w::Chunk five{0xB000, "", {}, {5}};

  const struct Case {
    const char* what;
    std::string bytes;
    int vertices, faces;
    bool damaged;
  } cases[] = {
      {"empty file", "", 0, 0, false},
      {"file ends inside the first header", good.substr(0, 4), 0, 0, true},
      {"file ends inside the name", good.substr(0, name + 9), 0, 0, true},
      {"file ends inside the vertex list", good.substr(0, verts + 8 + 12 * 3 + 5), 3, 0, true},
      {"file ends inside the face list", good.substr(0, faces + 8 + 8 * 4 + 1), 5, 4, true},
      {"file ends inside a header after the faces", good.substr(0, uvs + 3), 5, 6, true},
      {"file ends inside the mapping list", good.substr(0, uvs + 8 + 8 * 2 + 4), 5, 6, true},
      {"main chunk longer than the file", withLength(0, 0xFFFFFFFF), 5, 6, true},
      {"main chunk of length 0", withLength(0, 0), 0, 0, true},
      {"vertex list of length 5", withLength(verts, 5), 0, 0, true},
      {"vertex list of length 6 (no count)", withLength(verts, 6), 0, 0, true},
      {"face list longer than its mesh", withLength(faces, 0x10000), 5, 6, true},
      {"a list longer than its mesh ends the read before the next object", twoMeshes(), 5, 6,
       true},
      {"unknown chunk of length 0 after the vertices",
       withMesh([&](w::Chunk& m) { m.children.insert(m.children.begin() + 1, zero); }), 5, 0,
       true},
      {"unknown chunk of length 5 after the vertices",
       withMesh([&](w::Chunk& m) { m.children.insert(m.children.begin() + 1, five); }), 5, 0,
       true},
      {"unknown chunk longer than the file",
       good + w::serialize(w::Chunk{0xB000, "abc", {}, {0x7FFFFFFF}}), 5, 6, true},
      {"vertex count past the chunk's end",
       withMesh([&](w::Chunk& m) { m.children[0].data[0] = 60; }), 5, 0, true},
      {"face count past the chunk's end",
       withMesh([&](w::Chunk& m) {
         m.children[1].children.clear();
         // With the sub-chunk removed, the count claims 50 faces where the chunk holds 6; the
         // expected result keeps those 6 and reports damage.
         m.children[1].data[0] = 50;
       }),
       5, 6, true},
      {"mapping count past the chunk's end",
       withMesh([&](w::Chunk& m) {
         // The count becomes 0xFFFF pairs, far more than the chunk holds; the vertices and faces
         // read before must stay.
         m.children[2].data[0] = static_cast<char>(0xFF);
         m.children[2].data[1] = static_cast<char>(0xFF);
       }),
       5, 6, true},
      {"faces refer to vertices that do not exist",
       withMesh([&](w::Chunk& m) {
         m.children[1].data[2 + 8 * 2] = 5;   // face 2, a = 5
         m.children[1].data[2 + 8 * 4 + 4] = static_cast<char>(0xFF);  // face 4, c >= 255
       }),
       5, 4, true},
      {"not a 3DS file at all", std::string("solid cube\nfacet normal 0 0 1\n"), 0, 0, true},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto l = leerAmbos(dir.file("d.3ds", c.bytes));
    // amber's cargar returns true even for empty or damaged files; damage shows only in avisos.
    EXPECT_TRUE(l->amberLeyo);
    EXPECT_EQ(c.damaged ? Resultado::Parcial : Resultado::Completo, l->garnetResultado);
    // A report is recognised by its "3DS: " prefix; the empty file is the one case that counts as
    // undamaged.
    EXPECT_EQ(c.damaged, l->avisos.find("3DS: ") != std::string::npos) << l->avisos;
    EXPECT_EQ("", l->garnetSalida);
    EXPECT_EQ(c.vertices, l->amber.modelo->numVertices);
    EXPECT_EQ(c.faces, l->amber.modelo->numPoligonos);
    EXPECT_EQ(c.vertices, l->garnet->numVertices);
    EXPECT_EQ(c.faces, l->garnet->numPoligonos);
    // Only x is compared, and only for the vertices kept, since the later ones were never read.
    for (int i = 0; i < l->garnet->numVertices; ++i) {
      EXPECT_EQ(e.vertices[i].x, l->garnet->vertices[i][0]);
    }
  }
}

}  // namespace
