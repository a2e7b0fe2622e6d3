// The sound events of the Glintara family and the files that voice them.
//
// Every edition ships the same set of sounds under the same names in its
// "sounds/" folder (each edition in its own voice), so one event sounds alike
// across the seven games. The rules here hold no SDL: the editions' rule
// tests use them without audio.
#pragma once

#include <string>
#include <vector>

namespace sound {

enum class Event {
  Shot,         // the shot leaves the launcher
  Rebound,      // the shot rebounds from a side wall
  Stick,        // the shot sticks to the board
  Burst,        // a group bursts (the size picks a small, medium or large sound)
  Fall,         // bubbles left hanging fall away
  Ceiling,      // the ceiling comes down
  Win,          // the level is won
  Lose,         // the game is lost
  Pause,        // the game pauses
  Resume,       // the game goes on
  MenuMove,     // the selection moves in a menu or an options screen
  MenuChoose,   // an entry is chosen
  Place,        // an editor places a bubble
  Erase,        // an editor erases one
  SaveOk,       // a save worked
  SaveRefused,  // a save was refused (an invalid level, a file that cannot be written)
};

constexpr int kEventCount = 16;

// Every event, in declaration order.
const std::vector<Event>& allEvents();

// "shot", "rebound", ..., "save-refused": the name used in logs and by
// tools that play an event by name.
const char* eventName(Event event);
// The event of a name given by eventName; false for an unknown name.
bool eventFromName(const std::string& name, Event* event);

// Burst groups of up to kSmallBurstMax bubbles sound small, up to
// kMediumBurstMax medium, larger ones large (longer and fuller). The same for
// every edition, whatever group size its rules burst at.
constexpr int kSmallBurstMax = 3;
constexpr int kMediumBurstMax = 6;

// The sound that voices `event`; `size` counts the bubbles of a burst and is
// ignored for the other events. "burst-small", "burst-medium", "burst-large"
// for bursts, else the event's name.
std::string soundName(Event event, int size = 1);

// Every sound an edition ships (the names soundName can give), in a fixed order.
const std::vector<std::string>& allSoundNames();

// The file that holds a sound, relative to the edition's working folder:
// "sounds/NAME.wav".
std::string soundFile(const std::string& name);

// The sounds that are jingles (the win and the loss, under three seconds);
// every other sound is an effect (under one second).
bool isJingle(const std::string& name);
constexpr double kEffectMaxSeconds = 1.0;
constexpr double kJingleMaxSeconds = 3.0;


}  // namespace sound
