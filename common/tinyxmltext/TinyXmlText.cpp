#include "TinyXmlText.h"

#include <tinyxml.h>

namespace tinyxmltext {

namespace {

// An upper bound of the element nesting: every "<" that opens a tag counts
// one level down, "</" and "/>" one up. Comments and the like only make it
// larger, which errs on the side of refusing.
int deepestNesting(const std::string& text) {
  int depth = 0, deepest = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && i + 1 < text.size()) {
      const char c = text[i + 1];
      if (c == '/') {
        --depth;
      } else if (c != '?' && c != '!') {
        deepest = std::max(deepest, ++depth);
      }
    } else if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '>') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

bool parse(TiXmlDocument& doc, const std::string& text, std::string* why,
           bool condenseWhiteSpace) {
  TiXmlBase::SetCondenseWhiteSpace(condenseWhiteSpace);
  std::string buffer = text.substr(0, text.find('\0'));
  if (deepestNesting(buffer) > MAX_DEPTH) {
    if (why) *why = "elements nested more than " + std::to_string(MAX_DEPTH) + " deep";
    return false;
  }
  buffer.append(16, '\0');
  doc.Parse(buffer.c_str());
  if (doc.Error()) {
    if (why) {
      *why = doc.ErrorDesc();
      if (doc.ErrorRow() > 0) *why += " (line " + std::to_string(doc.ErrorRow()) + ")";
    }
    return false;
  }
  return true;
}

}  // namespace tinyxmltext
