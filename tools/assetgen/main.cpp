// assetgen EDITION OUTDIR: writes the edition's pictures and models.
#include <cstdio>
#include <string>

#include "Registry.h"

// Exits with 2 on a wrong argument count, listing the registered editions, with 1 and the reason
// when generation fails, and with 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::string known;
    for (const std::string& name : assetgen::registeredEditions()) known += " " + name;
    std::fprintf(stderr, "usage: assetgen EDITION OUTDIR\neditions:%s\n", known.c_str());
    return 2;
  }
  std::string err;
  if (!assetgen::generateEdition(argv[1], argv[2], err)) {
    std::fprintf(stderr, "assetgen: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
