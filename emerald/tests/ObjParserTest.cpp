// The cannon and wheel model reader on small models, sound and broken.
#include <gtest/gtest.h>

#include <sstream>

#include "ObjParser.h"

namespace emerald {
namespace {

// Wraps the text in a stream for parseObj; problems gathers one message per rejected line.
ObjMesh parse(const std::string& text, std::vector<std::string>& problems) {
  std::istringstream in(text);
  return parseObj(in, problems);
}

// The face precedes the v, vt and vn lines, so indices are resolved only after the whole input is
// read. The mtllib, g, s, comment and blank lines must raise no problem. Indices count from 1, so
// corner 3 is v 0 2 0, giving y = 2.
TEST(ObjParser, ReadsTrianglesInAnyLineOrder) {
  std::vector<std::string> problems;
  // The face comes before the lines it points at.
  const ObjMesh m = parse(
      "# a triangle\nmtllib x.mtl\ng one\nf 1/1/1 2/2/1 3/3/1\n\nv 0 0 0\nv 1 0 0\nv 0 2 0\n"
      "vt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 5\ns off\n",
      problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(1u, m.triangles.size());
  EXPECT_FLOAT_EQ(2, m.triangles[0][2].position[1]);
  EXPECT_FLOAT_EQ(1, m.triangles[0][1].uv[0]);
  EXPECT_FLOAT_EQ(1, m.triangles[0][0].normal[2]) << "normalised";
}

TEST(ObjParser, SkipsAndReportsBadFaces) {
  const std::string head = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\n";
  struct {
    const char* face;
    const char* problem;
  } cases[] = {
      {"f 0/1/1 2/1/1 3/1/1", "index"},          {"f -1/1/1 2/1/1 3/1/1", "index"},
      {"f 1/1/1 2/1/1 4/1/1", "index"},          {"f 1/2/1 2/1/1 3/1/1", "index"},
      {"f 1/1/1 2/1/1 3/1/9", "index"},          {"f 1/1/1 2/1/1 3/1/1 1/1/1", "4 corners"},
      {"f 1/1/1 2/1/1", "2 corners"},            {"f 1//1 2//1 3//1", "position/texture/normal"},
      {"f 1 2 3", "position/texture/normal"},    {"f 1/1/1x 2/1/1 3/1/1", "position/texture/normal"},
      {"f 99999999999/1/1 2/1/1 3/1/1", "position/texture/normal"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    const ObjMesh m = parse(head + c.face + "\nf 1/1/1 2/1/1 3/1/1\n", problems);
    EXPECT_EQ(1u, m.triangles.size()) << c.face;
    ASSERT_EQ(1u, problems.size()) << c.face;
    EXPECT_NE(std::string::npos, problems[0].find(c.problem)) << problems[0];
    EXPECT_NE(std::string::npos, problems[0].find("line 6")) << problems[0];
  }
}

// "v 1 2" and "vt" each give a problem, yet index 1 still resolves in the face, so short lines
// still add an entry.
TEST(ObjParser, ShortVertexLinesAreReportedNotFatal) {
  std::vector<std::string> problems;
  const ObjMesh m = parse("v 1 2\nvt\nvn 0 0 0\nf 1/1/1 1/1/1 1/1/1\n", problems);
  EXPECT_EQ(2u, problems.size());
  ASSERT_EQ(1u, m.triangles.size());
  EXPECT_FLOAT_EQ(0, m.triangles[0][0].normal[2]) << "a zero normal stays zero";
}

}  // namespace
}  // namespace emerald
