#include "progression/ach_checker.h"

#include "battle/spawnboss.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"

namespace {

// Game-services id numbers unlocked at an exact value of a counter.
struct Milestone {
  int value, id;
};
constexpr Milestone kStages[] = {{100, 1}, {200, 5}, {300, 6}};
constexpr Milestone kItems[] = {{3, 12}, {12, 13}, {60, 14}};
constexpr int kLeaderboard = 10;
constexpr int kSpawns = 11;

}  // namespace

// Reported at every boss spawn; the game services ignore it while signed out.
void AchChecker::AchCheck() {
  for (const Milestone& m : kStages)
    if (BossController::deathnum == m.value) GameGPS::UnlockAchievement(GameServicesId(m.id));
  for (const Milestone& m : kItems)
    if (spawnboss::equipCount == m.value) GameGPS::UnlockAchievement(GameServicesId(m.id));
  GameGPS::AddScoreToLeaderboard(GameServicesId(kLeaderboard), BossController::deathnum);
  GameGPS::IncrementAchievement(GameServicesId(kSpawns), 1);
}
