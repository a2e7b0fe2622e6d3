/*
 * Reads stage XML with pugixml into ball records, and the cave mesh text into vertex and normal
 * records. readStage reads the file through winpath, passes the bytes to readStageText and reports
 * failures on standard error. readStageMesh does the same for parseStageMesh. Attribute text
 * becomes numbers leniently: a missing or unreadable value becomes 0.
 */
#include "StageFile.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <pugixml.hpp>

#include "WinPath.h"

namespace basalt {

const char* const kColourNames[8] = {"black", "red",    "green", "yellow",
                                     "blue",  "violet", "cyan",  "white"};

namespace {

// atoi without its undefined overflow: values no int holds become 0, which
// no stage accepts.
int wholeNumber(const char* text) {
  // errno has to be cleared first, because strtol sets it only on overflow.
  errno = 0;
  const long v = std::strtol(text, nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
  return static_cast<int>(v);
}

// atof truncated towards zero; values no int holds (and NaN) become 0.
int truncated(const char* text) {
  const double v = std::atof(text);
  // The negated test also rejects NaN; for example, "3.9" gives 3 and "-3.9" gives -3.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
  return static_cast<int>(v);
}

}  // namespace

int colourCode(const std::string& name) {
  for (int c = 0; c < 8; ++c)
    if (name == kColourNames[c]) return c;
  // Unknown names, including a missing color attribute, get code 0.
  return 0;
}

std::vector<XMLBall> readStageText(const char* data, std::size_t size, std::string* why) {
  std::vector<XMLBall> balls;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(data, size);
  if (!parsed) {
    // offset is the byte position where pugixml stopped.
    if (why) *why = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    return balls;
  }
  // The root's first child is taken as the container whatever its name; an empty document gives
  // null nodes, and the loop runs zero times.
  const pugi::xml_node container = doc.first_child().first_child();
  for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling()) {
    XMLBall b;
    b.x = wholeNumber(n.attribute("x").value());
    // y and z accept decimals and are truncated; x is parsed as an integer, and strtol stops at
    // the dot, so "2.5" still reads as 2.
    b.y = truncated(n.attribute("y").value());
    b.z = truncated(n.attribute("z").value());
    b.color = n.attribute("color").value();
    balls.push_back(b);
  }
  return balls;
}

std::vector<XMLBall> readStage(const std::string& path) {
  // The game plays an empty stage as a cleared one: say why it is empty.
  std::string data, why;
  if (!winpath::readAll(path, data)) {
    std::fprintf(stderr, "%s: stage not read: the file cannot be read\n", path.c_str());
    return {};
  }
  std::vector<XMLBall> balls = readStageText(data.data(), data.size(), &why);
  // A well-formed file with no balls sets no cause and prints nothing.
  if (!why.empty()) std::fprintf(stderr, "%s: stage not read: %s\n", path.c_str(), why.c_str());
  return balls;
}

std::string stagePath(int stage) {
  // Any stage other than 1, including 0 or 3, loads stage 2.
  return stage == 1 ? "Stages/stage1.xml" : "Stages/stage2.xml";
}

const float kCornerUV[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

std::vector<MeshRecord> parseStageMesh(const std::string& text) {
  std::vector<MeshRecord> records;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    MeshRecord r;
    const char* p = line.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    r.vertex = *p == 'V';
    // Skips the type letter, whatever it is, but never steps past the end of the line.
    if (*p) ++p;
    float* values[3] = {&r.x, &r.y, &r.z};
    for (float* v : values) {
      char* end = nullptr;
      const float f = std::strtof(p, &end);
      // Stops at the first unreadable number; the coordinates after it stay 0.
      if (end == p) break;
      *v = f;
      p = end;
    }
    r.corner = n == 0 ? -1 : n - 1;
    records.push_back(r);
    // The count runs across every line, blank ones included.
    n = (n + 1) % 5;
  }
  return records;
}

bool readStageMesh(const std::string& path, std::vector<MeshRecord>& records) {
  std::string text;
  // Cleared first, so a failed read leaves no stale records.
  records.clear();
  if (!winpath::readAll(path, text)) {
    std::fprintf(stderr, "%s: cave mesh not read: the file cannot be read\n", path.c_str());
    return false;
  }
  records = parseStageMesh(text);
  return true;
}

}  // namespace basalt
