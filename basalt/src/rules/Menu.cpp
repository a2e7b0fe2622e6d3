/*
 * Runs the menu as a small state machine. handle turns each key press into a move, an activation,
 * a value change or a screen change, and records a GameEvent only when something changed. Start
 * and continue are latched flags that the application polls through takeStart and takeContinue.
 * Changed values go straight into the shared Settings, where the renderer reads them.
 */
#include "Menu.h"

#include "GameSettings.h"

namespace basalt {

// The default is LIGHTING; its count stays 3 in a sub-mode, where the selection indexes the three
// components instead.
int Menu::itemCount() const {
  switch (screen_) {
    case MAIN:
      return 4;
    case SETTINGS:
      return 5;
    default:
      return 3;
  }
}

bool Menu::takeStart() {
  const bool r = start_;
  start_ = false;
  return r;
}

bool Menu::takeContinue() {
  const bool r = continue_;
  continue_ = false;
  return r;
}

GameEvents Menu::takeEvents() {
  GameEvents out;
  // Swapping hands over the recorded events and leaves events_ empty in one step.
  out.swap(events_);
  return out;
}

bool Menu::handle(const InputEvent& e) {
  if (e.type == InputEvent::QUIT) return true;
  if (e.type != InputEvent::KEY_DOWN) return false;
  switch (e.key) {
    case KEY_BACKSPACE:
      if (screen_ == SETTINGS) {
        screen_ = MAIN;
        selected_ = 0;
        // Leaving a screen puts the selection back on its first item; on MAIN, BackSpace does
        // nothing and records no event.
        events_.push_back({GameEvent::MENU_BACK});
      } else if (screen_ == LIGHTING) {
        screen_ = SETTINGS;
        selected_ = 0;
        // Leaving the lighting screen also closes any open sub-mode.
        subMode_ = NONE;
        events_.push_back({GameEvent::MENU_BACK});
      }
      break;
    case KEY_RETURN:
      if (activate()) events_.push_back({GameEvent::MENU_CHOOSE});
      break;
    case KEY_UP:
      // Wraps around: UP from item 0 goes to the last item, for example 3 on MAIN.
      selected_ = selected_ == 0 ? itemCount() - 1 : selected_ - 1;
      events_.push_back({GameEvent::MENU_MOVE});
      break;
    case KEY_DOWN:
      selected_ = selected_ == itemCount() - 1 ? 0 : selected_ + 1;
      events_.push_back({GameEvent::MENU_MOVE});
      break;
    case KEY_RIGHT:
      if (change(+1)) events_.push_back({GameEvent::MENU_CHANGE});
      break;
    case KEY_LEFT:
      if (change(-1)) events_.push_back({GameEvent::MENU_CHANGE});
      break;
    case KEY_ESCAPE:
    case KEY_Q:
      return true;
    case KEY_F4: {
      // Alt alone, whatever the lock keys say.
      const int mod = e.mod & ~MOD_LOCKS;
      return mod == MOD_LALT || mod == MOD_RALT;
    }
  }
  return false;
}

bool Menu::activate() {
  switch (screen_) {
    case MAIN:
      if (selected_ == 0) start_ = true;
      if (selected_ == 1) continue_ = true;
      if (selected_ == 2) {
        screen_ = SETTINGS;
        selected_ = 0;
        return true;
      }
      // Start and Continue report a choice; item 3 reports nothing.
      return selected_ < 2;  // "Details" does nothing
    case SETTINGS:
      if (selected_ == 1) settings_.wireframe = !settings_.wireframe;
      if (selected_ == 2) settings_.flat = !settings_.flat;
      if (selected_ == 3) settings_.textures = !settings_.textures;
      if (selected_ == 4) {
        screen_ = LIGHTING;
        selected_ = 0;
        return true;
      }
      // Toggles on items 1..3 take effect at once, and the renderer reads them from Settings.
      return selected_ != 0;  // RETURN on "Frequency" does nothing
    case LIGHTING:
      if (subMode_ != NONE) {
        // RETURN in a sub-mode closes it and puts the selection back on its item: Color is 1,
        // Position is 2.
        selected_ = subMode_ == COLOUR ? 1 : 2;
        subMode_ = NONE;
      } else if (selected_ == 0) {
        settings_.light.enabled = !settings_.light.enabled;
      } else {
        subMode_ = selected_ == 1 ? COLOUR : POSITION;
        selected_ = 0;
      }
      return true;
  }
  return false;
}

bool Menu::change(int direction) {
  if (screen_ == SETTINGS && selected_ == 0) {
    const float before = settings_.frequency;
    // The step is 0.1; at the floor the clamp cancels the step, nothing changes and no event is
    // recorded.
    settings_.changeFrequency(direction * 0.1f);
    return settings_.frequency != before;
  }
  if (screen_ == LIGHTING && subMode_ == COLOUR) {
    float& c = settings_.light.colour[selected_];
    const float before = c;
    // A component moves 0.01 per key, upward only while below 1 and downward only while not
    // negative.
    if (direction > 0 && c < 1) c += 0.01f;
    if (direction < 0 && c >= 0) c -= 0.01f;
    return c != before;
  }
  if (screen_ == LIGHTING && subMode_ == POSITION) {
    LightState& light = settings_.light;
    // Position moves one world unit per key; setPositionComponent stamps the move so that the
    // light is sent again.
    light.setPositionComponent(selected_, light.position[selected_] + static_cast<float>(direction));
    return true;
  }
  return false;
}

}  // namespace basalt
