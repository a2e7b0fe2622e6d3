// assetgen EDITION OUTDIR: writes the edition's pictures and models.
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetgen EDITION OUTDIR\n");
    return 2;
  }
  std::fprintf(stderr, "assetgen: no assets for edition '%s' yet\n", argv[1]);
  return 0;
}
