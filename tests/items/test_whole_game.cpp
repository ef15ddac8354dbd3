// The whole game as the executable runs it headless: five minutes of a
// strong leader fill the inventory from boss loot, and the record the last
// save leaves is exact; a relaunch without grants writes it again byte for
// byte, and a corrupt record leaves its text in the save.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "items/inventory.h"
#include "items/item_database.h"
#include "platform/app.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "save/gamegps.h"
#include "screens/game_scenes.h"
#include "temp_folder.h"

namespace {

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
    plat::Os::SetDataDir(tmp_.str());
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
  }
  void TearDown() override { plat::Engine::Get().Reset(); }

  // A new process: an empty engine and statics, the store read from disk.
  void NewLaunch() {
    plat::Engine::Get().Reset();
    GameGPS::isInit = false;
    GameGPS::localLoaded = false;
    battletest::ResetBattleStatics();
    plat::Prefs::Open(tmp_.str());
    plat::Random::Seed(1);
    RegisterGameScenes();
    plat::Engine::Get().LoadScene(FirstSceneName());
  }
  void Run(float seconds) {
    plat::AppOptions run;
    run.headless = true;
    run.seconds = seconds;
    ASSERT_EQ(plat::RunHeadless(run), 0);
  }
  // The store as the last save left it on disk.
  DataState Saved() {
    DataState state;
    std::string error;
    EXPECT_TRUE(GameGPS::DecodeBlob(plat::Prefs::GetString("profile"), state, error)) << error;
    return state;
  }
  // A value of a saved store (the store masks what it holds).
  static std::string Get(const DataState& s, const std::string& key) {
    GameGPS::ReplaceData(s);
    return GameGPS::HasKey(key) ? GameGPS::GetString(key) : std::string("<missing>");
  }

  // A save of a first launch whose leader has the power 1e12, in the store
  // for the test to change before it saves.
  void StrongLeaderSaved() {
    NewLaunch();
    Run(5);
    GameGPS::ReplaceData(Saved());
    std::string key;
    for (const SaveData& d : GameGPS::data.items)
      if (d.Key.rfind("powermob", 0) == 0 && d.Key.find("Necromancer") != std::string::npos) key = d.Key;
    ASSERT_FALSE(key.empty());
    GameGPS::SetDouble(key, 1e12);
  }

  TempFolder tmp_{"boss-items-game"};
};

// First fit of the record's items, in record order, on an empty 5 x 5 grid.
std::vector<std::string> FirstFit(const nlohmann::json& items) {
  std::vector<std::string> field(25);
  for (const auto& it : items) {
    const Extent e = ExtentOf(it["Size"].get<int>());
    bool placed = false;
    for (int y = 0; y < 5 - e.rows && !placed; ++y)
      for (int x = 0; x < 5 - e.columns && !placed; ++x) {
        bool free = true;
        for (int dy = 0; dy <= e.rows; ++dy)
          for (int dx = 0; dx <= e.columns; ++dx) free = free && field[static_cast<size_t>((y + dy) * 5 + x + dx)].empty();
        if (!free) continue;
        for (int dy = 0; dy <= e.rows; ++dy)
          for (int dx = 0; dx <= e.columns; ++dx)
            field[static_cast<size_t>((y + dy) * 5 + x + dx)] = it["Item"].get<std::string>();
        placed = true;
      }
  }
  return field;
}

TEST_F(WholeGameTest, FiveMinutesOfLootLeaveAnExactRecord) {
  StrongLeaderSaved();
  ASSERT_TRUE(GameGPS::Save());

  plat::LogCapture log;
  NewLaunch();
  Run(300);
  const DataState after = Saved();
  const std::string record = Get(after, "Inventory");
  const auto j = nlohmann::json::parse(record);
  EXPECT_EQ(j["Money"], "10000");
  ASSERT_GE(j["items"].size(), 5u) << "the loot of five minutes";
  std::map<std::string, int> seen;
  int units = 0;
  for (const auto& it : j["items"]) {
    EXPECT_EQ(++seen[it["Item"].get<std::string>()], 1) << it;
    units += it["Counter"].get<int>();
  }
  EXPECT_EQ(j["Field"].get<std::vector<std::string>>(), FirstFit(j["items"]));
  // Units that found no room or passed the limit went into the world.
  const std::regex dropped(R"(count: \[ (\d+) \] \| Предмет\(ы\) добавить невозможно! (В инвентаре нет места!|Превышен лимит))");
  for (const std::string& line : log.Lines()) {
    std::smatch m;
    if (std::regex_search(line, m, dropped)) units += std::stoi(m[1]);
  }
  EXPECT_EQ(std::to_string(units), Get(after, "countitem"));

  // A relaunch without grants writes the same record.
  NewLaunch();
  Run(2.3f);  // the loading scene takes two seconds
  EXPECT_EQ(Get(Saved(), "Inventory"), record);
}

