// Repeated writes and reads of the same values, as every frame makes them:
// whatever the store skips, the entries, their masked texts and what reads
// give back must be what a fresh write and read would give.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/os.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "store_fixture.h"

namespace {

using savetest::Entries;
using savetest::StoreTest;

TEST_F(StoreTest, RepeatedWritesKeepTheMaskedBytesAndTheFirstWriteOrder) {
  GameGPS::SetDouble("b", 1234.5);
  GameGPS::SetInt("a", -7);
  GameGPS::SetFloat("c", 0.25f);
  GameGPS::SetString("d", "text");
  DataState before = GameGPS::data;
  for (int i = 0; i < 3; ++i) {
    GameGPS::SetInt("a", -7);
    GameGPS::SetDouble("b", 1234.5);
    GameGPS::SetFloat("c", 0.25f);
    GameGPS::SetString("d", "text");
    GameGPS::SetString("a", "-7");  // the same text by another setter
  }
  ASSERT_EQ(GameGPS::data.items.size(), before.items.size());
  for (size_t i = 0; i < before.items.size(); ++i) {
    EXPECT_EQ(GameGPS::data.items[i].Key, before.items[i].Key);
    EXPECT_EQ(GameGPS::data.items[i].Value, before.items[i].Value) << before.items[i].Key;
  }
  EXPECT_EQ(GameGPS::StateJson(GameGPS::data), GameGPS::StateJson(before));
}

TEST_F(StoreTest, WritesAndReadsFollowEveryChangeOfTheEntryOrTheCulture) {
  struct Case {
    const char* what;
    std::function<void()> change;  // after "k" was written as 2.5 and read
    double read;                   // what GetDouble("k") gives then
    std::string text;              // the text stored after SetDouble("k", 2.5)
  };
  const Case cases[] = {
      {"a string over the number", [] { GameGPS::SetString("k", "7"); }, 7, "2.5"},
      {"the masked text replaced directly", [] { GameGPS::data.items[0].Value = B64X::Encode("9"); }, 9, "2.5"},
      {"the entry removed and written again as another type", [] {
         GameGPS::DeleteKey("k");
         GameGPS::SetInt("k", 3);
       }, 3, "2.5"},
      {"the culture changed", [] { plat::Os::SetCultureOverride("ru-RU"); }, 2.5, "2,5"},
      {"an unparsable text", [] { GameGPS::SetString("k", "x"); }, 0, "2.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Os::SetCultureOverride("en-US");
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetDouble("k", 2.5);
    ASSERT_EQ(GameGPS::GetDouble("k"), 2.5);
    c.change();
    EXPECT_EQ(GameGPS::GetDouble("k"), c.read);
    EXPECT_EQ(GameGPS::GetInt("k"), static_cast<int>(c.read) == c.read ? static_cast<int>(c.read) : 0);
    GameGPS::SetDouble("k", 2.5);
    EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, std::string>>{{"k", c.text}}));
    EXPECT_EQ(GameGPS::data.items[0].Value, B64X::Encode(c.text));
    EXPECT_EQ(GameGPS::GetDouble("k"), 2.5);
  }
  plat::Os::SetCultureOverride("en-US");
}

TEST_F(StoreTest, ALoadedStoreReadsItsValuesAndWritesOverThem) {
  DataState loaded;
  loaded.items = {{"n", B64X::Encode("41")}, {"s", B64X::Encode("word")}};
  GameGPS::ReplaceData(loaded);
  EXPECT_EQ(GameGPS::GetInt("n"), 41);
  EXPECT_EQ(GameGPS::GetInt("n"), 41);
  EXPECT_EQ(GameGPS::GetString("s"), "word");
  GameGPS::SetInt("n", 41);
  EXPECT_EQ(GameGPS::data.items[0].Value, loaded.items[0].Value);
  GameGPS::SetInt("n", 42);
  EXPECT_EQ(GameGPS::GetInt("n"), 42);
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, std::string>>{{"n", "42"}, {"s", "word"}}));
}

}  // namespace
