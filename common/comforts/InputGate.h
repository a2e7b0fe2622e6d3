// What becomes of each input event: the family's keys act here and never
// reach the edition; while the help overlay shows, the edition gets none of
// the player's presses, nor the releases of presses it never got, but it does
// get the release of a key held from before the overlay opened (an edition
// that acts on releases, or keeps a key's state, must not lose it).
#pragma once

#include <set>

namespace comforts {

enum class FamilyKey { None, Help, Sound, Marks, FullScreen, Home };

enum class InputKind {
  KeyDown,
  KeyUp,
  ButtonDown,  // mouse button (wheel steps too)
  ButtonUp,
  Motion,
  Other,  // quit, window close, focus, expose, ...: always delivered
};

enum class Verdict {
  Deliver,  // hand the event to the edition
  Swallow,  // drop it
  ToggleHelp,
  Sound,
  ToggleMarks,
  ToggleFullScreen,
  Home,
};

class InputGate {
 public:
  // `code`: the key's symbol or the mouse button's number; `family`: which of
  // the family's keys it is; `inBars`: a mouse event over the black bars
  // around a scaled picture.
  Verdict decide(InputKind kind, int code, FamilyKey family = FamilyKey::None, bool inBars = false);

  bool helpShown() const { return helpShown_; }
  void setHelpShown(bool on) { helpShown_ = on; }

 private:
  bool helpShown_ = false;
  std::set<int> familyHeld_;       // a family key's key-down acts once, not on repeats
  std::set<int> swallowedKeys_;    // keys pressed but not handed over
  std::set<int> swallowedButtons_;
};

}  // namespace comforts
