/*
 * Drives GameGPS through start-up, cloud saves, achievements and the leaderboard, with an account
 * that GameServices keeps as files under its folder. Start calls Initialize and then drains the
 * main queue, because the answers to sign-in, cloud access and reports arrive as queued callbacks;
 * a test has to drain before it checks their results. PutLocal and PutCloud seed the two copies of
 * the save before Start, and the completion text then tells how start-up ended. GameGPS and
 * GameServices hold static state, so SetUp and TearDown reset it, and tests that loop over cases
 * call this pair by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/cipher.h"
#include "platform/engine.h"
#include "platform/game_services.h"
#include "platform/main_queue.h"
#include "platform/nrbf.h"
#include "save/aes.h"
#include "save/cloud_record.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::GameServices;
using Bytes = std::vector<uint8_t>;

// Start-up hands one of these to its completion, and the tests compare them byte for byte: no
// network, sign-in failed, save not readable, save not convertible, started. The conversion text
// is only a prefix; a reason follows it.
constexpr const char* kOffline = "Запуск без подключения к сети.";
constexpr const char* kSignInFailed = "Ошибка авторизации / запуск без него.";
constexpr const char* kReadFailed = "Ошибка чтения файла сохранения!";
constexpr const char* kConvertFailed = "Ошибка конвертации файла сохренения: ";
constexpr const char* kStarted = "Успешный запуск!";

class ServicesTest : public savetest::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    plat::MainQueue::Drain();
    plat::Os::SetDataDir(dir_.string());
    plat::Os::SetOffline(false);
    nlohmann::json ids = nlohmann::json::array();
    // Ids are looked up by position, counted from 1: the tenth is the leaderboard, the other 17
    // are achievements.
    for (int i = 1; i <= 18; ++i) ids.push_back(i == 10 ? "lb10" : "ach" + std::to_string(i));
    plat::Config::Set("gameServices.ids", ids);
    plat::Config::Set("gameServices.signIn", "succeed");
    GameServices::ResetForTest();
    GameGPS::isInit = false;
    GameGPS::complete = nullptr;
    GameGPS::iAchievement = nullptr;
    GameGPS::achievements.clear();
  }
  void TearDown() override {
    // The callbacks given to Initialize capture the fixture, so the queue is run dry before the
    // fixture is destroyed; a late callback would write to members that no longer exist.
    plat::MainQueue::Drain();
    GameServices::ResetForTest();
    GameGPS::isInit = false;
    StoreTest::TearDown();
  }

  // A profile text holding `kv`, with play time `played`.
  static std::string Blob(const std::vector<std::pair<std::string, std::string>>& kv, float played) {
    // Borrows the static store to build the text, since SetString does the masking that StateJson
    // undoes, and puts the caller's content back at the end. value() throws if the encryption
    // failed.
    DataState keep = GameGPS::data;
    GameGPS::ReplaceData(DataState{});
    for (const auto& [k, v] : kv) GameGPS::SetString(k, v);
    GameGPS::data.realtimeSinceStartup = played;
    auto blob = AES::Encrypt(GameGPS::StateJson(GameGPS::data), GameGPS::Password());
    GameGPS::ReplaceData(std::move(keep));
    return blob.value();
  }

  static void PutLocal(const std::string& blob) {
    plat::Prefs::SetString("profile", blob);
    ASSERT_TRUE(plat::Prefs::Save());
  }

  // Leaves `bytes` in the account's saved game "profile", as an earlier
  // launch (or another device) would have.
  static void PutCloud(const Bytes& bytes, int64_t playedMs = 1000) {
    // Signs in, commits and resets again, so the test itself starts signed out; the committed
    // files survive the reset.
    GameServices::ResetForTest();
    GameServices::Configure(true);
    GameServices::Activate();
    GameServices::Authenticate([](bool) {});
    plat::MainQueue::Drain();
    // The callback holds bytes and playedMs by reference, which works because the queue is drained
    // before this method returns.
    GameServices::OpenWithAutomaticConflictResolution(
        "profile", plat::DataSource::ReadCacheOrNetwork, plat::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](plat::SavedGameStatus s, plat::SavedGameMetadata m) {
          ASSERT_EQ(s, plat::SavedGameStatus::Success);
          GameServices::CommitUpdate(m, {playedMs, "seed"}, bytes, [](plat::SavedGameStatus s2, auto) {
            ASSERT_EQ(s2, plat::SavedGameStatus::Success);
          });
        });
    plat::MainQueue::Drain();
    GameServices::ResetForTest();
  }

  static nlohmann::json CloudSave() {
    // A missing file gives a null value and bad JSON a discarded one, without an exception.
    auto text = plat::ReadFile(GameServices::Folder() + "/saves/profile.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }

  static std::string CloudText() {
    std::string bytes;
    // The data field is Base64 around a serialized string record. A record whose root is not a
    // string gives an empty text; without a committed save the field is missing and get throws.
    EXPECT_TRUE(plat::cipher::Base64Decode(CloudSave()["data"].get<std::string>(), bytes));
    return plat::nrbf::ReadString(Bytes(bytes.begin(), bytes.end())).value_or("");
  }

  // Initialize, then run the main queue dry; every completion is collected.
  void Start(bool cloud = true) {
    GameGPS::Initialize(
        cloud,
        [this](std::string text) {
          EXPECT_TRUE(GameGPS::isInit) << "completion before the store counts as started";
          completions_.push_back(std::move(text));
        },
        [this](std::vector<plat::Achievement> list) { achievementCalls_.push_back(std::move(list)); });
    // Counted before draining, to tell a completion made inside Initialize from one that came
    // through the queue.
    completionsInsideInitialize_ = completions_.size();
    plat::MainQueue::Drain();
  }

  std::vector<std::string> completions_;
  size_t completionsInsideInitialize_ = 0;
  std::vector<std::vector<plat::Achievement>> achievementCalls_;
};

TEST_F(ServicesTest, OfflineLaunchReportsAtOnceAndNeverSignsIn) {
  PutLocal(Blob({{"coins", "5"}}, 10));
  // Sign-in is still set to succeed, so its absence here comes from being offline.
  plat::Os::SetOffline(true);
  plat::LogCapture log;
  Start();
  ASSERT_EQ(completions_, std::vector<std::string>{kOffline});
  EXPECT_EQ(completionsInsideInitialize_, 1u) << "reported before Initialize returned";
  EXPECT_EQ(GameGPS::GetString("coins"), "5");
  EXPECT_FALSE(GameGPS::IsSignedIn());
  EXPECT_TRUE(achievementCalls_.empty());

  // Without sign-in these calls are dropped: no log line, and not even the account folder is
  // created.
  GameGPS::UnlockAchievement("ach1");
  GameGPS::IncrementAchievement("ach4", 1);
  GameGPS::AddScoreToLeaderboard("lb10", 3);
  plat::MainQueue::Drain();
  EXPECT_FALSE(log.Contains("(GPS)"));
  EXPECT_FALSE(fs::exists(GameServices::Folder()));
}

TEST_F(ServicesTest, FailedSignInEndsTheStartUpThroughTheQueue) {
  plat::Config::Set("gameServices.signIn", "fail");
  Start();
  EXPECT_EQ(completionsInsideInitialize_, 0u);
  EXPECT_EQ(completions_, std::vector<std::string>{kSignInFailed});
  EXPECT_FALSE(GameGPS::IsSignedIn());
  EXPECT_TRUE(achievementCalls_.empty());
}

// The cloud read at start-up, each end with its completion text.
TEST_F(ServicesTest, CloudStartUpEnds) {
  struct Case {
    const char* name;
    std::optional<float> local;  // no local save when absent
    std::function<Bytes()> cloud;  // nothing committed when empty
    std::string completion;        // a prefix for the conversion error
    bool adopted;
  };
  // Returns a function so that the record is built inside the loop, after that round's SetUp.
  // played is captured by value because the outer call has ended by then.
  auto cloudAt = [](float played) {
    return [played] { return GameGPS::ToByteArray(Blob({{"coins", "cloud"}}, played)); };
  };
  // PutCloud commits each record with the same 1000 ms, so the choice has to rest on the play time
  // inside the store text: 500.6 beats 500.5, an equal 500.5 does not. With no local save, 3
  // seconds are enough.
  const Case cases[] = {
      {"cloud has strictly more", 500.5f, cloudAt(500.6f), kStarted, true},
      {"equal play time keeps local", 500.5f, cloudAt(500.5f), kStarted, false},
      {"cloud has less", 500.5f, cloudAt(100.f), kStarted, false},
      {"fresh install adopts", std::nullopt, cloudAt(3.f), kStarted, true},
      {"never committed", 500.5f, {}, kConvertFailed, false},
      {"root is not a string", 500.5f, [] { return Bytes{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0}; },
       kConvertFailed, false},
      {"not Base64", 500.5f, [] { return GameGPS::ToByteArray("@@not base64@@"); }, kConvertFailed, false},
      {"not a store", 500.5f,
       [] { return GameGPS::ToByteArray(*AES::Encrypt("[1,2,3]", GameGPS::Password())); }, kConvertFailed, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework has already run SetUp once and will run TearDown once more, so both must
    // bear repetition. Neither touches completions_, hence the clear at the end of each round.
    SetUp();
    if (c.local) PutLocal(Blob({{"coins", "local"}}, *c.local));
    if (c.cloud) PutCloud(c.cloud());
    Start();
    ASSERT_EQ(completions_.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(completions_[0].rfind(c.completion, 0), 0u) << completions_[0];
    if (c.completion == kConvertFailed) {
      EXPECT_GT(completions_[0].size(), c.completion.size()) << "no reason given";
    }
    std::string expected = c.adopted ? "cloud" : (c.local ? "local" : "");
    EXPECT_EQ(GameGPS::GetString("coins"), expected);
    completions_.clear();
    TearDown();
  }
}

TEST_F(ServicesTest, FailedCloudOpenOrReadKeepsTheLocalCopy) {
  for (auto op : {GameServices::Operation::Open, GameServices::Operation::Read}) {
    SetUp();
    PutLocal(Blob({{"coins", "local"}}, 1));
    PutCloud(GameGPS::ToByteArray(Blob({{"coins", "cloud"}}, 99)));
    // Armed after PutCloud, which opens the saved game itself and would use up the failure. The
    // cloud copy has 99 s against 1 s and would win if it could be read.
    GameServices::FailNextForTest(op);
    Start();
    EXPECT_EQ(completions_, std::vector<std::string>{kReadFailed});
    EXPECT_EQ(GameGPS::GetString("coins"), "local");
    completions_.clear();
    TearDown();
  }
}

TEST_F(ServicesTest, SavedGamesOffStillCompletesAfterSignIn) {
  // There is no local save, so this copy would be adopted if start-up read it.
  PutCloud(GameGPS::ToByteArray(Blob({{"coins", "cloud"}}, 99)));
  Start(false);
  EXPECT_EQ(completions_, std::vector<std::string>{kStarted});
  EXPECT_TRUE(GameGPS::IsSignedIn());
  EXPECT_EQ(GameGPS::GetString("coins"), "");  // the cloud copy is not read
  GameGPS::SetString("coins", "7");
  GameGPS::Save();
  plat::MainQueue::Drain();
  EXPECT_EQ(CloudSave()["description"], "seed");  // nor written
}

TEST_F(ServicesTest, OneCompletionPerLaunch) {
  PutLocal(Blob({{"coins", "local"}}, 1));
  Start();
  ASSERT_EQ(completions_.size(), 1u);  // an empty cloud: the conversion error
  EXPECT_EQ(completions_[0].rfind(kConvertFailed, 0), 0u);
  // Saves, even one whose upload fails, must not call the start-up completion again.
  for (int i = 0; i < 3; ++i) {
    GameGPS::Save();
    plat::MainQueue::Drain();
  }
  GameServices::FailNextForTest(GameServices::Operation::Open);
  GameGPS::Save();
  plat::MainQueue::Drain();
  // A second start in the same launch does nothing at all.
  PutLocal(Blob({{"coins", "changed on disk"}}, 1));
  // Preferences and memory now differ, so a second load would show up as "changed on disk".
  Start();
  EXPECT_EQ(completions_.size(), 1u);
  EXPECT_EQ(GameGPS::GetString("coins"), "local");
}

TEST_F(ServicesTest, SaveUploadsTheProfileWhenSignedIn) {
  PutCloud(GameGPS::ToByteArray(Blob({{"coins", "cloud"}}, 2)));
  Start();
  ASSERT_EQ(completions_, std::vector<std::string>{kStarted});
  EXPECT_EQ(GameGPS::GetString("coins"), "cloud");
  GameGPS::SetString("coins", "after");
  plat::Time::realtimeSinceStartup = 60.f;
  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(CloudSave()["description"], "seed") << "the upload waits for the queue";
  plat::MainQueue::Drain();
  nlohmann::json save = CloudSave();
  // The account receives the very text that the preferences hold, still encrypted.
  EXPECT_EQ(CloudText(), plat::Prefs::GetString("profile"));
  EXPECT_EQ(save["playedTimeMs"], CloudRecord::PlayedTimeMs(GameGPS::data.realtimeSinceStartup));
  EXPECT_EQ(save["description"].get<std::string>().rfind("Saved at: ", 0), 0u);

  // An upload whose open fails commits nothing and reports nothing.
  GameGPS::SetString("coins", "lost upload");
  GameServices::FailNextForTest(GameServices::Operation::Open);
  GameGPS::Save();
  plat::MainQueue::Drain();
  EXPECT_EQ(CloudSave(), save);
  EXPECT_EQ(completions_.size(), 1u);
}

// A cloud record this game cannot read (another cipher setting, damage) is
// kept before the first upload replaces it, even when it claims more play.
TEST_F(ServicesTest, UnconvertibleCloudRecordIsKeptBeforeTheUploadReplacesIt) {
  const std::pair<const char*, std::function<Bytes()>> cases[] = {
      {"other cipher settings",
       [] { return GameGPS::ToByteArray(*AES::Encrypt(R"({"items":[]})", "AnotherPassword!")); }},
      {"not Base64", [] { return GameGPS::ToByteArray("@@not base64@@"); }},
      {"root is not a string", [] { return Bytes{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 11}; }},
  };
  // The path holds for every round because the folder stays the same; SetUp empties it, so no copy
  // from an earlier case remains.
  const std::string kept = GameServices::Folder() + "/saves/profile.json.unreadable";
  for (const auto& [name, cloud] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    PutLocal(Blob({{"coins", "local"}}, 5));
    // 9,000,000 ms is 2.5 hours, against 5 seconds of local play.
    PutCloud(cloud(), 9'000'000);
    const auto original = plat::ReadFile(GameServices::Folder() + "/saves/profile.json");
    Start();
    ASSERT_EQ(completions_.size(), 1u);
    EXPECT_EQ(completions_[0].rfind(kConvertFailed, 0), 0u);
    EXPECT_FALSE(fs::exists(kept)) << "reading alone moves nothing";

    plat::LogCapture log;
    ASSERT_TRUE(GameGPS::Save());
    plat::MainQueue::Drain();
    EXPECT_EQ(plat::ReadFile(kept), original);
    EXPECT_TRUE(log.Contains("copied to " + kept));
    EXPECT_EQ(CloudText(), plat::Prefs::GetString("profile"));
    // Once the record is the game's own, later uploads keep nothing more.
    ASSERT_TRUE(GameGPS::Save());
    plat::MainQueue::Drain();
    EXPECT_FALSE(fs::exists(kept + ".2"));
    // With the queue dry, the uploads may leave no hold on exit behind.
    EXPECT_EQ(plat::MainQueue::ExitHolds(), 0);
    completions_.clear();
    TearDown();
  }
}

TEST_F(ServicesTest, SignedInStartHandsOverTheAchievements) {
  Start();
  ASSERT_EQ(achievementCalls_.size(), 1u);
  EXPECT_EQ(achievementCalls_[0].size(), 17u);
  EXPECT_EQ(GameGPS::achievements.size(), 17u);
}

TEST_F(ServicesTest, ReportsReachTheAccountAndLogWhenAnswered) {
  Start();
  plat::LogCapture log;
  GameGPS::UnlockAchievement(GameServicesId(1));
  // The two increments add up to 10 + 3 = 13 steps, and each is logged separately.
  GameGPS::IncrementAchievement(GameServicesId(18), 10);
  GameGPS::IncrementAchievement(GameServicesId(18), 3);
  GameGPS::AddScoreToLeaderboard(GameServicesId(10), 137);
  EXPECT_TRUE(log.Lines().empty()) << "logged before the platform answered";
  plat::MainQueue::Drain();
  EXPECT_EQ(log.Count("(GPS) --> Unlock Achievement: ach1"), 1);
  EXPECT_EQ(log.Count("(GPS) --> Increment Achievement: ach18"), 2);
  EXPECT_EQ(log.Count("(GPS) --> Leaderboard update success: lb10"), 1);

  auto achievements = nlohmann::json::parse(*plat::ReadFile(GameServices::Folder() + "/achievements.json"));
  EXPECT_EQ(achievements["ach1"]["unlocked"], true);
  EXPECT_EQ(achievements["ach18"]["steps"], 13);
  auto board = nlohmann::json::parse(*plat::ReadFile(GameServices::Folder() + "/leaderboard.json"));
  EXPECT_EQ(board["lb10"]["best"], 137);
}

TEST_F(ServicesTest, RejectedReportsStillLogAndTheScoreSaysSo) {
  Start();
  plat::LogCapture log;
  // The unlock line is logged whether or not the id is known; the score's line depends on the
  // outcome. ach3 is a configured id, but of the wrong kind.
  GameGPS::UnlockAchievement("unknown");
  GameGPS::AddScoreToLeaderboard("ach3", 5);  // not the leaderboard
  plat::MainQueue::Drain();
  EXPECT_EQ(log.Count("(GPS) --> Unlock Achievement: unknown"), 1);
  EXPECT_EQ(log.Count("(GPS) --> Leaderboard update failed: ach3"), 1);
  EXPECT_FALSE(log.Contains("Leaderboard update success"));
}

TEST_F(ServicesTest, GameServicesIdsComeFromTheConfiguration) {
  EXPECT_EQ(GameServicesId(1), "ach1");
  EXPECT_EQ(GameServicesId(10), "lb10");
  EXPECT_EQ(GameServicesId(18), "ach18");
  plat::LogCapture log;
  // The valid range is 1 to 18; for these two the result is empty and each call logs one line.
  EXPECT_EQ(GameServicesId(0), "");
  EXPECT_EQ(GameServicesId(19), "");
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ServicesTest, ScreensOpenOnlyWhenSignedIn) {
  plat::Engine::Get().Reset();
  plat::Engine::Get().RegisterScene("Game", [](plat::Scene& s) { s.CreateUI("Board"); });
  plat::Engine::Get().LoadScene("Game");
  GameGPS::ShowAchievementsUI();
  // A frame is run before looking, as in the signed-in half, so the missing screen cannot be put
  // down to one that is not built yet.
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesAchievements"), nullptr);

  Start();
  GameGPS::ShowAchievementsUI();
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_NE(plat::Engine::Get().Find("GameServicesAchievements"), nullptr);
  GameGPS::ShowLeaderboardsUI(GameServicesId(10));
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_NE(plat::Engine::Get().Find("GameServicesLeaderboard"), nullptr);
  // The engine is a single shared object, so the scene must not stay behind for later tests.
  plat::Engine::Get().Reset();
}

}  // namespace
