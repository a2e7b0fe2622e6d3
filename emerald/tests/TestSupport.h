// Shared helpers of the emerald tests: a listener that records what the board
// tells it, and a scratch folder the test works in (level files are read and
// written relative to the working folder).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Board.h"

namespace emerald {

struct Recorder : BoardListener {
  int won = 0, lost = 0, fires = 0;
  std::vector<float> rebounds;  // x of each
  size_t burstCount = 0, fallCount = 0;
  void levelWon() override { ++won; }
  void levelLost() override { ++lost; }
  void burstStarted(std::vector<Bubble*> b) override {
    burstCount += b.size();
    for (Bubble* p : b) delete p;
  }
  void fallStarted(std::vector<Bubble*> b) override {
    fallCount += b.size();
    for (Bubble* p : b) delete p;
  }
  void fired() override { ++fires; }
  void wallRebound(float x, float, float) override { rebounds.push_back(x); }
};

// Makes a fresh folder with "assets/level_data" and works in it until the
// end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/emerald-test.XXXXXX";
    dir_ = mkdtemp(tmpl);
    old_ = std::filesystem::current_path();
    std::filesystem::create_directories(dir_ + "/assets/level_data");
    std::filesystem::current_path(dir_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) const { std::ofstream(name) << text; }
  static std::string read(const std::string& name) {
    std::ifstream in(name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string dir_;
  std::filesystem::path old_;
};

// A level of two bubbles of colour 1 at (1, 8) and (1, 10): a straight shot
// (its cannon can only hold colour 1) sticks below them and clears it.
inline const char* kOneShotLevel =
    "<bubbleTable>\n    <bubble i=\"1\" j=\"8\" tipo=\"1\"/>\n    <bubble i=\"1\" j=\"10\" tipo=\"1\"/>\n"
    "</bubbleTable>\n";

}  // namespace emerald
