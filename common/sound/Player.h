// The sound of a Glintara edition: SDL_mixer playing the edition's WAV files.
//
// Every edition's shell makes one Player, opens it once at start-up and hands
// it to its game code as a Sink. The Player
// - opens the audio device (no video window needed) with a small buffer, so
//   a sound starts within about 25 ms of its event;
// - loads every sound of the family from the edition's "sounds/" folder
//   (relative to the working folder, through winpath like every other file);
// - keeps the mix within 16 bits (MixBudget.h) and starts identical sounds
//   asked for together once (Gate.h);
// - owns the on/off switch (F2), saved in the player's settings file under
//   the key "sound" ("on"/"off"), shared by the seven editions;
// - fades out what plays on pause and starts nothing new until resume, the
//   pause and resume cues excepted.
//
// Nothing here stops a game: no audio device, no sound server, a failing
// SDL_AUDIODRIVER, a sound file missing or not a WAV leave the game playing
// silently (that sound, or all), with one line on standard error per cause.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "Gate.h"
#include "Sink.h"

struct Mix_Chunk;

namespace settings {
class Settings;
}

namespace sound {

struct PlayerOptions {
  // Names the game in messages ("amber: no sound: ...").
  std::string edition;
  // Where the on/off choice is read and saved (key "sound"); null keeps it
  // in memory only. Must outlive the Player.
  settings::Settings* settings = nullptr;
  // --mute: this run starts silent, the saved choice stays as it is (F2
  // during the run turns sound on and saves that as usual).
  bool mute = false;
  // The folder of the sound files, relative to the working folder.
  std::string folder = "sounds";
  // Where the one-line diagnostics go.
  std::FILE* diag = stderr;
};

class Player : public Sink {
 public:
  explicit Player(PlayerOptions options);
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Opens the audio device and loads the sounds. False when no sound can be
  // heard this run (said once on the diagnostics stream); the Player then
  // stays a silent Sink. With sound off (--mute, or turned off last time)
  // the device is opened only when sound is turned on, so a silent start
  // costs nothing. Opening again after a success or a failure does nothing.
  // Works before or after SDL_Init, with or without a window.
  bool open();
  // Fades out what plays (a few milliseconds), frees the sounds and closes
  // the device. Also done by the destructor, and at exit() if the program
  // leaves without destroying the Player. Call it before SDL_Quit.
  void close();
  bool isOpen() const { return open_; }

  void play(Event event, int size = 1) override;
  void pause(bool cue = true) override;
  void resume(bool cue = true) override;
  bool paused() const { return gate_.paused(); }

  // Sound on or off. setOn and toggle save the choice in the settings file
  // (a file that cannot be written is said once there; the choice holds
  // for the run). Turning sound on opens the device if open() put it off.
  bool on() const { return gate_.on(); }
  void setOn(bool on);
  // F2: switches sound and returns the new state.
  bool toggle();

  // Master volume, 0 to 1 (not saved). The mix budget holds at every value.
  void setVolume(double volume);
  double volume() const { return volume_; }

  // Whether a sound was loaded ("burst-large", ...), and how many channels
  // are sounding now (for tests and tools).
  bool has(const std::string& soundName) const;
  int playing() const;

 private:
  bool openDevice();
  void loadSounds();
  void startOn(int channel, Mix_Chunk* chunk);
  void fadeOut(int fadeMs);
  std::uint32_t nowMs() const;

  PlayerOptions options_;
  Gate gate_;
  double volume_ = 1.0;
  bool open_ = false;
  bool tried_ = false;   // the device was tried (once a run)
  bool wanted_ = false;  // open() was called
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace sound
