/*
 * Maps each sound event to its name and to the files that voice it, all from one table kept in
 * enumeration order. eventName indexes that table by enum value, eventFromName searches it, and
 * soundName splits bursts into three sizes. allEvents and allSoundNames build their lists from the
 * table once, on first call.
 */
#include "SoundEvent.h"


namespace sound {

namespace {

struct EventInfo {
  Event event;
  const char* name;
};

// In the order of the enumeration.
const EventInfo kEvents[kEventCount] = {
    {Event::Shot, "shot"},           {Event::Rebound, "rebound"},
    {Event::Stick, "stick"},         {Event::Burst, "burst"},
    {Event::Fall, "fall"},           {Event::Ceiling, "ceiling"},
    {Event::Win, "win"},             {Event::Lose, "lose"},
    {Event::Pause, "pause"},         {Event::Resume, "resume"},
    {Event::MenuMove, "menu-move"},  {Event::MenuChoose, "menu-choose"},
    {Event::Place, "place"},         {Event::Erase, "erase"},
    {Event::SaveOk, "save-ok"},      {Event::SaveRefused, "save-refused"},
};

}  // namespace

const std::vector<Event>& allEvents() {
  static const std::vector<Event> events = [] {
    std::vector<Event> v;
    for (const EventInfo& e : kEvents) v.push_back(e.event);
    return v;
  }();
  return events;
}

const char* eventName(Event event) {
  // The cast works as an index only because kEvents follows the enum order; any value outside 0 to
  // kEventCount-1 gives "unknown".
  const int i = static_cast<int>(event);
  return i >= 0 && i < kEventCount ? kEvents[i].name : "unknown";
}

bool eventFromName(const std::string& name, Event* event) {
  for (const EventInfo& e : kEvents) {
    if (name == e.name) {
      // A null pointer lets a caller just test whether a name is known.
      if (event) *event = e.event;
      return true;
    }
  }
  return false;
}

std::string soundName(Event event, int size) {
  if (event != Event::Burst) return eventName(event);
  // Size 3 is small, 4 to 6 medium, 7 and up large; zero and negative sizes count as small.
  if (size <= kSmallBurstMax) return "burst-small";
  if (size <= kMediumBurstMax) return "burst-medium";
  return "burst-large";
}

const std::vector<std::string>& allSoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const EventInfo& e : kEvents) {
      if (e.event == Event::Burst) {
        // Sizes 1, 4 and 7 give one of each burst sound, so the three take burst's place and the
        // list holds 18 names.
        v.push_back(soundName(Event::Burst, 1));
        v.push_back(soundName(Event::Burst, kSmallBurstMax + 1));
        v.push_back(soundName(Event::Burst, kMediumBurstMax + 1));
      } else {
        v.push_back(e.name);
      }
    }
    return v;
  }();
  return names;
}

std::string soundFile(const std::string& name) { return "sounds/" + name + ".wav"; }

bool isJingle(const std::string& name) { return name == "win" || name == "lose"; }

}  // namespace sound
