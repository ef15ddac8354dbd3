/*
 * Checks the bounded record of played sounds, which keeps the latest kKept plays but counts all of
 * them, and the audio back end that records plays instead of being listened to. Clips get numbered
 * names, so the position of a surviving play reveals which call made it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/time.h"

using namespace plat;

namespace {

constexpr size_t kKept = PlayedSounds::kKept;

std::string Clip(size_t i) { return "clip" + std::to_string(i); }

TEST(PlayedSounds, KeepsTheLatestPlaysInOrderAndCountsEveryOne) {
  // Empty, one, both sides of the limit, and several times round. For 3 * kKept + 7 plays, the
  // oldest one kept is number 2 * kKept + 7.
  const size_t counts[] = {0, 1, kKept - 1, kKept, kKept + 1, 3 * kKept + 7};
  for (size_t n : counts) {
    SCOPED_TRACE(n);
    PlayedSounds s;
    for (size_t i = 0; i < n; ++i) s.Add(Clip(i), 0.5f, static_cast<float>(i), i % 2 == 1);
    const size_t kept = n < kKept ? n : kKept;
    EXPECT_EQ(s.total(), n);
    ASSERT_EQ(s.size(), kept);
    EXPECT_EQ(s.empty(), n == 0);
    if (n == 0) {
      EXPECT_TRUE(s.begin() == s.end());
      continue;
    }
    EXPECT_EQ(s.back().clip, Clip(n - 1));
    std::vector<std::string> walked;
    for (const PlayedSound& p : s) walked.push_back(p.clip);
    ASSERT_EQ(walked.size(), kept);
    for (size_t k = 0; k < kept; ++k) {
      const size_t i = n - kept + k;
      EXPECT_EQ(s[k].clip, Clip(i));
      EXPECT_EQ(walked[k], Clip(i));
      EXPECT_FLOAT_EQ(s[k].time, static_cast<float>(i));
      EXPECT_EQ(s[k].loop, i % 2 == 1);
    }
  }
}

TEST(PlayedSounds, AClearStartsAgainAndAReusedSlotTakesTheWholeNewPlay) {
  PlayedSounds s;
  const std::string longName(200, 'x');
  // Fills every slot with a long name and loop set, so anything left behind by a reused slot would
  // show in the short, unlooped play below.
  for (size_t i = 0; i < kKept; ++i) s.Add(longName, 1, 1, true);
  s.clear();
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.total(), 0u);
  s.Add("hit", 0.25f, 9, false);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].clip, "hit");
  EXPECT_FLOAT_EQ(s[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(s[0].time, 9);
  EXPECT_FALSE(s[0].loop);
}

TEST(RecordingAudio, OneShotsAndMusicAreKeptApartWithTheirVolumeAndTime) {
  RecordingAudio rec;
  // Plays are stamped from this shared clock, which is set back to 0 before the checks.
  Time::time = 12.5f;
  rec.PlayOneShot("coin", 0.6f);
  rec.PlayMusic("music1", 0.8f, true);
  rec.PlayOneShot("hit", 1);
  Time::time = 0;
  ASSERT_EQ(rec.played.size(), 2u);
  EXPECT_EQ(rec.played[0].clip, "coin");
  EXPECT_FLOAT_EQ(rec.played[0].volume, 0.6f);
  EXPECT_FLOAT_EQ(rec.played[0].time, 12.5f);
  EXPECT_EQ(rec.played[1].clip, "hit");
  ASSERT_EQ(rec.musicPlayed.size(), 1u);
  EXPECT_EQ(rec.musicPlayed[0].clip, "music1");
  EXPECT_TRUE(rec.musicPlayed[0].loop);
  EXPECT_EQ(rec.music, "music1");
  rec.StopMusic();
  EXPECT_EQ(rec.music, "");
  EXPECT_EQ(rec.musicPlayed.size(), 1u) << "a stop is not a play";
}

}  // namespace
