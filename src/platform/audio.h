#pragma once
// Sound: one-shot clips with a volume, and a music source that can be
// muted. The backend is the SDL mixer in the window and a recorder in tests.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine.h"

namespace plat {

struct PlayedSound {
  std::string clip;
  float volume = 1;
  float time = 0;
  bool loop = false;
};

// The last kKept plays, oldest first, and how many there were since the
// last clear. A game left running for days plays millions of sounds; what
// is kept stays the same size (each slot's text reused), and the count
// still tells how many played.
class PlayedSounds {
 public:
  static constexpr size_t kKept = 64;

  void Add(const std::string& clip, float volume, float time, bool loop);
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // 0 is the oldest play kept.
  const PlayedSound& operator[](size_t i) const { return ring_[(first_ + i) % kKept]; }
  const PlayedSound& back() const { return (*this)[size_ - 1]; }
  uint64_t total() const { return total_; }
  void clear() {
    first_ = size_ = 0;
    total_ = 0;
  }

  class const_iterator {
   public:
    const_iterator(const PlayedSounds* s, size_t i) : s_(s), i_(i) {}
    const PlayedSound& operator*() const { return (*s_)[i_]; }
    const PlayedSound* operator->() const { return &(*s_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_ && s_ == o.s_; }

   private:
    const PlayedSounds* s_;
    size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  std::array<PlayedSound, kKept> ring_{};
  size_t first_ = 0;
  size_t size_ = 0;
  uint64_t total_ = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
  virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
  virtual void SetMusicMuted(bool muted) = 0;
  virtual void StopMusic() = 0;
};

// Records what played, the recent plays only (the default backend,
// headless and in tests).
class RecordingAudio : public AudioBackend {
 public:
  void PlayOneShot(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume, bool loop) override;
  void SetMusicMuted(bool muted) override { musicMuted = muted; }
  void StopMusic() override { music.clear(); }
  PlayedSounds played;
  PlayedSounds musicPlayed;  // starts of a music clip
  std::string music;
  bool musicMuted = false;
};

class Audio {
 public:
  static AudioBackend& Backend();
  static void SetBackend(std::unique_ptr<AudioBackend> b);
  // The recorder when it is the backend, else nullptr.
  static RecordingAudio* Recorder();
  // Seconds of a music clip (the synthesised tracks), 0 when unknown.
  static float ClipLength(const std::string& clip);
};

// An object's sound player; `clip` is a name of the sound bank.
class AudioSource : public Component {
  BOSS_COMPONENT(AudioSource)
 public:
  std::string clip;
  float volume = 1.f;
  bool loop = false;
  bool isMusic = false;
  bool playOnAwake = false;
  bool mute() const { return mute_; }
  void SetMute(bool m);
  void PlayOneShot(const std::string& c, float vol) { Audio::Backend().PlayOneShot(c, vol); }
  void Play();
  void Stop();
  void Start() override {
    if (playOnAwake) Play();
  }

 private:
  bool mute_ = false;
};

}  // namespace plat
