/*
 * Routes sound sources to one process-wide backend, which records plays until another is
 * installed. Music goes through the backend's music calls, other clips through one-shots.
 */
#include "platform/audio.h"

#include "platform/music_tracks.h"
#include "platform/time.h"

namespace plat {
namespace {
std::unique_ptr<AudioBackend>& BackendSlot() {
  static std::unique_ptr<AudioBackend> b = std::make_unique<RecordingAudio>();
  return b;
}
}  // namespace

void PlayedSounds::Add(const std::string& clip, float volume, float time, bool loop) {
  // While the ring fills, this is the next free slot. Once 64 are kept it equals first_, so the
  // oldest play is overwritten and first_ moves on.
  size_t slot = (first_ + size_) % kKept;
  if (size_ < kKept)
    ++size_;
  else
    first_ = (first_ + 1) % kKept;
  PlayedSound& p = ring_[slot];
  p.clip.assign(clip);
  p.volume = volume;
  p.time = time;
  p.loop = loop;
  ++total_;
}

void RecordingAudio::PlayOneShot(const std::string& clip, float volume) { played.Add(clip, volume, Time::time, false); }

void RecordingAudio::PlayMusic(const std::string& clip, float volume, bool loop) {
  music = clip;
  musicPlayed.Add(clip, volume, Time::time, loop);
}

AudioBackend& Audio::Backend() { return *BackendSlot(); }
void Audio::SetBackend(std::unique_ptr<AudioBackend> b) {
  // A null backend is ignored, so Backend() can dereference the slot.
  if (b) BackendSlot() = std::move(b);
}
float Audio::ClipLength(const std::string& clip) { return MusicTrackLength(clip); }

RecordingAudio* Audio::Recorder() { return dynamic_cast<RecordingAudio*>(BackendSlot().get()); }

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (isMusic) Audio::Backend().SetMusicMuted(m);
}

void AudioSource::Play() {
  if (isMusic) {
    Audio::Backend().PlayMusic(clip, volume, loop);
    // Muted music still starts, so unmuting later can make it heard; a muted one-shot is skipped.
    Audio::Backend().SetMusicMuted(mute_);
  } else if (!mute_) {
    Audio::Backend().PlayOneShot(clip, volume);
  }
}

void AudioSource::Stop() {
  if (isMusic) Audio::Backend().StopMusic();
}

}  // namespace plat
