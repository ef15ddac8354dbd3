/*
 * Tests the game services against an account kept as JSON files in a "cloud" folder under a
 * temporary data directory. Answers are never delivered inside a call but through the main queue,
 * so the helpers make the call, check that nothing has arrived yet, drain the queue and hand back
 * the answer. Sign-in follows a fixed order of Configure, Activate and Authenticate, and most
 * calls are refused without it. Several tests write account files directly, to stand for another
 * device, a damaged file or an interrupted write.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/cipher.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::GameServices;
using plat::SavedGameMetadata;
using plat::SavedGameStatus;
using Bytes = std::vector<uint8_t>;

// Gives each test a signed-out service, an online network, an empty configuration holding only the
// two settings below, and its own data folder. TearDown resets the engine and the services again
// so that nothing carries over.
class GameServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    // Whatever is still queued runs out here, before the services are reset, so that it cannot
    // arrive in the middle of the new test.
    plat::MainQueue::Drain();
    GameServices::ResetForTest();
    plat::Os::SetDataDir(dir_.string());
    plat::Os::SetOffline(false);
    plat::Config::Clear();
    nlohmann::json ids = nlohmann::json::array();
    // Eighteen ids, of which the tenth is the leaderboard: a1 to a9, board, a11 to a18. That
    // leaves 17 achievements, the number the listing tests expect, and there is no "a10".
    for (int i = 1; i <= 18; ++i) ids.push_back(i == 10 ? "board" : "a" + std::to_string(i));
    plat::Config::Set("gameServices.ids", ids);
    plat::Config::Set("gameServices.signIn", "succeed");
  }
  void TearDown() override {
    plat::Engine::Get().Reset();
    GameServices::ResetForTest();
  }

  // Signs in with saved games on; returns whether the sign-in succeeded.
  static bool SignIn(bool savedGames = true) {
    GameServices::Configure(savedGames);
    GameServices::Activate();
    // Being optional, it tells "no answer yet" from "answered false". The callback refers to this
    // local, which is fine because the queue is drained before the method returns.
    std::optional<bool> ok;
    GameServices::Authenticate([&](bool b) { ok = b; });
    EXPECT_FALSE(ok) << "answered inside the call";
    plat::MainQueue::Drain();
    return ok.value_or(false);
  }

  // Opens a saved game and returns the status with its metadata. If no answer came, value() throws
  // and the test fails instead of going on with a made-up result.
  static std::pair<SavedGameStatus, SavedGameMetadata> Open(const std::string& name) {
    std::optional<std::pair<SavedGameStatus, SavedGameMetadata>> got;
    GameServices::OpenWithAutomaticConflictResolution(
        name, plat::DataSource::ReadCacheOrNetwork, plat::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](SavedGameStatus s, SavedGameMetadata m) { got.emplace(s, std::move(m)); });
    EXPECT_FALSE(got) << "answered inside the call";
    plat::MainQueue::Drain();
    return got.value();
  }

  static std::pair<SavedGameStatus, Bytes> Read(const SavedGameMetadata& game) {
    std::optional<std::pair<SavedGameStatus, Bytes>> got;
    GameServices::ReadBinaryData(game, [&](SavedGameStatus s, Bytes b) { got.emplace(s, std::move(b)); });
    EXPECT_FALSE(got);
    plat::MainQueue::Drain();
    return got.value();
  }

  // Commits data with the given played time and a fixed description, "note", which the round-trip
  // test looks for after reopening.
  static std::pair<SavedGameStatus, SavedGameMetadata> Commit(const SavedGameMetadata& game, int64_t ms,
                                                              const Bytes& data) {
    std::optional<std::pair<SavedGameStatus, SavedGameMetadata>> got;
    GameServices::CommitUpdate(game, {ms, "note"}, data,
                               [&](SavedGameStatus s, SavedGameMetadata m) { got.emplace(s, std::move(m)); });
    EXPECT_FALSE(got);
    plat::MainQueue::Drain();
    return got.value();
  }

  // Runs a call whose callback takes a bool. The caller passes a lambda that receives this
  // callback and puts it into the service call, so one helper serves progress, steps and scores.
  static bool Answer(const std::function<void(std::function<void(bool)>)>& call) {
    std::optional<bool> ok;
    call([&](bool b) { ok = b; });
    EXPECT_FALSE(ok) << "answered inside the call";
    plat::MainQueue::Drain();
    return ok.value();
  }

  // Places a saved-game version on disk as another device would leave it, with the data in Base64
  // inside the JSON. It returns void because ASSERT_TRUE can only be used in such functions; a
  // failure leaves this helper but not the calling test.
  void WriteVersionFile(const std::string& file, int64_t ms, const std::string& data) {
    fs::create_directories(dir_ / "cloud" / "saves");
    nlohmann::json j = {{"playedTimeMs", ms}, {"description", "other device"}, {"data", plat::cipher::Base64Encode(data)}};
    ASSERT_TRUE(plat::WriteFileAtomic((dir_ / "cloud" / "saves" / file).string(), j.dump()));
  }

  // Gives a null value when the file is missing and a discarded one when it does not parse, so a
  // bad file makes a later comparison fail without throwing here.
  static nlohmann::json ReadJson(const fs::path& p) {
    auto text = plat::ReadFile(p.string());
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }

  // Has to be declared before dir_, which is initialised from it.
  TempFolder tmp_{"boss-gs"};
  fs::path dir_ = tmp_.path();
};

TEST_F(GameServicesTest, SignInFollowsTheSettingAndTheNetwork) {
  struct Case {
    const char* mode;
    bool offline;
    bool expected;
  };
  // Only "succeed" while online signs in. Being offline overrides the setting, and an unknown word
  // such as "maybe" counts as a refusal.
  const Case cases[] = {{"succeed", false, true}, {"fail", false, false}, {"succeed", true, false}, {"maybe", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.offline ? " offline" : ""));
    GameServices::ResetForTest();
    plat::Config::Set("gameServices.signIn", c.mode);
    plat::Os::SetOffline(c.offline);
    EXPECT_EQ(SignIn(), c.expected);
    EXPECT_EQ(GameServices::IsAuthenticated(), c.expected);
  }
  GameServices::ResetForTest();
  std::optional<bool> ok;
  GameServices::Authenticate([&](bool b) { ok = b; });  // never activated
  plat::MainQueue::Drain();
  // An empty optional is not equal to false, so this also fails if the answer never comes.
  EXPECT_EQ(ok, false);
}

TEST_F(GameServicesTest, CommitThenReadRoundTrips) {
  ASSERT_TRUE(SignIn());
  auto [status, game] = Open("profile");
  ASSERT_EQ(status, SavedGameStatus::Success);
  EXPECT_TRUE(game.isOpen);
  EXPECT_EQ(game.totalTimePlayedMs, 0);
  // A game opened for the first time reads as success with no bytes, not as an error.
  auto [readStatus, empty] = Read(game);
  EXPECT_EQ(readStatus, SavedGameStatus::Success);
  EXPECT_TRUE(empty.empty());

  // Holds a zero byte and 0xFF, which would be cut short or rejected if the data were handled as
  // plain text.
  Bytes data = {0, 1, 2, 0xFF, 'x'};
  auto [commitStatus, closed] = Commit(game, 1234, data);
  EXPECT_EQ(commitStatus, SavedGameStatus::Success);
  EXPECT_FALSE(closed.isOpen);
  EXPECT_EQ(Commit(closed, 1, {}).first, SavedGameStatus::BadInputError);  // a commit closes the game

  auto [again, reopened] = Open("profile");
  ASSERT_EQ(again, SavedGameStatus::Success);
  EXPECT_EQ(reopened.totalTimePlayedMs, 1234);
  EXPECT_EQ(reopened.description, "note");
  EXPECT_EQ(Read(reopened).second, data);
}

TEST_F(GameServicesTest, OpenKeepsTheVersionWithTheLongestPlayedTime) {
  struct Case {
    int64_t own, other;
    const char* expected;
  };
  // The longer played time wins whichever side it is on, and at 200 against 200 the device's own
  // version is kept.
  const Case cases[] = {{100, 200, "other"}, {300, 200, "own"}, {200, 200, "own"}};
  ASSERT_TRUE(SignIn());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    WriteVersionFile("profile.json", c.own, "own");
    // The part after "~" marks a version from another device. Opening merges it into the own file
    // and removes it, so each round of the loop has to write both files anew.
    WriteVersionFile("profile~device2.json", c.other, "other");
    auto [status, game] = Open("profile");
    ASSERT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(game.totalTimePlayedMs, std::max(c.own, c.other));
    Bytes bytes = Read(game).second;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected);
    EXPECT_FALSE(fs::exists(dir_ / "cloud" / "saves" / "profile~device2.json"));
    // Resolved for good: the next open sees one version.
    EXPECT_EQ(Open("profile").second.totalTimePlayedMs, std::max(c.own, c.other));
  }
}

TEST_F(GameServicesTest, UnreadableVersionIsSetAsideNotLost) {
  ASSERT_TRUE(SignIn());
  fs::create_directories(dir_ / "cloud" / "saves");
  ASSERT_TRUE(plat::WriteFileAtomic((dir_ / "cloud" / "saves" / "profile.json").string(), "{broken"));
  // Starts capturing before the open, because the message is written while the damaged file is
  // being read.
  plat::LogCapture log;
  auto [status, game] = Open("profile");
  EXPECT_EQ(status, SavedGameStatus::Success);
  EXPECT_EQ(game.totalTimePlayedMs, 0);
  EXPECT_TRUE(log.Contains("unreadable"));
  EXPECT_EQ(plat::ReadFile((dir_ / "cloud" / "saves" / "profile.json.unreadable").string()), "{broken");
}

// Account files nested deeper than any reader allows (or damaged twice):
// set aside one after another, never over an earlier copy, never a crash.
TEST_F(GameServicesTest, DeeplyNestedAccountFilesAreSetAsideWithoutACrash) {
  ASSERT_TRUE(SignIn());
  // 100,000 brackets deep, enough to exhaust the stack of a reader that calls itself once per
  // level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const fs::path achievements = dir_ / "cloud" / "achievements.json";
  const fs::path board = dir_ / "cloud" / "leaderboard.json";
  ASSERT_TRUE(plat::WriteFileAtomic(achievements.string(), deep));
  // Here the nesting sits below a proper outer object, so the damage shows only after the reader
  // has gone inside.
  ASSERT_TRUE(plat::WriteFileAtomic(board.string(), "{\"board\":" + deep + "}"));

  plat::LogCapture log;
  std::optional<std::vector<plat::Achievement>> list;
  GameServices::LoadAchievements([&](std::vector<plat::Achievement> l) { list = std::move(l); });
  std::optional<bool> scored;
  GameServices::ReportScore(5, "board", [&](bool ok) { scored = ok; });
  plat::MainQueue::Drain();
  ASSERT_TRUE(list);
  // With the file set aside, the achievements are still listed from the configured ids, and the
  // score below is accepted into a new file.
  EXPECT_EQ(list->size(), 17u);
  EXPECT_EQ(scored, true);
  EXPECT_EQ(plat::ReadFile(achievements.string() + ".unreadable"), deep);
  EXPECT_TRUE(fs::exists(board.string() + ".unreadable"));
  EXPECT_EQ(log.Count("game services: " + achievements.string() + " is unreadable; moved to " +
                      achievements.string() + ".unreadable"),
            1);

  // Damaged a second time: the new copy gets the ending ".unreadable.2", and the first copy must
  // keep its content.
  ASSERT_TRUE(plat::WriteFileAtomic(achievements.string(), "{broken"));
  GameServices::LoadAchievements([](std::vector<plat::Achievement>) {});
  plat::MainQueue::Drain();
  EXPECT_EQ(plat::ReadFile(achievements.string() + ".unreadable"), deep);
  EXPECT_EQ(plat::ReadFile(achievements.string() + ".unreadable.2"), "{broken");
}

TEST_F(GameServicesTest, SavedGameRefusals) {
  // Signed out.
  EXPECT_EQ(Open("profile").first, SavedGameStatus::AuthenticationError);
  // Saved games off in the configuration.
  ASSERT_TRUE(SignIn(false));
  EXPECT_EQ(Open("profile").first, SavedGameStatus::InternalError);
  // Starts over so that the services can be configured again, this time with saved games on.
  GameServices::ResetForTest();
  ASSERT_TRUE(SignIn());
  // Names become file names, so an empty name, path separators and dots are refused. "~" is
  // refused as well, since "x~y" would look like another device's version of "x".
  for (const char* bad : {"", "../escape", "a/b", "name.json", "x~y"}) EXPECT_EQ(Open(bad).first, SavedGameStatus::BadInputError) << bad;
  SavedGameMetadata notOpen{"profile", false, 0, ""};
  EXPECT_EQ(Read(notOpen).first, SavedGameStatus::BadInputError);
  // The account folder cannot hold saves.
  fs::create_directories(dir_ / "cloud");
  // A plain file standing where the folder belongs keeps the folder from being made, and the open
  // reports that as an internal error.
  ASSERT_TRUE(plat::WriteFileAtomic((dir_ / "cloud" / "saves").string(), "not a folder"));
  EXPECT_EQ(Open("profile").first, SavedGameStatus::InternalError);
}

TEST_F(GameServicesTest, AchievementsArePersistedAndListed) {
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Answer([](auto cb) { GameServices::ReportProgress("a1", 100, cb); }));
  EXPECT_TRUE(Answer([](auto cb) { GameServices::ReportProgress("a2", 50, cb); }));
  EXPECT_TRUE(Answer([](auto cb) { GameServices::IncrementAchievement("a7", 3, cb); }));
  // Steps add up across calls: 3 and then 10 make the 13 found after the restart.
  EXPECT_TRUE(Answer([](auto cb) { GameServices::IncrementAchievement("a7", 10, cb); }));
  // Refused in turn: an id that is not configured, the leaderboard's id, and an increment of zero
  // steps.
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportProgress("nope", 100, cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportProgress("board", 100, cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::IncrementAchievement("a7", 0, cb); }));

  // A later launch reads them back.
  GameServices::ResetForTest();
  ASSERT_TRUE(SignIn());
  std::vector<plat::Achievement> list;
  GameServices::LoadAchievements([&](std::vector<plat::Achievement> l) { list = std::move(l); });
  plat::MainQueue::Drain();
  ASSERT_EQ(list.size(), 17u);  // the eighteen ids but the leaderboard
  auto find = [&](const std::string& id) {
    return *std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.id == id; });
  };
  EXPECT_TRUE(find("a1").unlocked);
  EXPECT_FALSE(find("a2").unlocked);
  EXPECT_EQ(find("a7").currentSteps, 13);
  EXPECT_FALSE(find("a7").unlocked);
}

TEST_F(GameServicesTest, LeaderboardKeepsTheBestScore) {
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(Answer([](auto cb) { GameServices::ReportScore(40, "board", cb); }));
  // A lower score is still accepted: it becomes "last" while "best" stays at 40. The two reports
  // after it, one to an achievement's id and one below zero, are refused and leave both values as
  // they are.
  EXPECT_TRUE(Answer([](auto cb) { GameServices::ReportScore(12, "board", cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportScore(99, "a1", cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportScore(-1, "board", cb); }));
  nlohmann::json j = ReadJson(dir_ / "cloud" / "leaderboard.json");
  EXPECT_EQ(j["board"]["best"], 40);
  EXPECT_EQ(j["board"]["last"], 12);
}

TEST_F(GameServicesTest, ReportsWhileSignedOutAreRefused) {
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportProgress("a1", 100, cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::IncrementAchievement("a7", 1, cb); }));
  EXPECT_FALSE(Answer([](auto cb) { GameServices::ReportScore(5, "board", cb); }));
  // A refused report must not even create the account folder.
  EXPECT_FALSE(fs::exists(dir_ / "cloud"));
}

TEST_F(GameServicesTest, ScreensListTheAccountAndClose) {
  plat::Engine::Get().RegisterScene("Game", [](plat::Scene& s) { s.CreateUI("Background"); });
  plat::Engine::Get().LoadScene("Game");
  ASSERT_TRUE(SignIn());
  Answer([](auto cb) { GameServices::ReportProgress("a3", 100, cb); });
  Answer([](auto cb) { GameServices::ReportScore(77, "board", cb); });

  // Only asks for the screen; the panel is built when the next frame runs, so each check on it
  // follows a Frame call.
  GameServices::ShowAchievementsUI();
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesAchievements"), nullptr);  // built between frames
  plat::Engine::Get().Frame(1 / 60.f);
  plat::GameObject* panel = plat::Engine::Get().Find("GameServicesAchievements");
  ASSERT_NE(panel, nullptr);
  std::string list = panel->FindChild("List")->GetComponent<plat::Text>()->text();
  EXPECT_NE(list.find("a3   unlocked"), std::string::npos) << list;
  // The id is part of the searched text because "locked" alone would also be found inside
  // "unlocked".
  EXPECT_NE(list.find("a4   locked"), std::string::npos) << list;
  EXPECT_EQ(list.find("board"), std::string::npos) << list;

  // Showing the leaderboard replaces the open screen.
  GameServices::ShowLeaderboardUI("board");
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesAchievements"), nullptr);
  panel = plat::Engine::Get().Find("GameServicesLeaderboard");
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->FindChild("List")->GetComponent<plat::Text>()->text().find("77"), std::string::npos);

  // Closing also takes effect with the next frame, and removes the screen while leaving the game's
  // own scene in place.
  EXPECT_TRUE(plat::Engine::Get().Click("GameServicesClose"));
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesLeaderboard"), nullptr);
  EXPECT_NE(plat::Engine::Get().Find("Background"), nullptr);
}

TEST_F(GameServicesTest, ScreensNeedASignedInPlayer) {
  plat::Engine::Get().RegisterScene("Game", [](plat::Scene& s) { s.CreateUI("Background"); });
  plat::Engine::Get().LoadScene("Game");
  GameServices::ShowAchievementsUI();
  GameServices::ShowLeaderboardUI("board");
  plat::Engine::Get().Frame(1 / 60.f);
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesAchievements"), nullptr);
  EXPECT_EQ(plat::Engine::Get().Find("GameServicesLeaderboard"), nullptr);
}

// Writes killed before their rename leave temp files; the next start-up of
// the game services removes those whose writer is gone, and nothing else.
TEST_F(GameServicesTest, StartUpRemovesTheTempFilesOfDeadWriters) {
  pid_t child = ::fork();
  // Leaves through _exit so that the child runs none of the test program's exit handlers. Once the
  // parent has waited for it, its process id belongs to no running process and can play the dead
  // writer.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
  struct Case {
    fs::path file;
    bool stays;
  };
  // A temp file's name is a dot, the target's name, the writer's process id, a number and ".tmp".
  // Names that differ in one part stay: a living writer, "x" in place of the number, or no leading
  // dot.
  const fs::path cloud = dir_ / "cloud", saves = cloud / "saves";
  const Case cases[] = {
      {saves / (".autosave.json." + dead + ".3.tmp"), false},
      {saves / (".autosave.json.bak." + dead + ".4.tmp"), false},
      {cloud / (".achievements.json." + dead + ".1.tmp"), false},
      {saves / (".autosave.json." + alive + ".5.tmp"), true},
      {saves / (".autosave.json." + dead + ".x.tmp"), true},
      {saves / ("autosave.json." + dead + ".3.tmp"), true},
      {saves / "autosave.json", true},
  };
  fs::create_directories(saves);
  for (const Case& c : cases) std::ofstream(c.file) << "partial";
  GameServices::Configure(true);
  // The clean-up happens on activation; no sign-in is needed for it.
  GameServices::Activate();
  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), c.stays) << c.file;
}

}  // namespace
