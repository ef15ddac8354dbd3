// Missions on the headless engine, and the platform achievements reported at
// a boss spawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "progression/ach_checker.h"
#include "progression/acvivments.h"
#include "progression/quests.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"
#include "temp_folder.h"
#include "text/language.h"

namespace {

constexpr float kDt = 1.f / 60.f;

// These are statics, which outlive a scene, so values left by one test would reach the next. Both
// fixtures call this. The expected sums below rest on its values: 10 gems, a reward of 5 for each
// mission and the first row of requirements.
void ResetCounters() {
  BossController::stagecount = BossController::maxstage = 0;
  BossController::deathnum = 1;
  spawnenemy::talachiev = spawnenemy::achivelvl = spawnenemy::nummobslevel = 0;
  spawnenemy::prestigecount = spawnenemy::artachiev = 0;
  MobController::useskillcount = 0;
  spawnboss::equipCount = 0;
  spawnboss::gems = 10;
  Quests::questcount = 0;
  Acvivments::requir = Acvivments::kFirstRequirement;
  Acvivments::reward.fill(5);
  Acvivments::lvl = {};
}

class MissionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    // An empty save makes the launch start a new game. Tests that need stored progress write it
    // between this point and Launch.
    GameGPS::ReplaceData(DataState{});
    ResetCounters();
    SettingOpen::language = "en";
    // The scene is only registered here. Loading waits for Launch, which leaves room for a test to
    // set counters and saved values first.
    engine.RegisterScene("SampleScene", [](plat::Scene& s) { BuildMissions(s); });
  }
  void TearDown() override { engine.Reset(); }

  void Launch() {
    engine.LoadScene("SampleScene");
    a = engine.FindObjectOfType<Acvivments>();
    ASSERT_NE(a, nullptr);
    // One frame lets the captions, buttons and the claim mark settle before a test reads them.
    engine.Frame(kDt);
  }
  bool Enabled(int m) const { return a->buttons[m]->interactable; }

  plat::Engine& engine = plat::Engine::Get();
  Acvivments* a = nullptr;
};

TEST_F(MissionsTest, FreshGameStoresTheFirstRequirements) {
  Launch();
  // Ordered by mission index. The captions checked further down print the same numbers: 50 for
  // mission 0, 2 for mission 4 and 1 for mission 6.
  const std::vector<std::string> want = {"50", "1", "10", "30", "2", "1", "1", "1", "75", "2"};
  for (int i = 0; i < Acvivments::kMissions; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(GameGPS::GetString("lvl" + n), "0");
    EXPECT_EQ(GameGPS::GetString("reward" + n), "5");
    EXPECT_EQ(GameGPS::GetString("requir" + n), want[i]);
    EXPECT_FALSE(Enabled(i));
  }
  EXPECT_FALSE(a->ExPoint->activeSelf());
  EXPECT_FALSE(a->Panel->activeSelf());
  EXPECT_EQ(a->achivtext[0]->text(), "Kill Boss 50");
  EXPECT_EQ(a->achivtext[6]->text(), "Rebirh1time");
  EXPECT_EQ(a->achivtext[4]->text(), "Summon Party2");
  EXPECT_EQ(a->progresstext[0]->text(), "0/50");
  EXPECT_EQ(a->collecttext[0]->text(), "Collect");
  EXPECT_EQ(a->buttontext[3]->text(), "5");
  EXPECT_EQ(a->title->text(), "Mission");
}

TEST_F(MissionsTest, StoredProgressComesBack) {
  // All three values differ from a new game's 0, 5 and 50, so finding them after the launch proves
  // they were loaded and not overwritten by the defaults.
  GameGPS::SetInt("lvl0", 3);
  GameGPS::SetInt("reward0", 8);
  GameGPS::SetDouble("requir0", 400);
  Launch();
  EXPECT_EQ(Acvivments::lvl[0], 3);
  EXPECT_EQ(Acvivments::reward[0], 8);
  EXPECT_EQ(Acvivments::requir[0], 400);
  EXPECT_EQ(GameGPS::GetString("requir0"), "400");
  EXPECT_EQ(a->achivtext[0]->text(), "Kill Boss 400");
}

// Each mission's requirements over three claims, and the gems paid.
struct Rule {
  int mission;
  // Entry k is the requirement after k claims, so the list is one longer than the number of claims
  // made.
  std::vector<double> requirements;
};

class MissionRuleTest : public MissionsTest, public ::testing::WithParamInterface<Rule> {};

