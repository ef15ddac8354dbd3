// The autosave pass (memory only, spread over frames) and the full save
// (every minute, on pause, focus loss and quit), and a save that a relaunch
// continues from.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/health_energy_bar.h"
#include "party_fixture.h"
#include "progression/passive_bonus.h"
#include "stones/artifacts.h"

namespace partytest {
namespace {

using json = nlohmann::json;


bool SavedNow() { return plat::Prefs::Has("profile"); }
void ForgetSave() { plat::Prefs::Delete("profile"); }

using Autosave = PartyTest;

TEST_F(Autosave, OnePassWritesItsKeysStepByStepAcrossFrames) {
  LaunchParty();
  // The frame after the pass's start frame at whose end each key is first written.
  const std::vector<std::pair<std::string, int>> firstWrite = {
      {"activemobNecromancer (GameObject)", 0}, {"needcoinsNecromancer (GameObject)", 0},
      {"spawncoinsNecromancer (GameObject)", 0}, {"powermobNecromancer (GameObject)", 0},
      {"multilvlNecromancer (GameObject)", 1},   {"activemobMob1 (GameObject)", 1},
      {"lvlmobMob1 (GameObject)", 2},            {"thiscurlvlMob1 (GameObject)", 3},
      {"activemobMob18 (GameObject)", 35},       {"curpowerMob18 (GameObject)", 36},
      {"dropfactorMob18 (GameObject)", 37},      {"nextlvl", 39},
      {"oversum", 39},                           {"multdps", 40},
      {"talneedstage", 41},                      {"relics", 42},
      {"curenergy", 44},                         {"TimerBoss", 44},
      {"coins", 45},                             {"onchance", 46},
      {"achivpoint", 46},                        {"talachiev", 47},
  };
  const std::string first = firstWrite.front().first;
  int frames = 0;
  while (!GameGPS::HasKey(first) && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(frames, 120);  // the first pass starts 2 s in
  for (int offset = 0; offset <= 47; ++offset) {
    for (const auto& [key, at] : firstWrite)
      EXPECT_EQ(GameGPS::HasKey(key), at <= offset) << key << " after frame +" << offset;
    Frames(1);
  }
  EXPECT_EQ(engine.RoutineCount(), 0u);  // the pass has ended
}

TEST_F(Autosave, PassWritesTheLiveValuesWithTheirTypes) {
  LaunchParty();
  spawnboss::coins = 1234.5;
  spawnboss::gems = 321;
  Artifacts::relics = 20000000;  // an integer text, also past 7 digits
  spawnenemy::nummobs = 3;
  MobController::lvlmob[4] = 17;
  spawnenemy::activemob[4] = true;
  HealthEnergyBar::_currentEnergy = 55.5f;
  Frames(120 + 48);
  EXPECT_EQ(GameGPS::GetString("relics"), "20000000");
  EXPECT_EQ(GameGPS::GetInt("relics"), 20000000);
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("coins"), 1234.5);
  EXPECT_EQ(GameGPS::GetInt("gems"), 321);
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("nummobs"), 3);
  EXPECT_EQ(GameGPS::GetInt("lvlmobMob4 (GameObject)"), 17);
  EXPECT_EQ(GameGPS::GetString("activemobMob4 (GameObject)"), "1");
  EXPECT_FLOAT_EQ(GameGPS::GetFloat("curenergy"), 55.5f);
}

TEST_F(Autosave, PassWrittenAtOnceHoldsWhatAWholePassWrites) {
  LaunchParty();
  spawnboss::coins = 1234.5;
  Artifacts::relics = 77;
  MobController::lvlmob[4] = 17;
  spawnenemy::prestigecount = 3;
  ASSERT_FALSE(GameGPS::HasKey("dropfactorMob18 (GameObject)"));
  se->WritePassNow();
  // No frame ran: every key of the pass is there at once.
  EXPECT_DOUBLE_EQ(GameGPS::GetDouble("coins"), 1234.5);
  EXPECT_EQ(GameGPS::GetInt("relics"), 77);
  EXPECT_EQ(GameGPS::GetInt("lvlmobMob4 (GameObject)"), 17);
  EXPECT_EQ(GameGPS::GetInt("prestigecount"), 3);
  EXPECT_TRUE(GameGPS::HasKey("dropfactorMob18 (GameObject)"));
  const std::string atOnce = GameGPS::StateJson(GameGPS::data);
  se->WritePassNow();
  EXPECT_EQ(GameGPS::StateJson(GameGPS::data), atOnce) << "a second write changes nothing";
}

TEST_F(Autosave, PassesOverlapOnlyBelowTwentyFramesPerSecond) {
  struct Rate {
    float dt;
    size_t inFlight;
  };
  for (Rate r : {Rate{1.f / 60.f, 1}, Rate{1.f / 15.f, 2}}) {
    SCOPED_TRACE(r.dt);
    engine.Reset();
    LaunchParty();
    size_t most = 0;
    for (float t = 0; t < 12; t += r.dt) {
      Frames(1, r.dt);
      most = std::max(most, engine.RoutineCount());
    }
    EXPECT_EQ(most, r.inFlight);
    // Overlapping passes write the same keys; what is stored is current.
    spawnboss::coins = 777;
    for (float t = 0; t < 6; t += r.dt) Frames(1, r.dt);
    EXPECT_DOUBLE_EQ(GameGPS::GetDouble("coins"), 777);
  }
}

TEST_F(Autosave, FullSaveTriggers) {
  LaunchParty();
  struct Trigger {
    const char* name;
    std::function<void()> act;
    bool saves;
  };
  const std::vector<Trigger> triggers = {
      {"paused", [this] { engine.NotifyPause(true); }, true},
      {"resumed", [this] { engine.NotifyPause(false); }, false},
      {"focus lost", [this] { engine.NotifyFocus(false); }, true},
      {"focus gained", [this] { engine.NotifyFocus(true); }, false},
      {"quitting", [this] { engine.NotifyQuit(); }, true},
  };
  Frames(1);
  for (const auto& t : triggers) {
    ForgetSave();
    t.act();
    EXPECT_EQ(SavedNow(), t.saves) << t.name;
  }
  // A move to the background reports a pause and a focus loss: two saves.
  ForgetSave();
  engine.NotifyPause(true);
  EXPECT_TRUE(SavedNow());
  ForgetSave();
  engine.NotifyFocus(false);
  EXPECT_TRUE(SavedNow());
}

TEST_F(Autosave, FullSaveEveryMinute) {
  LaunchParty();
  ForgetSave();
  Frames(60 * 60 - 1);
  EXPECT_FALSE(SavedNow());
  Frames(1);
  EXPECT_TRUE(SavedNow());
  ForgetSave();
  Frames(60 * 60 - 1);
  EXPECT_FALSE(SavedNow());
  Frames(1);
  EXPECT_TRUE(SavedNow());
}

TEST_F(Autosave, FullSaveKeepsGoldAsTheLastPassWroteIt) {
  LaunchParty();
  spawnboss::coins = 500;
  Frames(180);  // one pass, complete
  spawnboss::coins = 900;
  engine.NotifyQuit();
  auto saved = SavedStore();
  EXPECT_EQ(saved["coins"], "500");
}

TEST_F(Autosave, FullSaveKeepsTheLeaderPowerWithItsDoubleDamageRecord) {
  LaunchGame();
  Frames(180);  // a pass has written the leader's slot
  battle.leader->PlusDpsNecr();
  ASSERT_TRUE(MobController::isactivedps);
  spawnboss::coins += 1000;
  se->UpgradeNecr(true);  // a level bought during the buff stays after it
  engine.NotifyFocus(false);
  auto saved = SavedStore();
  double power = std::stod(saved["powermobNecromancer (GameObject)"]);
  double remembered = std::stod(saved["curpowernecr"]);
  EXPECT_DOUBLE_EQ(power, MobController::powermob[0]);
  EXPECT_EQ(saved["isactivedps"], "1");
  EXPECT_DOUBLE_EQ(remembered, battle.leader->curpowernecr);
  EXPECT_GT(power - remembered, 0);  // the buff's end leaves the undoubled power
}

// Values a relaunch must restore, from the live game and the store at quit.
json Snapshot() {
  json j;
  for (int i = 0; i < kPartySlots; ++i) {
    j["activemob"].push_back(spawnenemy::activemob[i]);
    j["lvlmob"].push_back(MobController::lvlmob[i]);
    j["powermob"].push_back(MobController::powermob[i]);
    j["pluspower"].push_back(MobController::pluspower[i]);
    j["curpower"].push_back(MobController::curpower[i]);
    j["needcoins"].push_back(spawnenemy::needcoins[i]);
    j["spawncoins"].push_back(spawnenemy::spawncoins[i]);
    j["startneedcoins"].push_back(spawnenemy::startneedcoins[i]);
    j["multilvl"].push_back(spawnenemy::multilvl[i]);
    j["thislvl"].push_back(MultiDPS::thislvl[i]);
  }
  j["nummobs"] = spawnenemy::nummobs;
  j["nummobslevel"] = spawnenemy::nummobslevel;
  j["achivelvl"] = spawnenemy::achivelvl;
  j["curlvl"] = PassiveBonus::curlvl;
  j["gems"] = spawnboss::gems;
  j["relics"] = Artifacts::relics;
  j["maxenergy"] = HealthEnergyBar::maxEnergy;
  // What the last pass and the per-frame writers left in the store.
  j["coins"] = GameGPS::GetDouble("coins");
  j["curenergy"] = GameGPS::GetFloat("curenergy");
  j["TimerBoss"] = GameGPS::GetFloat("TimerBoss");
  j["curhealth"] = GameGPS::GetDouble("curhealth");
  j["deathnum"] = GameGPS::GetInt("deathnum");
  j["useskillcount"] = GameGPS::GetInt("useskillcount");
  return j;
}

TEST_F(Autosave, SaveAndRelaunchContinueTheSameGame) {
  const std::string expectedFile = dataDir + "/expected.json";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first session, in its own process so the relaunch starts from
    // class defaults as a new process would.
    LaunchGame();
    spawnboss::coins = 1e10;
    Frames(5);
    for (int m = 1; m <= 6; ++m) se->SpawnMob(m);
    for (int k = 0; k < 12; ++k) se->SpawnMob(3);
    for (int k = 0; k < 5; ++k) se->UpgradeNecr(true);
    se->X10Upgrade(3);
    spawnboss::gems = 123;
    Artifacts::relics = 20000000;
    // Bosses fall and passes run; at 40 s the pass begun at 38.8 s has ended
    // and the next begins at 41.1 s.
    Frames(60 * 40);
    json expected = Snapshot();
    spawnboss::coins += 1000;  // after the pass: not in the save
    engine.NotifyQuit();
    bool ok = expected["deathnum"].get<int>() > 1 && expected["coins"].get<double>() != spawnboss::coins;
    std::ofstream(expectedFile) << expected.dump();
    std::_Exit(ok ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the first session did not reach stage 2 or lost no gold";
  json expected = json::parse(std::ifstream(expectedFile));

  // The relaunch: the preferences file as the loading scene reads it.
  plat::Prefs::Open(dataDir);
  GameGPS::LoadLocal();
  ASSERT_TRUE(GameGPS::HasKey("coins"));
  LaunchGame();
  json now = Snapshot();
  for (const char* key : {"activemob", "lvlmob", "multilvl", "thislvl", "nummobs", "nummobslevel", "achivelvl",
                          "curlvl", "gems", "relics", "maxenergy"})
    EXPECT_EQ(now[key], expected[key]) << key;
  EXPECT_EQ(MobController::useskillcount, expected["useskillcount"].get<int>());
  // Doubles are stored with 15 significant digits.
  for (const char* key : {"powermob", "pluspower", "curpower", "needcoins", "spawncoins", "startneedcoins"})
    for (int i = 0; i < kPartySlots; ++i) {
      double want = expected[key][i].get<double>();
      EXPECT_NEAR(now[key][i].get<double>(), want, std::abs(want) * 1e-14) << key << "[" << i << "]";
    }
  EXPECT_DOUBLE_EQ(spawnboss::coins, expected["coins"].get<double>());  // as of the last pass
  EXPECT_FLOAT_EQ(HealthEnergyBar::_currentEnergy, expected["curenergy"].get<float>());
  EXPECT_FLOAT_EQ(spawnboss::TimerBoss, expected["TimerBoss"].get<float>());
  EXPECT_DOUBLE_EQ(HealthEnergyBar::_currentHealth, expected["curhealth"].get<double>());
  Frames(2);  // the first boss starts and loads the stage
  EXPECT_EQ(BossController::deathnum, expected["deathnum"].get<int>());
  Frames(10);  // the summoned members return one by one
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(engine.FindAllWithTag("Mob" + std::to_string(m)).size(), 1u) << m;
}

}  // namespace
}  // namespace partytest
