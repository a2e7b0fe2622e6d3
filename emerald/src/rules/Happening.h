// What happened in play, on the title and options screens and in the level
// editor, noted for whoever voices it (the game's sound). The rules only
// note; nothing here plays or draws.
#pragma once

#include <cstddef>
#include <vector>

namespace emerald {

struct Happening {
  enum Kind {
    Shot,         // the cannon fired (by the player or by itself)
    Rebound,      // the shot rebounded off a side wall
    Stick,        // the shot took its cell and nothing burst
    Burst,        // a group burst (`bubbles` of them)
    Fall,         // bubbles left hanging fell away (`bubbles` of them)
    Ceiling,      // the ceiling came down a row
    Won,          // the board was cleared
    Lost,         // a bubble reached the row below the play area
    MenuMove,     // the options screen's highlight moved
    MenuChoose,   // a choice: the game started, the options opened or closed, a value changed
    Placed,       // the editor put a bubble on a cell
    Erased,       // the editor emptied a cell
    Saved,        // the editor wrote the level
    SaveRefused,  // the editor refused to write it
  };
  Kind kind;
  int bubbles = 1;

  bool operator==(const Happening& o) const { return kind == o.kind && bubbles == o.bubbles; }
};

// Happenings noted since they were last taken. A listener that never takes
// them (a test, the benchmark) keeps only the first few hundred.
class Happenings {
 public:
  static constexpr std::size_t kKept = 256;
  void note(Happening::Kind kind, int bubbles = 1) {
    if (list_.size() < kKept) list_.push_back({kind, bubbles});
  }
  std::vector<Happening> take() {
    std::vector<Happening> out;
    out.swap(list_);
    return out;
  }

 private:
  std::vector<Happening> list_;
};

}  // namespace emerald
