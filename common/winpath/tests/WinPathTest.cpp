/*
 * Exercises winpath in a fresh folder under /tmp, made for each test and made the working
 * directory, so relative names land there. This program defines its own fsync, which forwards to
 * the C library's unless fsyncError is set, so tests can fake a failing disk or a file system
 * without sync. Descriptor counts from /proc/self/fd taken before and after a save show whether
 * the temporary file was closed, and counting the entries of niveles shows whether one was left
 * behind.
 */
#include "WinPath.h"

#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {
// When not 0, fsync fails with this error: the tests below stand in for a
// disk that fails and for a file system that cannot sync files at all.
int fsyncError = 0;
}  // namespace

// Takes the place of the C library's fsync in this test program.
extern "C" int fsync(int fd) {
  if (fsyncError) {
    errno = fsyncError;
    return -1;
  }
  // Looked up once; RTLD_NEXT skips this definition and finds the next one in load order, the C
  // library's.
  static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

namespace {

// The count includes "." and ".." and the descriptor opendir holds, but those are the same on
// every call, so only the difference between two counts means anything.
int openFiles() {
  int n = 0;
  DIR* d = ::opendir("/proc/self/fd");
  while (::readdir(d)) ++n;
  ::closedir(d);
  return n;
}

mode_t modeOf(const std::string& p) {
  struct stat st;
  // Permission bits only, with the file type masked off; 0 when stat fails.
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class WinPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/winpathXXXXXX";
    root_ = ::mkdtemp(tmpl);
    ASSERT_FALSE(root_.empty());
    ASSERT_EQ(0, ::chdir(root_.c_str()));
    ::mkdir("niveles", 0755);
    ::mkdir("texturas", 0755);
    ::mkdir("fuentes", 0755);
    touch("niveles/Nivel1.xml", "uno");
    touch("fuentes/OCR-A.TTF", "font");
    touch("texturas/Pausa (1).png", "png");
  }
  void TearDown() override {
    ::chdir("/");
    std::system(("rm -rf '" + root_ + "'").c_str());
  }
  static void touch(const std::string& p, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk when
    // touch returns.
    std::ofstream(p) << text;
  }
  std::string root_;
};

TEST_F(WinPathTest, ResolvesSeparatorsAndLetterCase) {
  struct Case {
    const char* given;
    const char* expected;
  } cases[] = {
      {"niveles/Nivel1.xml", "niveles/Nivel1.xml"},
      {"Niveles/Nivel1.xml", "niveles/Nivel1.xml"},
      {"NIVELES\\nivel1.XML", "niveles/Nivel1.xml"},
      {"fuentes\\OCR-A.TTF", "fuentes/OCR-A.TTF"},
      {"fuentes\\ocr-a.ttF", "fuentes/OCR-A.TTF"},
      {"texturas/Pausa (1).png", "texturas/Pausa (1).png"},
      // A file about to be written keeps its own name inside the existing folder.
      {"Niveles/nuevo.xml", "niveles/nuevo.xml"},
      // Nothing below a missing folder can match.
      {"otros/Nivel1.xml", "otros/Nivel1.xml"},
      {"./niveles//Nivel1.xml", "./niveles/Nivel1.xml"},
  };
  // Nivel1.xml under otros is never looked up: otros does not exist, so matching stops there. In
  // the last case "." is kept as written and the empty component between the two slashes is
  // dropped.
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, winpath::resolve(c.given)) << c.given;
  }
}

TEST_F(WinPathTest, LatinOneAndUtf8SpellingsFindEachOther) {
  touch("ca\xC3\xB1on.obj", "utf-8");
  // Split into two literals because 'a' is a hex digit and would otherwise extend the \xF1 escape.
  touch("Pi\xF1" "ata.obj", "latin-1");
  struct Case {
    const char* given;
    const char* expected;
  } cases[] = {
      {"ca\xF1on.obj", "ca\xC3\xB1on.obj"},      // Latin-1 asked, UTF-8 on disk
      {"CA\xF1ON.OBJ", "ca\xC3\xB1on.obj"},      // and any ASCII case
      {"pi\xC3\xB1" "ata.obj", "Pi\xF1" "ata.obj"},  // UTF-8 asked, Latin-1 on disk
      {"ca\xD1on.obj", "ca\xD1on.obj"},           // another letter (capital N tilde) is another name
      {"ca\xC3on.obj", "ca\xC3on.obj"},           // a lone lead byte is only itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, winpath::resolve(c.given)) << c.given;
  }
  std::string contents;
  // readAll resolves its name, so the Latin-1 spelling opens the file stored under its UTF-8 name.
  ASSERT_TRUE(winpath::readAll("ca\xF1on.obj", contents));
  EXPECT_EQ("utf-8", contents);
}

TEST_F(WinPathTest, AbsolutePathsKeepTheirRoot) {
  // The components of the root's own path exist as written, so only NIVELES and nivel1.xml are
  // replaced, and the leading '/' is kept.
  EXPECT_EQ(root_ + "/niveles/Nivel1.xml", winpath::resolve(root_ + "\\NIVELES\\nivel1.xml"));
}

TEST_F(WinPathTest, AmbiguousSpellingPicksTheSameEntryEveryTime) {
  touch("niveles/NIVEL1.XML", "dos");
  // An exact match wins; otherwise the first in sorted order.
  EXPECT_EQ("niveles/Nivel1.xml", winpath::resolve("niveles/Nivel1.xml"));
  // No entry is named nivel1.xml exactly, and both entries match it ignoring case. Sorted by byte,
  // 'I' (0x49) comes before 'i' (0x69), so NIVEL1.XML wins.
  EXPECT_EQ("niveles/NIVEL1.XML", winpath::resolve("niveles/nivel1.xml"));
}

