/*
 * Keeps a map from edition name to generator, filled by AssetRegistrar objects during static
 * initialisation, and runs one edition into a folder. Output prefixes each relative path with its
 * root, creates the parent folders, records each file written and keeps only the first failure.
 * Every save checks ok() first, so nothing is written after a failure. generateEdition checks the
 * name and folder, runs the generator, then adds sounds for editions with a voice.
 */
#include "Registry.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "Canvas.h"
#include "ObjWriter.h"
#include "Sounds.h"

namespace assetgen {

const char* const kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

namespace {
// Function-local so registrars in other files may run first.
std::map<std::string, Generator>& registry() {
  static std::map<std::string, Generator> editions;
  return editions;
}
}  // namespace

Output::Output(std::string root) : root_(std::move(root)) {
  // An empty root stays empty, so paths stay relative to the working directory; "out" becomes
  // "out/".
  if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string Output::prepare(const std::string& relative) {
  std::string full = root_ + relative;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
  // The path is still returned after a failure, so callers must check ok() before writing.
  if (ec) fail("cannot create the folder of " + full + ": " + ec.message());
  return full;
}

void Output::save(const Canvas& picture, const std::string& relative) {
  if (!ok()) return;
  std::string full = prepare(relative);
  std::string err;
  if (ok() && !picture.save(full, &err)) fail(err);
  if (ok()) written_.push_back(relative);
}

void Output::save(const ObjWriter& model, const std::string& relativeObj, const std::string& mtlName) {
  if (!ok()) return;
  std::string full = prepare(relativeObj);
  std::string err;
  if (ok() && !model.write(full, mtlName, err)) fail(err);
  if (ok()) written_.push_back(relativeObj);
}

void Output::fail(const std::string& message) {
  if (error_.empty()) error_ = message;
}

AssetRegistrar::AssetRegistrar(const char* edition, Generator generator) {
  // A second registrar for the same name replaces the first; which one wins depends on static
  // initialisation order.
  registry()[edition] = generator;
}

Generator findGenerator(const std::string& edition) {
  auto it = registry().find(edition);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> registeredEditions() {
  std::vector<std::string> names;
  // std::map iterates in key order, so the names come out sorted.
  for (const auto& e : registry()) names.push_back(e.first);
  return names;
}

bool generateEdition(const std::string& edition, const std::string& outDir, std::string& err) {
  Generator gen = findGenerator(edition);
  if (!gen) {
    err = "unknown edition '" + edition + "' (known:";
    for (const std::string& name : registeredEditions()) err += " " + name;
    err += ")";
    return false;
  }
  if (outDir.empty()) {
    err = "empty output folder";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    err = "cannot create " + outDir + ": " + ec.message();
    return false;
  }
  Output out(outDir);
  gen(out);
  if (out.ok() && hasVoice(edition)) writeSounds(out, edition);
  if (!out.ok()) {
    err = edition + ": " + out.error();
    return false;
  }
  return true;
}

}  // namespace assetgen