TEST_P(MissionRuleTest, ClaimsMoveTheRequirementAndRaiseTheReward) {
  const Rule& r = GetParam();
  Launch();
  ASSERT_TRUE(engine.Click("MissionsOpenButton"));
  int gems = spawnboss::gems;
  // Four entries give three claims; the last entry is compared after the loop, once the third
  // claim has moved the requirement there.
  for (size_t k = 0; k + 1 < r.requirements.size(); ++k) {
    EXPECT_EQ(Acvivments::requir[r.mission], r.requirements[k]);
    // Maps a mission to the counter it watches. A rule for any other mission ends in FAIL, so a
    // new rule needs its own case here.
    auto setCounter = [&](int v) {
      switch (r.mission) {
        case 0: BossController::stagecount = v; break;
        case 1: spawnenemy::talachiev = v; break;
        case 6: spawnenemy::prestigecount = v; break;
        case 8: BossController::maxstage = v; break;
        case 9: Quests::questcount = v; break;
        default: FAIL();
      }
    };
    // One short of the requirement: nothing to claim.
    setCounter(static_cast<int>(r.requirements[k]) - 1);
    // The button follows the counter only when a frame runs, so each change of the counter is
    // followed by one.
    engine.Frame(kDt);
    EXPECT_FALSE(Enabled(r.mission));
    setCounter(static_cast<int>(r.requirements[k]));
    engine.Frame(kDt);
    ASSERT_TRUE(Enabled(r.mission));
    EXPECT_TRUE(a->ExPoint->activeSelf());
    ASSERT_TRUE(engine.Click("MissionCollect" + std::to_string(r.mission)));
    a->GetReward(r.mission);  // a second click of the same frame
    // The reward starts at 5 and grows by one per claim: 5 + 6 + 7 takes the gems from 10 to 28.
    // Had the repeated call above paid too, the sum would be higher.
    gems += 5 + static_cast<int>(k);
    EXPECT_EQ(spawnboss::gems, gems);
    EXPECT_FALSE(a->ExPoint->activeSelf());
    EXPECT_EQ(Acvivments::lvl[r.mission], static_cast<int>(k) + 1);
  }
  EXPECT_EQ(Acvivments::requir[r.mission], r.requirements.back());
}

// Mission 0 doubles its requirement, mission 1 adds 3, missions 6 and 9 multiply by 5, and mission
// 8 adds 175.
INSTANTIATE_TEST_SUITE_P(Missions, MissionRuleTest,
                         ::testing::Values(Rule{0, {50, 100, 200, 400}}, Rule{1, {1, 4, 7, 10}},
                                           Rule{6, {1, 5, 25, 125}}, Rule{8, {75, 250, 425, 600}},
                                           Rule{9, {2, 10, 50, 250}}));

TEST_F(MissionsTest, ExPointComesBackWhileAnyMissionIsClaimable) {
  BossController::stagecount = 1000;  // enough for three claims of mission 0
  Launch();
  ASSERT_TRUE(a->ExPoint->activeSelf());
  a->GetReward(0);
  // The claim hides the mark at once, although the next requirement of 100 is also met by 1000.
  // The following frame looks at the missions again and brings it back.
  EXPECT_FALSE(a->ExPoint->activeSelf());
  engine.Frame(kDt);
  EXPECT_TRUE(a->ExPoint->activeSelf());
}

TEST_F(MissionsTest, FiveHundredClaimsEndTheMission) {
  Acvivments::requir[1] = 0;
  // One claim short of the end. With a requirement of 0 and a huge counter the claim goes through,
  // and the button going dark afterwards comes from the level, not from a lack of progress.
  GameGPS::SetInt("lvl1", 499);
  GameGPS::SetDouble("requir1", 0);
  spawnenemy::talachiev = 1 << 30;
  Launch();
  ASSERT_TRUE(Enabled(1));
  a->GetReward(1);
  engine.Frame(kDt);
  EXPECT_EQ(Acvivments::lvl[1], 500);
  EXPECT_FALSE(Enabled(1));
  const int gems = spawnboss::gems;
  // Called directly, past the disabled button: the method itself must refuse to pay once the level
  // is 500.
  a->GetReward(1);
  EXPECT_EQ(spawnboss::gems, gems);
}

TEST_F(MissionsTest, OutOfRangeClaimsAreIgnored) {
  Launch();
  plat::LogCapture log;
  // Valid missions are 0 to 9, so these are the nearest indices outside the range on both sides.
  // The gems must stay at the starting 10.
  a->GetReward(-1);
  a->GetReward(10);
  EXPECT_EQ(spawnboss::gems, 10);
  EXPECT_EQ(log.Count("Acvivments: no mission 10"), 1);
}

TEST_F(MissionsTest, CaptionsFollowTheLanguage) {
  Launch();
  struct Row {
    const char* code;
    std::string title, kill, rebirth, collect;
  };
  for (const Row& r : {Row{"ru", "Достижения", "боссчерч 50", "Возрождение1", "Собирать"},
                       Row{"kr", "업적", "보스처치 50마리", "환생1번", "Collect"},
                       Row{"jp", "業績.", "ボスチャーチ 50", "生き返ること.1", "Collect"},
                       Row{"tw", "功", "博斯彻奇 50", "复生1次", "Collect"},
                       Row{"sp", "logro", "eliminación del jefe 50", "resurrección1logro", "Collect"},
                       Row{"ge", "die Leistung", "Die Bosch-Kirche 50", "Reinkarnation1", "Collect"}}) {
    SettingOpen::language = r.code;
    engine.Frame(kDt);
    EXPECT_EQ(a->title->text(), r.title) << r.code;
    EXPECT_EQ(a->achivtext[0]->text(), r.kill) << r.code;
    EXPECT_EQ(a->achivtext[6]->text(), r.rebirth) << r.code;
    // Of these languages only Russian has its own word for collecting; the others show the English
    // one.
    EXPECT_EQ(a->collecttext[9]->text(), r.collect) << r.code;
    for (int i = 0; i < Acvivments::kMissions; ++i) EXPECT_FALSE(a->achivtext[i]->text().empty()) << r.code << i;
  }
  // The loop ended on the "ge" row, so the second title must show that row's text.
  EXPECT_EQ(a->title2->text(), "die Leistung");
}

