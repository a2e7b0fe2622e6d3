/*
 * Tests options::read. Each call builds a writable argv with "glintara-<edition>" in front and
 * sends out and err to temporary files. The test then compares the returned CommandLine, the argv
 * left over and the text written to each stream.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Outcome {
  options::CommandLine line;
  std::vector<std::string> left;  // argv after reading
  std::string out, err;
};

// Rewinds, reads everything and closes the stream, so f must not be used after the call.
std::string drain(std::FILE* f) {
  std::rewind(f);
  std::string text;
  char buf[256];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

Outcome read(const std::string& edition, std::vector<std::string> args) {
  args.insert(args.begin(), "glintara-" + edition);
  std::vector<char*> argv;
  // &a[0] points into the strings of args, which stay alive until read returns, giving read the
  // writable char* entries it expects.
  for (std::string& a : args) argv.push_back(&a[0]);
  // The trailing null matches a real argv, which read relies on when it writes argv[argc] after
  // shrinking argc.
  argv.push_back(nullptr);
  int argc = static_cast<int>(args.size());
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome r;
  r.line = options::read(edition, argc, argv.data(), out, err);
  // Only the first argc entries count after read, since it shrinks argc.
  for (int i = 0; i < argc; ++i) r.left.push_back(argv[i]);
  r.out = drain(out);
  r.err = drain(err);
  return r;
}

// "--help" before "--bogus" ends with 0, which shows the scan stops at --help. "--mute" before
// "-x" ends with 2, which shows a later unknown argument still ends the run.
TEST(Options, WhatEachCommandLineDoes) {
  struct Case {
    const char* edition;
    std::vector<std::string> args;
    bool play;
    int status;
    bool mute;
    bool editor;
  } cases[] = {
      {"amber", {}, true, 0, false, false},
      {"amber", {"--mute"}, true, 0, true, false},
      {"emerald", {"--editor", "--mute"}, true, 0, true, true},
      {"emerald", {"--editor", "--editor"}, true, 0, false, true},
      {"cobalt", {"--editor"}, false, 2, false, false},  // only emerald has an editor option
      {"flint", {"level3.xml"}, false, 2, false, false},
      {"garnet", {"--mute", "-x"}, false, 2, false, false},
      {"basalt", {"--help", "--bogus"}, false, 0, false, false},
      {"dolomite", {"--version"}, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition) + " with " + std::to_string(c.args.size()) + " arguments");
    Outcome r = read(c.edition, c.args);
    EXPECT_EQ(r.line.play, c.play);
    EXPECT_EQ(r.line.status, c.status);
    // A run that ends returns early from read, so neither the flags nor the argv that is left are
    // checked for it.
    if (!c.play) continue;
    EXPECT_EQ(r.line.mute, c.mute);
    EXPECT_EQ(r.line.has("--editor"), c.editor);
    // What a toolkit would read next holds only the program's name.
    ASSERT_EQ(r.left.size(), 1u);
    EXPECT_EQ(r.left[0], "glintara-" + std::string(c.edition));
  }
}

TEST(Options, HelpAndVersionGoToStandardOutputErrorsToStandardError) {
  Outcome help = read("emerald", {"--help"});
  EXPECT_NE(help.out.find("Usage: glintara-emerald [OPTION]..."), std::string::npos);
  EXPECT_NE(help.out.find("--editor"), std::string::npos);
  EXPECT_NE(help.out.find("--mute"), std::string::npos);
  EXPECT_TRUE(help.err.empty());
  // amber's help must not list emerald's --editor.
  EXPECT_EQ(read("amber", {"--help"}).out.find("--editor"), std::string::npos);

  Outcome version = read("cobalt", {"--version"});
  EXPECT_EQ(version.out, options::versionLine() + "\n");
  // rfind with position 0 only matches at the start, so this checks the prefix.
  EXPECT_EQ(version.out.rfind("Glintara ", 0), 0u);

  Outcome bad = read("flint", {"--fast"});
  EXPECT_TRUE(bad.out.empty());
  EXPECT_EQ(bad.err, "flint: unknown option '--fast' (try 'glintara-flint --help')\n");
}

}  // namespace
