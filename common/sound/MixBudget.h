// The format of the family's sounds and the budget of their mix.
//
// SDL_mixer adds its channels into one 16-bit stream and saturates a sum that
// leaves the 16-bit range: that is a click or a crackle. The budget below
// keeps every channel playing its loudest sample at once inside full scale,
// so the mix never saturates, however many bubbles burst together: every
// sound file peaks at most at kPeakLimit, at most kChannels sounds play at
// once, and each channel plays at kChannelVolume of SDL_mixer's 128.
#pragma once

namespace sound {

// Sound files: 16-bit signed PCM, mono, at kSampleRate. The audio device is
// opened at the same rate (stereo), so loading converts nothing but the
// channel count.
constexpr int kSampleRate = 22050;
constexpr int kFileChannels = 1;
constexpr int kOutputChannels = 2;
// 512 frames at 22050 Hz are 23 ms: a sound starts at most that long after
// it is asked for (plus what the system's sound server adds).
constexpr int kBufferFrames = 512;

constexpr int kFullScale = 32767;
// SDL_mixer's loudest channel volume (MIX_MAX_VOLUME).
constexpr int kMaxVolume = 128;

// Channel 0 is kept for the pause and resume cues, which must be heard while
// every other channel fades; channels 1 .. kChannels-1 play the rest, and a
// sound that finds them all busy takes the one that started first.
constexpr int kChannels = 6;
constexpr int kCueChannel = 0;
// The loudest sample a sound file may hold (95 % of full scale, either sign).
constexpr int kPeakLimit = 31128;
// Each channel's volume at the full master volume.
constexpr int kChannelVolume = 22;

// How SDL_mixer scales one sample: sample * volume / 128, truncated.
constexpr long scaled(long sample, int volume) { return sample * volume / kMaxVolume; }

// The largest magnitude the mix can reach: every channel at its loudest sample.
constexpr long worstCaseMix(int channels, int peak, int volume) {
  return channels * scaled(peak, volume);
}

static_assert(worstCaseMix(kChannels, kPeakLimit, kChannelVolume) <= kFullScale,
              "the loudest mix must stay within 16 bits");

// The channel volume for a master volume between 0 and 1 (clamped): never
// above kChannelVolume, so the budget holds at every master volume.
constexpr int channelVolume(double master) {
  if (!(master > 0)) return 0;
  if (master >= 1) return kChannelVolume;
  const int v = static_cast<int>(master * kChannelVolume + 0.5);
  return v > kChannelVolume ? kChannelVolume : v;
}

// A sound file that peaks above kPeakLimit (one a player put in the folder)
// plays at this chunk volume, which brings its loudest sample down to the
// limit, so the budget holds whatever the files hold.
constexpr int chunkVolume(int peak) {
  if (peak <= kPeakLimit) return kMaxVolume;
  return static_cast<int>(static_cast<long>(kMaxVolume) * kPeakLimit / peak);
}

}  // namespace sound
