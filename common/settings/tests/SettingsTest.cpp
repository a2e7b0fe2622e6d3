/*
 * Tests the settings file end to end: each test loads a file from its own scratch folder with
 * Settings::load, reads or changes values, and checks the file's bytes afterwards and what went to
 * a captured diagnostics stream. That stream must stay empty on success and hold one line per
 * broken file or failed save. defaultPath is checked against environment cases, and applyChanges
 * is checked alone on plain text. SetUp must run before any helper, since dir_ and diag_ are set
 * only there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Settings.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder per test and a capture of what goes to standard error.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep separate tests and concurrent runs out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("glintara-settings-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier interrupted run left at the same path.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A temporary file stands in for standard error so a test can read back exactly what Settings
    // wrote; it is deleted when closed.
    diag_ = std::tmpfile();
  }
  void TearDown() override {
    std::fclose(diag_);
    fs::remove_all(dir_);
  }
  std::string said() {
    // The flush puts buffered output into the file before the rewind, or the read could miss it.
    std::fflush(diag_);
    std::rewind(diag_);
    std::string out;
    int c;
    while ((c = std::fgetc(diag_)) != EOF) out += static_cast<char>(c);
    return out;
  }
  static int lineCount(const std::string& s) {
    // Counts newline characters, so a message without a final newline counts as zero lines.
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
  }
  void write(const fs::path& p, const std::string& text) {
    // Some tests write into nested folders that SetUp did not make.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  std::FILE* diag_ = nullptr;
};

TEST_F(SettingsTest, TheFileLivesUnderAnAbsoluteConfigHomeElseUnderHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/cfg", "/home/p", "/cfg/glintara/settings"},
      {"relative/cfg", "/home/p", "/home/p/.config/glintara/settings"},
      {nullptr, "/home/p", "/home/p/.config/glintara/settings"},
      {"", "/home/p", "/home/p/.config/glintara/settings"},
      {nullptr, nullptr, ""},
  };
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied into strings because setenv may invalidate the pointers getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  for (const Case& c : cases) {
    // An empty XDG_CONFIG_HOME is set, not unset, and like a relative one it falls back to HOME.
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(settings::defaultPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  oldXdg ? setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsQuietly) {
  const auto s = settings::Settings::load((dir_ / "none" / "settings").string(), diag_);
  EXPECT_TRUE(s.getBool("sound", true));
  EXPECT_FALSE(s.getBool("marks", false));
  EXPECT_EQ(said(), "");
}

TEST_F(SettingsTest, YesAndNoValuesAndNonsenseFallBack) {
  // "a" still reads as on despite the later " a=off" line, and "j=" with an empty value falls
  // back; neither line produces a message.
  write(dir_ / "settings",
        "# the player's choices\n"
        "a=on\nb = off\nc=yes\nd=no\ne=1\nf=0\ng=true\nh=false\n"
        "i=loud\nj=\n a=off\n");
  const auto s = settings::Settings::load((dir_ / "settings").string(), diag_);
  struct Case {
    const char* key;
    bool fallback;
    bool expected;
  };
  // "i" is checked with both fallbacks: a value such as "loud" gives whichever fallback is passed.
  const Case cases[] = {{"a", false, true},  {"b", true, false}, {"c", false, true},
                        {"d", true, false},  {"e", false, true}, {"f", true, false},
                        {"g", false, true},  {"h", true, false}, {"i", true, true},
                        {"i", false, false}, {"j", true, true},  {"absent", true, true}};
  for (const Case& c : cases) EXPECT_EQ(s.getBool(c.key, c.fallback), c.expected) << c.key;
  EXPECT_EQ(said(), "");
}

TEST_F(SettingsTest, BrokenFilesGiveTheDefaultsAndOneLine) {
  struct Case {
    const char* name;
    std::string text;
    bool asFolder;
    const char* saidPart;
  };
  const Case cases[] = {
      {"lines", "sound=off\nwhat is this\n=x\nmarks=on\n1\n2\n3\n", false, "line 2, 3, 5 and 2 more"},
      {"binary", std::string("sound=off\0\x01\x02", 12), false, "is not text"},
      {"folder", "", true, "cannot read"},
  };
  for (const Case& c : cases) {
    const fs::path p = dir_ / c.name / "settings";
    if (c.asFolder)
      fs::create_directories(p);
    else
      write(p, c.text);
    // Each case gets its own capture so the one-line check sees only that case; the fixture's
    // capture is restored for TearDown.
    std::FILE* before = diag_;
    diag_ = std::tmpfile();
    const auto s = settings::Settings::load(p.string(), diag_);
    const std::string out = said();
    EXPECT_EQ(lineCount(out), 1) << c.name << ": " << out;
    EXPECT_NE(out.find(c.saidPart), std::string::npos) << c.name << ": " << out;
    if (std::string(c.name) == "lines") {
      EXPECT_FALSE(s.getBool("sound", true));  // the good lines still count
      EXPECT_TRUE(s.getBool("marks", false));
    } else {
      // A file that is not text, or cannot be read, gives none of its values, even though the
      // binary one starts with sound=off.
      EXPECT_TRUE(s.getBool("sound", true));
    }
    std::fclose(diag_);
    diag_ = before;
  }
}

TEST_F(SettingsTest, SavingKeepsCommentsUnknownKeysAndAnotherEditionsChoices) {
  const fs::path p = dir_ / "cfg" / "glintara" / "settings";
  write(p, "# mine\nsound=on\nfuture.key=42\n\nmarks=off\n");
  auto s = settings::Settings::load(p.string(), diag_);
  // Another edition changes marks after this one started.
  write(p, "# mine\nsound=on\nfuture.key=42\n\nmarks=on\n");
  // Only sound and the new key were set by this object, so marks=on written after load survives
  // and the marks=off it loaded is not written back.
  EXPECT_TRUE(s.setBool("sound", false));
  EXPECT_TRUE(s.setBool("fullscreen.amber", true));
  EXPECT_EQ(read(p), "# mine\nsound=off\nfuture.key=42\n\nmarks=on\nfullscreen.amber=on\n");
  EXPECT_FALSE(settings::Settings::load(p.string(), diag_).getBool("sound", true));
  EXPECT_EQ(said(), "");
}

TEST_F(SettingsTest, TheFolderIsMadeOnTheFirstSave) {
  // Neither "new" nor "glintara" exists; loading is quiet and the first setBool makes the folders.
  const fs::path p = dir_ / "new" / "glintara" / "settings";
  auto s = settings::Settings::load(p.string(), diag_);
  EXPECT_TRUE(s.setBool("marks", true));
  EXPECT_EQ(read(p), "marks=on\n");
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsSaidOnceAndTheChoiceHoldsInMemory) {
  // A regular file where a folder is expected makes every save fail.
  write(dir_ / "a-file", "not a folder");
  auto s = settings::Settings::load((dir_ / "a-file" / "settings").string(), diag_);
  EXPECT_FALSE(s.setBool("sound", false));
  EXPECT_FALSE(s.setBool("sound", true));
  EXPECT_FALSE(s.setBool("marks", true));
  EXPECT_TRUE(s.getBool("marks", false));
  const std::string out = said();
  // Three failed saves give a single "cannot save" line.
  EXPECT_EQ(lineCount(out), 1) << out;
  EXPECT_NE(out.find("cannot save"), std::string::npos) << out;
}

TEST(SettingsChangesTest, ChangesReplaceTheFirstLineOfAKeyAndDropItsRepeats) {
  struct Case {
    std::string text;
    std::map<std::string, std::string> changes;
    std::string expected;
  };
  // A missing final newline is added, a comment mentioning the key is left alone and the key is
  // appended, and empty changes return the text unchanged.
  const Case cases[] = {
      {"", {{"sound", "off"}}, "sound=off\n"},
      {"sound=on", {{"sound", "off"}}, "sound=off\n"},
      {"a=1\nsound=on\nb=2\nsound=on\n", {{"sound", "off"}}, "a=1\nsound=off\nb=2\n"},
      {"# sound=on\nx y\n", {{"sound", "off"}}, "# sound=on\nx y\nsound=off\n"},
      {"a=1\n", {}, "a=1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(settings::applyChanges(c.text, c.changes), c.expected) << c.text;
}

}  // namespace
