/*
 * Checks tinyxmltext::parse on three fronts: attribute values come back unchanged, refused input
 * yields false with a non-empty explanation that starts with the expected words, and nesting up to
 * MAX_DEPTH still parses.
 */
#include "TinyXmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

// Concatenates n copies of s; zero or a negative n gives an empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(TinyXmlText, ParsesAndKeepsValuesAsWritten) {
  TiXmlDocument doc;
  std::string why;
  ASSERT_TRUE(tinyxmltext::parse(doc, "<a v=\" rojo \"><b/></a>", &why)) << why;
  EXPECT_STREQ(doc.RootElement()->Attribute("v"), " rojo ");
}

TEST(TinyXmlText, RefusesWhatTinyXmlCannotReadSafely) {
  struct Case {
    const char* what;
    std::string text;
    std::string reason;  // start of the explanation; empty: any
  } cases[] = {
      {"empty", "", "Error document empty."},
      {"unclosed", "<a><b></a>", "Error reading end tag."},
      // Each level costs TinyXML's parser a call: this many overflow its stack.
      {"deep", repeat("<a>", 100000), "elements nested more than 256 deep"},
      {"ends inside a UTF-8 sequence", "<a>\xe2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TiXmlDocument doc;
    std::string why;
    EXPECT_FALSE(tinyxmltext::parse(doc, c.text, &why));
    // An empty expected reason is compared with an empty prefix, so any explanation passes here,
    // and the next check still requires it to be non-empty.
    EXPECT_EQ(why.substr(0, c.reason.size()), c.reason);
    EXPECT_FALSE(why.empty());
  }
}

TEST(TinyXmlText, NestingUpToTheLimitIsRead) {
  TiXmlDocument doc;
  EXPECT_TRUE(tinyxmltext::parse(
      doc, repeat("<a>", tinyxmltext::MAX_DEPTH) + repeat("</a>", tinyxmltext::MAX_DEPTH)));
  // Closed elements do not add up.
  TiXmlDocument flat;
  // A thousand siblings, each closed before the next opens, keep the depth at two.
  EXPECT_TRUE(tinyxmltext::parse(flat, "<r>" + repeat("<a/><b x='1'></b><!-- c -->", 1000) + "</r>"));
}

}  // namespace
