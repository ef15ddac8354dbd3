#pragma once
// Sound: one-shot clips with a volume, and a music source that can be
// muted. The backend is the SDL mixer in the window and a recorder in tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat {

struct PlayedSound {
  std::string clip;
  float volume = 1;
  float time = 0;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(const std::string& clip, float volume) = 0;
  virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
  virtual void SetMusicMuted(bool muted) = 0;
  virtual void StopMusic() = 0;
};

// Records what played (the default backend, headless and in tests).
class RecordingAudio : public AudioBackend {
 public:
  void PlayOneShot(const std::string& clip, float volume) override;
  void PlayMusic(const std::string& clip, float volume, bool loop) override;
  void SetMusicMuted(bool muted) override { musicMuted = muted; }
  void StopMusic() override { music.clear(); }
  std::vector<PlayedSound> played;
  std::vector<PlayedSound> musicPlayed;  // every start of a music clip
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
