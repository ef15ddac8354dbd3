#pragma once
// The synthesised background-music tracks: each repeats a sixteen-step
// melody over a bass line a number of times, so its length is known without
// a sound device (the game times its playlist by it).
#include <array>
#include <string_view>

namespace plat {

struct MusicTrack {
  std::string_view name;
  float stepSeconds;
  int repeats;
  std::array<int, 16> melody;  // semitones above A3, -1 rests
  std::array<int, 4> bass;     // one note per four steps
  float Length() const { return stepSeconds * static_cast<float>(melody.size() * static_cast<size_t>(repeats)); }
};

// clang-format off
inline constexpr std::array<MusicTrack, 3> kMusicTracks = {{
    {"music0", 0.22f, 4, {0, 3, 7, 10, 7, 3, 5, -1, 2, 5, 8, 12, 10, 7, 5, -1}, {-12, -9, -14, -10}},
    {"music1", 0.25f, 4, {7, -1, 5, 3, 5, 7, 10, -1, 12, 10, 7, 5, 3, 2, 0, -1}, {-12, -17, -14, -9}},
    {"music2", 0.20f, 6, {0, 0, 7, 7, 9, 9, 7, -1, 5, 5, 4, 4, 2, 2, 0, -1}, {-12, -7, -10, -12}},
}};
// clang-format on

// Seconds of a track, or 0 for a name that is none of them.
inline float MusicTrackLength(std::string_view name) {
  for (const MusicTrack& t : kMusicTracks)
    if (t.name == name) return t.Length();
  return 0;
}

}  // namespace plat
