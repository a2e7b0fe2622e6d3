// libFuzzer target: arbitrary bytes as a stage file and as "stage.txt".
#include <cstddef>
#include <cstdint>
#include <string>

#include "StageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  for (const basalt::XMLBall& b : basalt::readStageText(text, size))
    (void)basalt::colourCode(b.color);
  const auto records = basalt::parseStageMesh(std::string(text, size));
  for (const basalt::MeshRecord& r : records)
    if (r.corner >= 4) __builtin_trap();
  return 0;
}
