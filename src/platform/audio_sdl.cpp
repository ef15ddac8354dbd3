#include "platform/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/music_tracks.h"

namespace plat {

namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 16;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

enum class Wave { Sine, Square, Triangle, Noise };

// One voice: a pitch sweep under a short attack and an exponential decay.
struct SoundDef {
  std::string_view name;
  Wave wave;
  float startHz, endHz;
  float seconds;
  float volume;
};

constexpr std::string_view kDefaultClip = "blip";
// A music name outside the bank plays the first track.
constexpr std::string_view kMusicClip = kMusicTracks[0].name;

constexpr SoundDef kSounds[] = {
    {"hit", Wave::Square, 220, 110, 0.08f, 0.45f},
    {"hit_melee", Wave::Noise, 0, 0, 0.10f, 0.50f},
    {"hit_ranged", Wave::Sine, 880, 440, 0.09f, 0.55f},
    {"spell", Wave::Triangle, 440, 880, 0.35f, 0.60f},
    {"lightning", Wave::Noise, 0, 0, 0.40f, 0.60f},
    {"buy", Wave::Square, 660, 990, 0.12f, 0.40f},
    {"levelup", Wave::Sine, 440, 1320, 0.40f, 0.60f},
    {"coin", Wave::Square, 988, 1319, 0.15f, 0.35f},
    {"boss_die", Wave::Square, 300, 60, 0.70f, 0.50f},
    {"click", Wave::Sine, 1200, 1200, 0.03f, 0.50f},
    {kDefaultClip, Wave::Sine, 660, 660, 0.07f, 0.45f},
};

float Osc(Wave w, float phase, uint32_t& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(phase * kTwoPi);
    case Wave::Square: return phase < 0.5f ? 1.f : -1.f;
    case Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.f;
  }
  return 0;
}

std::vector<float> Synth(const SoundDef& d) {
  size_t n = static_cast<size_t>(d.seconds * kRate);
  std::vector<float> out(n);
  float phase = 0;
  uint32_t noise = 12345;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate, k = t / d.seconds;
    float hz = d.startHz + (d.endHz - d.startHz) * k;
    float env = std::min(1.f, t / 0.005f) * std::exp(-4.f * k);
    out[i] = Osc(d.wave, phase, noise) * env * d.volume;
    phase += hz / kRate;
    phase -= std::floor(phase);
  }
  return out;
}

float NoteHz(int semitones) { return 220.f * std::pow(2.f, static_cast<float>(semitones) / 12.f); }

std::vector<float> SynthMusic(const MusicTrack& track) {
  const size_t step = static_cast<size_t>(track.stepSeconds * kRate);
  const size_t steps = track.melody.size() * static_cast<size_t>(track.repeats);
  std::vector<float> out(step * steps);
  float lead = 0, bass = 0;
  uint32_t unused = 0;
  for (size_t s = 0; s < steps; ++s) {
    const int note = track.melody[s % track.melody.size()];
    float bassHz = NoteHz(track.bass[(s / 4) % track.bass.size()]);
    for (size_t i = 0; i < step; ++i) {
      float k = static_cast<float>(i) / static_cast<float>(step);
      float v = Osc(Wave::Triangle, bass, unused) * 0.18f;
      if (note >= 0) {
        float env = std::min(1.f, k * 40) * (1 - 0.7f * k);
        v += Osc(Wave::Triangle, lead, unused) * 0.25f * env;
        lead += NoteHz(note) / kRate;
        lead -= std::floor(lead);
      }
      bass += bassHz / kRate;
      bass -= std::floor(bass);
      out[s * step + i] = v;
    }
  }
  return out;
}

// A 16-bit mono WAV image of the samples, so the mixer converts it to
// whatever format the device opened with.
std::vector<uint8_t> ToWav(const std::vector<float>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> b(44 + dataBytes);
  size_t at = 0;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(t[i]);
  };
  tag("RIFF");
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  for (float s : samples) put(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s, -1.f, 1.f) * 32767.f)), 2);
  return b;
}