TEST_F(WinPathTest, OpenAndReadThroughAnyCase) {
  std::string text;
  ASSERT_TRUE(winpath::readAll("NIVELES\\NIVEL1.XML", text));
  EXPECT_EQ("uno", text);
  EXPECT_FALSE(winpath::readAll("niveles/falta.xml", text));
  std::FILE* f = winpath::open("Fuentes/ocr-a.ttf", "rb");
  ASSERT_NE(nullptr, f);
  std::fclose(f);
}

TEST_F(WinPathTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  std::string err;
  ASSERT_TRUE(winpath::writeAtomically("Niveles/nuevo.xml", "primero", &err)) << err;
  // This spelling resolves to the file the first call created, so that file is replaced, not
  // joined by a second one.
  ASSERT_TRUE(winpath::writeAtomically("NIVELES/NUEVO.xml", "segundo", &err)) << err;
  std::string text;
  ASSERT_TRUE(winpath::readAll("niveles/nuevo.xml", text));
  EXPECT_EQ("segundo", text);
  // niveles must hold only Nivel1.xml and nuevo.xml, so no temporary file is left.
  EXPECT_EQ(0, std::system("test $(ls niveles | wc -l) -eq 2"));
}

TEST_F(WinPathTest, FailedAtomicWriteKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "viejo"));
  if (::geteuid() == 0) {
    // root ignores permission bits: make the folder vanish instead.
    std::string err;
    // The folder is missing, so the temporary file cannot be created, and the message names the
    // resolved target.
    EXPECT_FALSE(winpath::writeAtomically("no-such-dir/nuevo.xml", "x", &err));
    EXPECT_NE(std::string::npos, err.find("no-such-dir/nuevo.xml")) << err;
  } else {
    // Without write permission on the folder, the temporary file cannot be created.
    ASSERT_EQ(0, ::chmod("niveles", 0555));
    std::string err;
    EXPECT_FALSE(winpath::writeAtomically("niveles/nuevo.xml", "nuevo", &err));
    EXPECT_FALSE(err.empty());
    ::chmod("niveles", 0755);
  }
  std::string text;
  ASSERT_TRUE(winpath::readAll("niveles/nuevo.xml", text));
  EXPECT_EQ("viejo", text);
}

TEST_F(WinPathTest, ANewFileFollowsTheUmaskAReplacedOneKeepsItsMode) {
  // With umask 027, a new file gets 0666 & ~027 = 0640.
  const mode_t before = ::umask(027);
  ASSERT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "uno"));
  EXPECT_EQ(0640u, modeOf("niveles/nuevo.xml"));
  ::umask(022);
  ASSERT_EQ(0, ::chmod("niveles/nuevo.xml", 0600));
  // Under umask 022 a new file would get 0644, so keeping 0600 shows that the old mode was copied.
  ASSERT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "dos"));
  EXPECT_EQ(0600u, modeOf("niveles/nuevo.xml"));
  ASSERT_EQ(0, ::chmod("niveles/nuevo.xml", 0664));
  ASSERT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "tres"));
  // 0664 differs from 0666 less 022 (0644), so this mode too comes from the replaced file.
  EXPECT_EQ(0664u, modeOf("niveles/nuevo.xml"));
  ::umask(before);
}

TEST_F(WinPathTest, AFileSystemThatCannotSyncStillSaves) {
  const int files = openFiles();
  // These are codes that writeAtomically treats as a file system that cannot sync, so each save
  // must still succeed.
  for (int e : {EINVAL, EROFS, EOPNOTSUPP}) {
    fsyncError = e;
    std::string err;
    EXPECT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "sin sync", &err)) << err;
    fsyncError = 0;
    std::string text;
    ASSERT_TRUE(winpath::readAll("niveles/nuevo.xml", text));
    EXPECT_EQ("sin sync", text);
  }
  // Equal counts show that the three saves left no descriptor open.
  EXPECT_EQ(files, openFiles());
  EXPECT_EQ(0, std::system("test $(ls niveles | wc -l) -eq 2"));
}

TEST_F(WinPathTest, AFailedSyncKeepsTheOldFileAndClosesTheNewOne) {
  ASSERT_TRUE(winpath::writeAtomically("niveles/nuevo.xml", "viejo"));
  const int files = openFiles();
  // EIO is a real failure, not one of the cannot-sync codes, so the save must fail and report
  // strerror(EIO).
  fsyncError = EIO;
  std::string err;
  EXPECT_FALSE(winpath::writeAtomically("niveles/nuevo.xml", "nuevo", &err));
  fsyncError = 0;
  EXPECT_NE(std::string::npos, err.find("niveles/nuevo.xml")) << err;
  EXPECT_NE(std::string::npos, err.find(std::strerror(EIO))) << err;
  EXPECT_EQ(files, openFiles());
  std::string text;
  ASSERT_TRUE(winpath::readAll("niveles/nuevo.xml", text));
  EXPECT_EQ("viejo", text);
  EXPECT_EQ(0, std::system("test $(ls niveles | wc -l) -eq 2"));  // no temporary left
}

TEST_F(WinPathTest, FolderThatRefusesNewFilesIsReported) {
  // Nobody, root included, can create files in /proc.
  std::string err;
  EXPECT_FALSE(winpath::writeAtomically("/proc/glintara-nuevo.xml", "x", &err));
  EXPECT_FALSE(err.empty());
}

}  // namespace
