/*
 * Parses in two passes. The first reads line by line, collecting positions, normalised normals,
 * texture coordinates and each face's index triples with its line number, and reports malformed
 * lines. The second resolves every face against the complete lists, skipping and reporting any
 * face with an index out of range.
 */
#include "ObjParser.h"

#include <cmath>
#include <sstream>

namespace emerald {

namespace {
struct FaceRef {
  int line;
  int v[3], t[3], n[3];
};

// "7/3/5" -> 7, 3, 5; false unless all three are integers.
bool parseCorner(const std::string& word, int& v, int& t, int& n) {
  char s1 = 0, s2 = 0;
  std::istringstream in(word);
  // "7//5" fails here because the texture index is missing.
  if (!(in >> v >> s1 >> t >> s2 >> n) || s1 != '/' || s2 != '/') return false;
  char extra;
  // Any trailing text, as in "7/3/5x", rejects the corner.
  return !(in >> extra);
}
}  // namespace

ObjMesh parseObj(std::istream& in, std::vector<std::string>& problems) {
  std::vector<std::array<float, 3>> positions, normals;
  std::vector<std::array<float, 2>> uvs;
  std::vector<FaceRef> faces;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    std::istringstream words(text);
    std::string key;
    // Blank lines are skipped. Keywords other than v, vn, vt and f fall through untouched.
    if (!(words >> key)) continue;
    auto bad = [&](const std::string& what) {
      problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    if (key == "v" || key == "vn") {
      std::array<float, 3> p{};
      if (!(words >> p[0] >> p[1] >> p[2])) {
        bad("\"" + key + "\" needs three numbers");
        // A bad line still adds a zero entry, so the entries after it keep their 1-based numbers.
        p = {0, 0, 0};
      }
      if (key == "vn") {
        const float l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // Zero-length and non-finite normals are kept as read.
        if (l > 0 && std::isfinite(l))
          for (float& c : p) c /= l;
        normals.push_back(p);
      } else {
        positions.push_back(p);
      }
    } else if (key == "vt") {
      std::array<float, 2> t{};
      if (!(words >> t[0] >> t[1])) {
        bad("\"vt\" needs two numbers");
        t = {0, 0};
      }
      uvs.push_back(t);
    } else if (key == "f") {
      std::vector<std::string> corners;
      std::string w;
      while (words >> w) corners.push_back(w);
      if (corners.size() != 3) {
        bad("face skipped: " + std::to_string(corners.size()) + " corners, not 3");
        continue;
      }
      FaceRef f{line, {}, {}, {}};
      bool ok = true;
      for (int k = 0; k < 3 && ok; ++k) ok = parseCorner(corners[k], f.v[k], f.t[k], f.n[k]);
      if (!ok) {
        bad("face skipped: a corner is not position/texture/normal");
        continue;
      }
      faces.push_back(f);
    }
  }
  ObjMesh mesh;
  // Indices are 1-based, so 0 and the negative relative form are rejected.
  auto inRange = [](int i, size_t count) { return i >= 1 && static_cast<size_t>(i) <= count; };
  for (const FaceRef& f : faces) {
    bool ok = true;
    for (int k = 0; k < 3; ++k)
      ok = ok && inRange(f.v[k], positions.size()) && inRange(f.t[k], uvs.size()) &&
           inRange(f.n[k], normals.size());
    if (!ok) {
      problems.push_back("line " + std::to_string(f.line) + ": face skipped: an index is 0, negative or past the " +
                         std::to_string(positions.size()) + "/" + std::to_string(uvs.size()) + "/" +
                         std::to_string(normals.size()) + " entries");
      continue;
    }
    std::array<ObjCorner, 3> tri;
    for (int k = 0; k < 3; ++k) {
      const auto& p = positions[f.v[k] - 1];
      const auto& t = uvs[f.t[k] - 1];
      const auto& n = normals[f.n[k] - 1];
      tri[k] = ObjCorner{{p[0], p[1], p[2]}, {t[0], t[1]}, {n[0], n[1], n[2]}};
    }
    mesh.triangles.push_back(tri);
  }
  return mesh;
}

}  // namespace emerald