Mix_Chunk* LoadChunk(const std::vector<float>& samples) {
  std::vector<uint8_t> wav = ToWav(samples);
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

class SdlAudio : public AudioBackend {
 public:
  SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
      return;
    }
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
      return;
    }
    mixerOpen_ = true;
    Mix_AllocateChannels(kChannels);
    // Each sound is made when it is first played: making them all here
    // would hold back the window's first frame by a tenth of a second.
  }

  ~SdlAudio() override {
    if (mixerOpen_) {
      Mix_HaltChannel(-1);
      FreeMusic();
      for (auto& [name, c] : bank_)
        if (c) Mix_FreeChunk(c);
      Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayOneShot(const std::string& clip, float volume) override {
    Mix_Chunk* c = Find(clip, kDefaultClip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);  // all channels busy: the sound is dropped
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
  }

  void PlayMusic(const std::string& clip, float volume, bool loop) override {
    if (!mixerOpen_) return;
    // Music wants a tune, not a blip, when the name is no track.
    Mix_Music* m = Track(clip);
    if (!m) m = Track(kMusicClip);
    if (!m) return;
    musicVolume_ = volume;
    Mix_VolumeMusic(muted_ ? 0 : MixVolume(volume));
    Mix_PlayMusic(m, loop ? -1 : 0);
  }

  void SetMusicMuted(bool muted) override {
    muted_ = muted;
    if (mixerOpen_) Mix_VolumeMusic(muted ? 0 : MixVolume(musicVolume_));
  }

  void StopMusic() override {
    if (mixerOpen_) Mix_HaltMusic();
  }

 private:
  Mix_Chunk* Find(const std::string& clip, std::string_view fallback) {
    if (!mixerOpen_) return nullptr;
    if (Mix_Chunk* c = Made(clip)) return c;
    return Made(fallback);
  }
  // The bank's sound of that name, made on first use; nullptr for a name
  // outside the bank (or one the mixer could not load).
  Mix_Chunk* Made(std::string_view name) {
    auto it = bank_.find(name);
    if (it != bank_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    bool known = false;
    for (const SoundDef& d : kSounds)
      if (d.name == name) known = true, c = LoadChunk(Synth(d));
    if (!known) return nullptr;
    bank_.emplace(std::string(name), c);
    return c;
  }

  // The music track of that name, made when it starts; nullptr for a name
  // that is no track (or one the mixer could not load). A track streams
  // from its WAV image, and only the one playing is kept: loaded whole,
  // each would be converted to the device's format and held at several
  // times that size, and a window left open plays every track in time.
  Mix_Music* Track(std::string_view name) {
    if (music_ && musicName_ == name) return music_;
    for (const MusicTrack& t : kMusicTracks) {
      if (t.name != name) continue;
      FreeMusic();
      musicWav_ = ToWav(SynthMusic(t));
      SDL_RWops* rw = SDL_RWFromConstMem(musicWav_.data(), static_cast<int>(musicWav_.size()));
      music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
      if (!music_) {
        Log::Warning("audio: cannot load the music " + std::string(name) + " (" + Mix_GetError() + "); no music");
        std::vector<uint8_t>().swap(musicWav_);
        return nullptr;
      }
      musicName_ = name;
      return music_;
    }
    return nullptr;
  }
  void FreeMusic() {
    if (music_) {
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
      music_ = nullptr;
    }
    std::vector<uint8_t>().swap(musicWav_);  // the stream read from it
    musicName_.clear();
  }

  std::map<std::string, Mix_Chunk*, std::less<>> bank_;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
  std::vector<uint8_t> musicWav_;
  bool audioStarted_ = false;
  bool mixerOpen_ = false;
  bool muted_ = false;
  float musicVolume_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace plat
