/*
 * Checks InputGate::decide by replaying scripted event sequences through a fresh gate and
 * comparing the verdict at every step. A Step holds the event's kind, code, family key and bar
 * flag, the verdict expected, and a reason that is printed when the step fails. The small builders
 * fill in the usual defaults so that each scenario reads as a plain sequence. F1 downs toggle
 * help, and each scenario checks which presses, releases, clicks and motions are swallowed or
 * delivered around that toggle.
 */
#include "InputGate.h"

#include <gtest/gtest.h>

namespace comforts {
namespace {

constexpr int kF1 = 282, kF3 = 284, kF11 = 292, kHome = 278, kLeft = 276, kSpace = 32, kQ = 113;

// One event to hand to decide, with the verdict it must produce.
struct Step {
  InputKind kind;
  int code;
  FamilyKey family;
  // Whether the pointer lies in the letterbox bars; the key builders always pass false.
  bool inBars;
  Verdict expect;
  const char* why;
};

Step down(int k, Verdict v, const char* why, FamilyKey f = FamilyKey::None) { return {InputKind::KeyDown, k, f, false, v, why}; }
Step up(int k, Verdict v, const char* why, FamilyKey f = FamilyKey::None) { return {InputKind::KeyUp, k, f, false, v, why}; }
// By default an F1 down toggles help; pass Swallow for a repeat that must not toggle.
Step f1Down(Verdict v = Verdict::ToggleHelp) { return down(kF1, v, "F1 down", FamilyKey::Help); }
Step f1Up() { return up(kF1, Verdict::Swallow, "F1 up never reaches the edition", FamilyKey::Help); }
Step press(int b, Verdict v, const char* why, bool bars = false) { return {InputKind::ButtonDown, b, FamilyKey::None, bars, v, why}; }
Step release(int b, Verdict v, const char* why, bool bars = false) { return {InputKind::ButtonUp, b, FamilyKey::None, bars, v, why}; }

// A new gate per call, so every scenario starts with help hidden and no key or button remembered;
// the step index in the message locates the failing event.
void run(const char* scenario, const std::vector<Step>& steps) {
  InputGate g;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(g.decide(s.kind, s.code, s.family, s.inBars), s.expect) << scenario << ", step " << i << ": " << s.why;
  }
}

TEST(InputGate, KeysWhileHelpShows) {
  const Verdict D = Verdict::Deliver, S = Verdict::Swallow;
  run("plain play", {down(kLeft, D, "a key"), up(kLeft, D, "its release")});
  // Space pressed while help shows is swallowed, and so is its release even though help has closed
  // by then; only the press after that reaches the edition.
  run("a key pressed while help shows, released after it closed (garnet acts on release)",
      {f1Down(), f1Up(), down(kSpace, S, "swallowed press"), f1Down(), f1Up(), up(kSpace, S, "its release too"),
       down(kSpace, D, "the next press is the edition's"), up(kSpace, D, "and its release")});
  // A press delivered before help opened keeps its release delivered while help shows, so the
  // edition never sees a key stuck down.
  run("a key held from before help opened",
      {down(kLeft, D, "held"), f1Down(), f1Up(), up(kLeft, D, "its release still arrives"), f1Down(), f1Up(),
       down(kLeft, D, "pressed again")});
  // Repeated F1 downs with no F1 up between them are swallowed: only the first down after an up
  // toggles help.
  run("key repeat of a family key toggles once",
      {f1Down(), f1Down(S), f1Down(S), f1Up(), f1Down(Verdict::ToggleHelp)});
  // Once help closes, a repeat down of the swallowed key counts as a fresh press, so its later
  // release is delivered too.
  run("key repeat of a swallowed key, then help closes while it is held",
      {f1Down(), f1Up(), down(kQ, S, "press"), down(kQ, S, "repeat"), f1Down(), f1Up(),
       down(kQ, D, "a repeat after help is a press the edition sees"), up(kQ, D, "so it sees the release")});
  // With help showing, the other family keys still return their own verdicts and their ups are
  // swallowed.
  run("the family's other keys act while help shows",
      {f1Down(), down(kF3, Verdict::ToggleMarks, "F3", FamilyKey::Marks),
       up(kF3, S, "F3 up", FamilyKey::Marks),
       down(kF11, Verdict::ToggleFullScreen, "F11", FamilyKey::FullScreen),
       down(kHome, Verdict::Home, "Home", FamilyKey::Home), down(283, Verdict::Sound, "F2", FamilyKey::Sound)});
  run("other events always pass", {f1Down(), {InputKind::Other, 0, FamilyKey::None, false, D, "quit"}});
}

TEST(InputGate, MouseWhileHelpShowsAndInTheBars) {
  const Verdict D = Verdict::Deliver, S = Verdict::Swallow;
  run("clicks while help shows",
      {f1Down(), f1Up(), press(1, S, "click"), release(1, S, "its release"), f1Down(), f1Up(),
       press(1, D, "after help")});
  // Motion is swallowed while help shows, but the release of button 3, pressed before help opened,
  // is still delivered.
  run("a button held from before help", {press(3, D, "drag starts"), f1Down(),
                                         {InputKind::Motion, 0, FamilyKey::None, false, S, "nothing moves"},
                                         release(3, D, "the drag ends for the edition too")});
  // A press in a bar is swallowed and so is its release wherever it happens. A press in the
  // picture delivers its release even over a bar, and motion over a bar is delivered.
  run("clicks in the bars",
      {press(1, S, "in a bar", true), release(1, S, "its release, wherever", false),
       press(1, D, "in the picture"), release(1, D, "released over a bar", true),
       press(4, S, "wheel in a bar", true), release(4, S, "wheel release", true),
       {InputKind::Motion, 0, FamilyKey::None, true, D, "motion over a bar (clamped)"}});
}

// decide is called here with only kind and code, so the family key and bar flag take their
// defaults. Help set from outside swallows keys and is closed by F1 like any other.
TEST(InputGate, HelpCanBeSetFromOutside) {
  InputGate g;
  g.setHelpShown(true);
  EXPECT_TRUE(g.helpShown());
  EXPECT_EQ(g.decide(InputKind::KeyDown, kSpace), Verdict::Swallow);
  EXPECT_EQ(g.decide(InputKind::KeyDown, kF1, FamilyKey::Help), Verdict::ToggleHelp);
  EXPECT_FALSE(g.helpShown());
}

}  // namespace
}  // namespace comforts