TEST_F(MissionsTest, RequirementAtInfinityPrintsInfinity) {
  // The infinity sign is a valid stored number. It loads as an infinite requirement, which no
  // counter reaches, and prints as the same sign.
  GameGPS::SetString("requir0", "\u221e");
  Launch();
  EXPECT_EQ(a->achivtext[0]->text(), "Kill Boss \u221e");
  EXPECT_FALSE(Enabled(0));
}

// ---------------------------------------------------------------- achievements

class AchCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    // Runs whatever an earlier test left in the queue before the data folder and the services are
    // set up for this one.
    plat::MainQueue::Drain();
    plat::Os::SetDataDir(dir_.string());
    plat::Os::SetOffline(false);
    nlohmann::json ids = nlohmann::json::array();
    // Eighteen ids in a fixed order, the tenth being the leaderboard. Each name carries its
    // position, so a log line shows which entry was used.
    for (int i = 1; i <= 18; ++i) ids.push_back(i == 10 ? "lb10" : "ach" + std::to_string(i));
    plat::Config::Set("gameServices.ids", ids);
    plat::GameServices::ResetForTest();
    ResetCounters();
  }
  void TearDown() override {
    plat::MainQueue::Drain();
    plat::GameServices::ResetForTest();
  }
  // The steps must run in this order, and the final drain lets queued sign-in work finish before
  // the test starts capturing the log.
  static void SignIn() {
    plat::GameServices::Configure(true);
    plat::GameServices::Activate();
    plat::GameServices::Authenticate([](bool) {});
    plat::MainQueue::Drain();
  }
  TempFolder tmp_{"boss-ach"};
  // Initialised from tmp_, so it must stay declared after it: members are built in declaration
  // order.
  std::filesystem::path dir_ = tmp_.path();
};

// Stage 100 unlocks ach1, three items unlock ach12, the leaderboard receives the stage and ach11
// is incremented. The whole log is compared, so an extra line or another order fails.
TEST_F(AchCheckTest, StageHundredWithThreeItemsReportsInOrder) {
  SignIn();
  BossController::deathnum = 100;
  spawnboss::equipCount = 3;
  plat::LogCapture log;
  AchChecker checker;
  checker.AchCheck();
  plat::MainQueue::Drain();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"(GPS) --> Unlock Achievement: ach1",
                                                   "(GPS) --> Unlock Achievement: ach12",
                                                   "(GPS) --> Leaderboard update success: lb10",
                                                   "(GPS) --> Increment Achievement: ach11"}));
  // The log line alone would not show that the score was kept, so the file on disk is read too.
  auto board = nlohmann::json::parse(*plat::ReadFile(plat::GameServices::Folder() + "/leaderboard.json"));
  EXPECT_EQ(board["lb10"]["best"], 100);
}

// Stages 101 and 99 and item counts 4 and 2 lie one beside the values 100 and 3 that do unlock.
// They must give nothing, so a value that is skipped over is not made up for later.
TEST_F(AchCheckTest, OnlyExactValuesUnlock) {
  SignIn();
  struct Case {
    int stage, items;
    std::vector<std::string> unlocked;
  };
  for (const Case& c : {Case{200, 12, {"ach5", "ach13"}}, Case{300, 60, {"ach6", "ach14"}},
                        Case{101, 4, {}}, Case{99, 2, {}}}) {
    BossController::deathnum = c.stage;
    spawnboss::equipCount = c.items;
    plat::LogCapture log;
    AchChecker().AchCheck();
    plat::MainQueue::Drain();
    std::vector<std::string> got;
    // The prefix is 30 characters long, so cutting there leaves just the id. Leaderboard and
    // increment lines are passed over.
    for (const std::string& l : log.Lines())
      if (l.rfind("(GPS) --> Unlock Achievement: ", 0) == 0) got.push_back(l.substr(30));
    EXPECT_EQ(got, c.unlocked) << c.stage;
  }
}

// Stage 100 would unlock an achievement after SignIn, which is left out here on purpose: the check
// must then pass without logging a failure.
TEST_F(AchCheckTest, SignedOutReportsNothingAndFailsNothing) {
  BossController::deathnum = 100;
  plat::LogCapture log;
  AchChecker().AchCheck();
  plat::MainQueue::Drain();
  for (const std::string& l : log.Lines()) EXPECT_EQ(l.find("failed"), std::string::npos) << l;
}

}  // namespace
