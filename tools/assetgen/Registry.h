// Editions register their generators here; main runs one by name.
//
// Each edition's generator lives in its own file and registers itself:
//
//   static void generateGarnet(Output& out) { ... out.save(canvas, "img/x.png"); }
//   static AssetRegistrar reg("garnet", &generateGarnet);
//
// Output keeps the first failure; later saves are skipped, and the run
// reports that failure.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

class Canvas;
class ObjWriter;

// Folder of the DejaVu fonts that lettering is drawn with.
extern const char* const kDejaVuDir;

class Output {
 public:
  explicit Output(std::string root);

  const std::string& root() const { return root_; }
  // Full path of a file below the root; creates the folders on the way.
  std::string prepare(const std::string& relative);
  void save(const Canvas& picture, const std::string& relative);
  // Writes the OBJ and its material library (mtlName, beside the OBJ).
  void save(const ObjWriter& model, const std::string& relativeObj, const std::string& mtlName);
  void fail(const std::string& message);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<std::string>& written() const { return written_; }

 private:
  std::string root_;
  std::string error_;
  std::vector<std::string> written_;
};

using Generator = void (*)(Output& out);

class AssetRegistrar {
 public:
  AssetRegistrar(const char* edition, Generator generator);
};

Generator findGenerator(const std::string& edition);
std::vector<std::string> registeredEditions();

// Runs the edition's generator into outDir; false with a message when the
// edition is unknown or a file could not be written.
bool generateEdition(const std::string& edition, const std::string& outDir, std::string& err);

}  // namespace assetgen
