#include "WinPath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace winpath {
namespace {

bool exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

// A name in Latin-1: every character of U+0080..U+00FF written in UTF-8
// (two bytes) becomes its one Latin-1 byte; other bytes stay as they are.
std::string asLatin1(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t k = 0; k < s.size(); ++k) {
    const unsigned char c = s[k];
    const unsigned char next = k + 1 < s.size() ? s[k + 1] : 0;
    if ((c == 0xC2 || c == 0xC3) && (next & 0xC0) == 0x80) {
      out += static_cast<char>(((c & 0x03) << 6) | (next & 0x3F));
      ++k;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool equalsIgnoringCase(const std::string& rawA, const std::string& rawB) {
  const std::string a = asLatin1(rawA), b = asLatin1(rawB);
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    unsigned char x = a[k], y = b[k];
    if (x >= 'A' && x <= 'Z') x = x - 'A' + 'a';
    if (y >= 'A' && y <= 'Z') y = y - 'A' + 'a';
    if (x != y) return false;
  }
  return true;
}

// The entry of `dir` equal to `part` ignoring case, or "" when there is none.
std::string findIgnoringCase(const std::string& dir, const std::string& part) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return "";
  std::vector<std::string> hits;
  while (dirent* e = ::readdir(d)) {
    if (equalsIgnoringCase(e->d_name, part)) hits.emplace_back(e->d_name);
  }
  ::closedir(d);
  if (hits.empty()) return "";
  std::sort(hits.begin(), hits.end());
  return hits.front();
}

}  // namespace

std::string resolve(const std::string& name) {
  std::string p = name;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return p;

  std::string out;
  size_t pos = 0;
  if (p[0] == '/') {
    out = "/";
    pos = 1;
  }
  bool matching = true;  // once a component is missing, nothing below it exists
  while (pos <= p.size()) {
    size_t slash = p.find('/', pos);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;  // "a//b" and a trailing '/'
    std::string dir = out;
    std::string candidate = (dir.empty() || dir == "/") ? dir + part : dir + "/" + part;
    if (matching && part != "." && part != ".." && !exists(candidate)) {
      std::string hit = findIgnoringCase(dir, part);
      if (!hit.empty()) {
        candidate = (dir.empty() || dir == "/") ? dir + hit : dir + "/" + hit;
      } else {
        matching = false;
      }
    }
    out = candidate;
  }
  return out;
}

std::FILE* open(const std::string& name, const char* mode) {
  return std::fopen(resolve(name).c_str(), mode);
}

namespace {

// fsync's answer for a file that cannot be synchronised at all (some file
// systems, pipes): the data went through write all the same.
bool cannotSync(int e) { return e == EINVAL || e == EROFS || e == ENOTSUP || e == EOPNOTSUPP; }

// A new, empty file beside `target`, created as any program creates one
// (0666 less the umask, or the folder's default ACL); -1 on failure.
int createTemporary(const std::string& target, std::string& tmp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool writeAtomically(const std::string& name, const std::string& contents,
                     std::string* error) {
  const std::string target = resolve(name);
  struct stat old;
  const bool replaces = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  std::string tmp;
  const int fd = createTemporary(target, tmp);
  if (fd < 0) {
    if (error) *error = target + ": " + std::strerror(errno);
    return false;
  }
  int e = 0;
  size_t done = 0;
  while (!e && done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno != EINTR) e = errno;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  // A file that replaces another keeps its permissions. Best effort: a file
  // system without permissions refuses, and the save is no worse for it.
  if (!e && replaces) (void)::fchmod(fd, old.st_mode & 07777);
  if (!e && ::fsync(fd) != 0 && !cannotSync(errno)) e = errno;
  // Closed whatever happened; a delayed write error can show only here.
  if (::close(fd) != 0 && !e && errno != EINTR) e = errno;
  if (!e && ::rename(tmp.c_str(), target.c_str()) != 0) e = errno;
  if (e) {
    ::unlink(tmp.c_str());
    if (error) *error = target + ": " + std::strerror(e);
    return false;
  }
  return true;
}

bool readAll(const std::string& name, std::string& contents) {
  std::FILE* f = open(name, "rb");
  if (!f) return false;
  contents.clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) contents.append(buf, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

}  // namespace winpath
