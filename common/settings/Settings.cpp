/*
 * Reads and writes a key=value settings file. load checks that the file exists, reads it through
 * winpath and rejects content that holds a zero byte. It then parses the lines into values_ and
 * reports bad line numbers to diag. get and getBool read values_ with a fallback. set updates
 * values_ and changed_ and saves at once; save rereads the file as it is now and rewrites it with
 * only changed_ applied, so lines and keys this object never set are kept.
 */
#include "Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "WinPath.h"

namespace settings {

namespace {

std::string trim(const std::string& s) {
  // The carriage return is trimmed too, so lines of a file with CRLF endings parse like the
  // others.
  const char* ws = " \t\r";
  const auto b = s.find_first_not_of(ws);
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool isCommentOrBlank(const std::string& line) {
  const std::string t = trim(line);
  return t.empty() || t[0] == '#';
}

// Splits "key = value"; false for a line that has no key.
bool splitLine(const std::string& line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trim(line.substr(0, eq));
  value = trim(line.substr(eq + 1));
  if (key.empty()) return false;
  // A key containing a control byte, a space or '#' is refused; "my key = 1", for example, fails
  // because the trimmed key "my key" has a space. Bytes of 0x80 and above pass.
  for (char c : key)
    if (static_cast<unsigned char>(c) < 0x21 || c == '#') return false;
  return true;
}

// Splits on '\n' and keeps empty lines inside the text, so line numbers match the file. A last
// piece without a newline is kept, but nothing is added after a final newline: "a\n" gives one
// line and "" gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Only an absolute path is taken; an unset, empty or relative variable is passed over.
bool absolute(const char* p) { return p && p[0] == '/'; }

}  // namespace

// XDG_CONFIG_HOME comes first, then HOME; with neither usable the empty path makes load report
// that choices are not remembered.
std::string defaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (absolute(xdg)) return std::string(xdg) + "/glintara/settings";
  const char* home = std::getenv("HOME");
  if (absolute(home)) return std::string(home) + "/.config/glintara/settings";
  return "";
}

// Rewrites the text line by line. The first line whose key is in changes becomes key=new value,
// later lines with the same key are dropped, and all other lines, including comments and malformed
// ones, pass unchanged. Keys never met are appended in map order. For example, "a=1\n#x\na=2\n"
// with {a:3, b:4} gives "a=3\n#x\nb=4\n".
std::string applyChanges(const std::string& text, const std::map<std::string, std::string>& changes) {
  std::string out;
  std::set<std::string> written;
  for (const std::string& line : lines(text)) {
    std::string key, value;
    if (!isCommentOrBlank(line) && splitLine(line, key, value)) {
      const auto it = changes.find(key);
      if (it != changes.end()) {
        if (written.insert(key).second) out += key + "=" + it->second + "\n";
        continue;
      }
    }
    out += line + "\n";
  }
  for (const auto& [key, value] : changes)
    if (!written.count(key)) out += key + "=" + value + "\n";
  return out;
}

void Settings::parse(const std::string& text, std::vector<int>* problems) {
  int number = 0;
  for (const std::string& line : lines(text)) {
    // Comment and blank lines are counted too, so the numbers reported are the file's own line
    // numbers, starting at 1.
    ++number;
    if (isCommentOrBlank(line)) continue;
    std::string key, value;
    if (!splitLine(line, key, value)) {
      if (problems) problems->push_back(number);
      continue;
    }
    values_.emplace(key, value);  // the first of duplicate keys counts
  }
}

Settings Settings::load(const std::string& path, std::FILE* diag) {
  Settings s;
  s.path_ = path;
  s.diag_ = diag;
  if (path.empty()) {
    if (diag) std::fprintf(diag, "glintara: no settings file (neither XDG_CONFIG_HOME nor HOME is set); choices are not remembered\n");
    return s;
  }
  std::error_code ec;
  // The error_code form does not throw; a missing file, or one whose existence cannot be checked,
  // leaves the defaults with no message.
  if (!std::filesystem::exists(path, ec)) return s;  // a first start: the defaults
  std::string text;
  if (!winpath::readAll(path, text)) {
    if (diag) std::fprintf(diag, "glintara: cannot read the settings file %s (%s); using the defaults\n", path.c_str(), std::strerror(errno));
    return s;
  }
  // A zero byte marks the content as not text, and the whole file is ignored rather than parsed in
  // part.
  if (text.find('\0') != std::string::npos) {
    if (diag) std::fprintf(diag, "glintara: the settings file %s is not text; using the defaults\n", path.c_str());
    return s;
  }
  std::vector<int> problems;
  s.parse(text, &problems);
  if (!problems.empty() && diag) {
    std::ostringstream list;
    // Lists at most three line numbers and then a count: problems {2, 5, 9, 12, 14} print as "2,
    // 5, 9 and 2 more".
    for (size_t i = 0; i < problems.size() && i < 3; ++i) list << (i ? ", " : "") << problems[i];
    if (problems.size() > 3) list << " and " << problems.size() - 3 << " more";
    std::fprintf(diag, "glintara: the settings file %s has lines that are not key=value (line %s); they are ignored\n", path.c_str(), list.str().c_str());
  }
  return s;
}

Settings Settings::loadDefault(std::FILE* diag) { return load(defaultPath(), diag); }

std::string Settings::get(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
  // Matching is case-sensitive; a missing key (read as "") or any other value gives the fallback.
  const std::string v = get(key, "");
  if (v == "on" || v == "yes" || v == "true" || v == "1") return true;
  if (v == "off" || v == "no" || v == "false" || v == "0") return false;
  return fallback;
}

bool Settings::set(const std::string& key, const std::string& value) {
  // values_ takes the new value even when the save below fails, so the running game still sees the
  // choice.
  values_[key] = value;
  changed_[key] = value;
  return save();
}

bool Settings::setBool(const std::string& key, bool value) { return set(key, value ? "on" : "off"); }

bool Settings::save() {
  // Without a path nothing can be saved; load has already said so, so nothing is printed here.
  if (path_.empty()) return false;
  std::string error;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // A failure to create the folder leaves ec set, which blocks the write below and supplies the
  // message.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string text;
  // Another edition may have written since this one started: apply only our
  // own changes to what is there now.
  if (!winpath::readAll(path_, text)) text.clear();
  // An unreadable or missing file is treated as empty, so the saved file then holds only this
  // object's changes.
  bool ok = !ec && winpath::writeAtomically(path_, applyChanges(text, changed_), &error);
  if (ec && error.empty()) error = ec.message();
  // Only the first failure of this object is reported; later failures just return false.
  if (!ok && !saveFailureSaid_) {
    saveFailureSaid_ = true;
    if (diag_) std::fprintf(diag_, "glintara: cannot save the settings file %s (%s); the game goes on without remembering\n", path_.c_str(), error.c_str());
  }
  return ok;
}

}  // namespace settings