// Four book stacks stored at the int limit: the load holds them at the
// stack limit, and five minutes of loot granting books onto them neither
// overflow a stack nor lose one.
TEST_F(WholeGameTest, BookStacksStoredAtTheIntLimitSurviveFiveMinutesOfLoot) {
  StrongLeaderSaved();
  const std::vector<std::string> books = {"booknecr", "goodbooknecr", "bookmobs", "goodbookmobs"};
  std::string items, field;
  for (size_t i = 0; i < 25; ++i) {
    const std::string id = i < books.size() ? books[i] : "";
    if (!id.empty())
      items += std::string(i ? "," : "") + "{\"Item\":\"" + id +
               "\",\"Size\":0,\"Counter\":2147483647,\"Position\":{\"x\":0,\"y\":0}}";
    field += std::string(i ? "," : "") + "\"" + id + "\"";
  }
  GameGPS::SetString("Inventory", "{\"items\":[" + items + "],\"Field\":[" + field + "],\"Money\":\"10000\"}");
  ASSERT_TRUE(GameGPS::Save());

  plat::LogCapture log;
  NewLaunch();
  Run(300);
  EXPECT_TRUE(log.Contains("count of \"booknecr\" over its limit"));
  const auto j = nlohmann::json::parse(Get(Saved(), "Inventory"));
  std::map<std::string, int> counts;
  for (const auto& it : j["items"]) counts[it["Item"].get<std::string>()] = it["Counter"].get<int>();
  for (const std::string& id : books) EXPECT_EQ(counts[id], 99) << id;
  for (const auto& [id, n] : counts) {
    EXPECT_GE(n, 1) << id;
    EXPECT_LE(n, 99) << id;
  }
}

TEST_F(WholeGameTest, CorruptRecordsLoadTheRestAndStayInTheSave) {
  NewLaunch();
  Run(5);
  DataState state = Saved();
  const std::string bad =
      "{\"items\":[{\"Item\":\"sword\",\"Size\":0,\"Counter\":1,\"Position\":{\"x\":0,\"y\":0}},"
      "{\"Item\":\"helm\",\"Size\":2,\"Counter\":-1,\"Position\":{\"x\":0,\"y\":0}},"
      "{\"Item\":\"booknecr\",\"Size\":0,\"Counter\":3,\"Position\":{\"x\":0,\"y\":0}}],"
      "\"Field\":[\"sword\",\"helm\",\"helm\",\"booknecr\",\"\",\"\",\"helm\",\"helm\",\"\",\"\",\"\",\"\",\"\",\"\","
      "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"],\"Money\":\"1234\"}";
  GameGPS::ReplaceData(state);
  GameGPS::SetString("Inventory", bad);
  ASSERT_TRUE(GameGPS::Save());
  NewLaunch();
  Run(2.3f);  // the loading scene takes two seconds
  DataState after = Saved();
  EXPECT_EQ(Get(after, "Inventory.unreadable"), bad);
  const auto j = nlohmann::json::parse(Get(after, "Inventory"));
  ASSERT_EQ(j["items"].size(), 1u);
  EXPECT_EQ(j["items"][0]["Item"], "booknecr");
  EXPECT_EQ(j["Field"][3], "booknecr") << "in place";
  EXPECT_EQ(j["Money"], "1234");

  GameGPS::ReplaceData(after);
  GameGPS::SetString("Inventory", "{bad");
  ASSERT_TRUE(GameGPS::Save());
  NewLaunch();
  Run(2.3f);  // the loading scene takes two seconds
  after = Saved();
  EXPECT_EQ(Get(after, "Inventory.unreadable"), bad) << "an earlier kept text stays";
  EXPECT_EQ(Get(after, "Inventory.unreadable.2"), "{bad") << "and the new one is kept beside it";
  EXPECT_EQ(nlohmann::json::parse(Get(after, "Inventory"))["items"].size(), 0u);
}

}  // namespace
