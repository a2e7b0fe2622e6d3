/*
 * Judges each input event in turn, and each judgement depends on earlier calls. It keeps whether
 * help is shown, which family keys are held, and which key and button presses were dropped. From
 * these it decides whether to deliver an event, drop it, or return a family action in its place.
 */
#include "InputGate.h"

namespace comforts {

namespace {

// Only decide calls this, and only with a family key other than None; the Swallow fallback covers
// None and any value outside the enum.
Verdict familyVerdict(FamilyKey k) {
  switch (k) {
    case FamilyKey::Help: return Verdict::ToggleHelp;
    case FamilyKey::Sound: return Verdict::Sound;
    case FamilyKey::Marks: return Verdict::ToggleMarks;
    case FamilyKey::FullScreen: return Verdict::ToggleFullScreen;
    case FamilyKey::Home: return Verdict::Home;
    case FamilyKey::None: break;
  }
  return Verdict::Swallow;
}

}  // namespace

Verdict InputGate::decide(InputKind kind, int code, FamilyKey family, bool inBars) {
  switch (kind) {
    case InputKind::Other: return Verdict::Deliver;

    case InputKind::KeyDown:
      if (family != FamilyKey::None) {
        // With key repeat on, a held key sends more key-downs: act on the first.
        if (!familyHeld_.insert(code).second) return Verdict::Swallow;
        const Verdict v = familyVerdict(family);
        // The flag flips here, so the next events are already judged with the overlay's new state;
        // every other verdict is left for the caller to act on.
        if (v == Verdict::ToggleHelp) helpShown_ = !helpShown_;
        return v;
      }
      if (helpShown_) {
        swallowedKeys_.insert(code);
        return Verdict::Swallow;
      }
      // A key delivered now loses any old swallowed mark, so its release is delivered as well.
      swallowedKeys_.erase(code);
      return Verdict::Deliver;

    case InputKind::KeyUp:
      if (family != FamilyKey::None) {
        familyHeld_.erase(code);
        return Verdict::Swallow;
      }
      // Only releases of swallowed presses are dropped; a key held since before the overlay opened
      // was never added, so its release gets through.
      if (swallowedKeys_.erase(code)) return Verdict::Swallow;
      return Verdict::Deliver;

    case InputKind::ButtonDown:
      // A press over the bars is recorded like one under the overlay, so its release is dropped
      // even if the pointer has left the bars by then.
      if (helpShown_ || inBars) {
        swallowedButtons_.insert(code);
        return Verdict::Swallow;
      }
      swallowedButtons_.erase(code);
      return Verdict::Deliver;

    case InputKind::ButtonUp:
      if (swallowedButtons_.erase(code)) return Verdict::Swallow;
      return Verdict::Deliver;

    case InputKind::Motion:
      // Nothing moves behind the overlay: a drag begun before it opened
      // must not turn the camera.
      return helpShown_ ? Verdict::Swallow : Verdict::Deliver;
  }
  return Verdict::Deliver;
}

}  // namespace comforts
