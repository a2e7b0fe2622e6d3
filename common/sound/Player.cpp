#include "Player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "MixBudget.h"
#include "Settings.h"
#include "WinPath.h"

namespace sound {

namespace {

constexpr int kEffectsGroup = 1;
constexpr int kPauseFadeMs = 60;
constexpr int kOffFadeMs = 30;
constexpr int kCloseFadeMs = 15;
const char* const kSettingsKey = "sound";

// The Player that is open, closed at exit() when the program leaves without
// destroying it (a key handler that calls exit): the device then fades
// instead of being cut mid-sound.
Player* gOpenPlayer = nullptr;
bool gAtExitSet = false;

void closeAtExit() {
  if (gOpenPlayer) gOpenPlayer->close();
}

// ALSA writes several lines of its own on standard error when a machine has
// no sound card; the Player says the cause in one line instead. SDL links
// ALSA, so its error hook is found in the process when ALSA is there.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
void setAlsaErrorHandler(AlsaErrorHandler handler) {
  using Setter = int (*)(AlsaErrorHandler);
  void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
  if (symbol) reinterpret_cast<Setter>(symbol)(handler);
}

// "a, b, c and 2 more"
std::string listOf(const std::vector<std::string>& items) {
  std::string s;
  for (size_t i = 0; i < items.size() && i < 3; ++i) s += (i ? ", " : "") + items[i];
  if (items.size() > 3) s += " and " + std::to_string(items.size() - 3) + " more";
  return s;
}

bool isWav(const std::string& bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

// The loudest sample of a chunk in the mixer's 16-bit format.
int chunkPeak(const Mix_Chunk* chunk) {
  const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
  const size_t n = chunk->alen / sizeof(Sint16);
  int peak = 0;
  for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak;
}

}  // namespace

Player::Player(PlayerOptions options) : options_(std::move(options)) {
  const bool saved = options_.settings ? options_.settings->getBool(kSettingsKey, true) : true;
  gate_.setOn(saved && !options_.mute);
}

Player::~Player() { close(); }

std::uint32_t Player::nowMs() const {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Player::open() {
  wanted_ = true;
  // With sound off (--mute, or F2 last time) the device is left alone until
  // sound is turned on: a silent start costs nothing.
  if (!gate_.on()) return true;
  return openDevice();
}

bool Player::openDevice() {
  if (tried_) return open_;
  tried_ = true;
  const char* prefix = options_.edition.c_str();
  const bool audioWasUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  setAlsaErrorHandler(&quietAlsa);
  bool up = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0;
  setAlsaErrorHandler(nullptr);
  if (!up) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::string how = driver && *driver ? std::string(" with SDL_AUDIODRIVER=") + driver : "";
    if (options_.diag)
      std::fprintf(options_.diag, "%s: no sound: cannot open the audio device%s (%s); the game plays silently\n",
                   prefix, how.c_str(), SDL_GetError());
    if (!audioWasUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // the cue channel is never picked for other sounds
  Mix_GroupChannels(1, kChannels - 1, kEffectsGroup);
  Mix_Volume(-1, channelVolume(volume_));
  open_ = true;
  gOpenPlayer = this;
  if (!gAtExitSet) {
    gAtExitSet = true;
    std::atexit(closeAtExit);
  }
  loadSounds();
  return open_;
}

void Player::loadSounds() {
  const char* prefix = options_.edition.c_str();
  std::error_code ec;
  if (!std::filesystem::is_directory(winpath::resolve(options_.folder), ec)) {
    if (options_.diag)
      std::fprintf(options_.diag, "%s: no sound: the folder %s/ is missing; the game plays silently\n", prefix,
                   options_.folder.c_str());
    return;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  std::vector<std::string> missing, unusable;
  for (const std::string& name : allSoundNames()) {
    const std::string file = options_.folder + "/" + name + ".wav";
    std::string bytes;
    errno = 0;
    if (!winpath::readAll(file, bytes)) {
      if (errno == 0 || errno == ENOENT)
        missing.push_back(file);
      else
        unusable.push_back(file + " (" + std::strerror(errno) + ")");
      continue;
    }
    if (!isWav(bytes)) {
      unusable.push_back(file + " (not a WAV file)");
      continue;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      unusable.push_back(file + " (" + Mix_GetError() + ")");
      continue;
    }
    if (format == AUDIO_S16SYS) Mix_VolumeChunk(chunk, chunkVolume(chunkPeak(chunk)));
    chunks_[name] = chunk;
  }
  if (!missing.empty() && options_.diag)
    std::fprintf(options_.diag, "%s: sound files missing, those sounds stay silent: %s\n", prefix,
                 listOf(missing).c_str());
  if (!unusable.empty() && options_.diag)
    std::fprintf(options_.diag, "%s: sound files that cannot be played, those sounds stay silent: %s\n", prefix,
                 listOf(unusable).c_str());
}

void Player::close() {
  if (!open_) return;
  open_ = false;
  if (gOpenPlayer == this) gOpenPlayer = nullptr;
  // After SDL_Quit the device is gone already: nothing to fade.
  if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_Playing(-1) > 0) {
    Mix_FadeOutChannel(-1, kCloseFadeMs);
    SDL_Delay(kCloseFadeMs + 10);
  }
  Mix_HaltChannel(-1);
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  chunks_.clear();
  Mix_CloseAudio();
}

void Player::startOn(int channel, Mix_Chunk* chunk) {
  // A channel taken over in the middle of a fade keeps the faded volume in
  // SDL_mixer: set it again, with the mixer locked so no buffer plays between.
  SDL_LockAudio();
  Mix_HaltChannel(channel);
  Mix_PlayChannel(channel, chunk, 0);
  Mix_Volume(channel, channelVolume(volume_));
  SDL_UnlockAudio();
}

void Player::play(Event event, int size) {
  if (event == Event::Pause) return pause();
  if (event == Event::Resume) return resume();
  if (!open_) return;
  const std::string name = gate_.start(event, size, nowMs());
  if (name.empty()) return;
  const auto it = chunks_.find(name);
  if (it == chunks_.end()) return;
  int channel = Mix_GroupAvailable(kEffectsGroup);
  if (channel < 0) channel = Mix_GroupOldest(kEffectsGroup);
  if (channel >= 0) startOn(channel, it->second);
}

void Player::fadeOut(int fadeMs) { Mix_FadeOutChannel(-1, fadeMs); }

void Player::pause(bool cue) {
  gate_.setPaused(true);
  if (!open_) return;
  fadeOut(kPauseFadeMs);  // a new cue takes the cue channel over at once
  if (!cue) return;
  const std::string name = gate_.start(Event::Pause, 1, nowMs());
  const auto it = chunks_.find(name);
  if (it != chunks_.end()) startOn(kCueChannel, it->second);
}

void Player::resume(bool cue) {
  gate_.setPaused(false);
  if (!open_ || !cue) return;
  const std::string name = gate_.start(Event::Resume, 1, nowMs());
  const auto it = chunks_.find(name);
  if (it != chunks_.end()) startOn(kCueChannel, it->second);
}

void Player::setOn(bool on) {
  gate_.setOn(on);
  if (!on && open_) fadeOut(kOffFadeMs);
  if (on && wanted_) openDevice();
  if (options_.settings) options_.settings->setBool(kSettingsKey, on);
}

bool Player::toggle() {
  setOn(!on());
  return on();
}

void Player::setVolume(double volume) {
  volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  if (open_) Mix_Volume(-1, channelVolume(volume_));
}

bool Player::has(const std::string& soundName) const { return chunks_.count(soundName) != 0; }

int Player::playing() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace sound
