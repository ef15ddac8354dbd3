/*
 * Checks the path of a save from the store in memory to disk and back: entries become compact
 * JSON, the JSON is encrypted, the text goes into the preferences under "profile", and LoadLocal
 * reverses this. The store is static, so the fixture empties it before each test. Within a test,
 * reopening the preferences and replacing the store plays the part of a new launch, so what is
 * read can come only from disk. The later tests damage the stored text or make the write fail,
 * then check what survives, what is set aside under "profile.unreadable" and what the log says.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/cipher.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "save/aes.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "save/profile_blob.h"
#include "store_fixture.h"

namespace {

using savetest::Entries;
using savetest::StoreTest;


// The result is dereferenced unchecked, so this needs usable cipher settings, which the fixture
// puts in place.
std::string Encrypt(const std::string& plain, const std::string& password = GameGPS::Password()) {
  return *AES::Encrypt(plain, password);
}

// Reads the preferences file again from disk.
void ReopenPrefs(const std::filesystem::path& dir) { plat::Prefs::Open(dir.string()); }

TEST_F(StoreTest, JsonIsCompactAndInOrder) {
  EXPECT_EQ(GameGPS::StateJson(DataState{}), R"({"realtimeSinceStartup":0,"items":[]})");
  GameGPS::SetInt("b", 1);
  GameGPS::SetString("a", "x\"y\\z\n\x01");
  GameGPS::data.realtimeSinceStartup = 180.5f;
  EXPECT_EQ(GameGPS::StateJson(GameGPS::data),
            R"({"realtimeSinceStartup":180.5,"items":[{"Key":"b","Value":"1"},{"Key":"a","Value":"x\"y\\z\n\u0001"}]})");
}

TEST_F(StoreTest, PlayTimeReadsBackAsTheSameFloat) {
  // 16777217 has no float of its own and becomes 16777216; 3.4e38 lies just under the float
  // maximum. The comparison is exact, so the JSON must carry enough digits (nine significant ones
  // always do).
  for (float t : {0.1f, 123.456f, 1e-7f, 16777217.f, 3.4e38f, 86400.75f}) {
    DataState s;
    s.realtimeSinceStartup = t;
    DataState back;
    std::string error;
    ASSERT_TRUE(GameGPS::ParseStateJson(GameGPS::StateJson(s), back, error)) << error;
    EXPECT_EQ(back.realtimeSinceStartup, t);
  }
}

TEST_F(StoreTest, CipherPadsToWholeBlocksAndStripsTheZeros) {
  for (size_t n : {0u, 15u, 16u, 17u, 48u, 49u}) {
    std::string plain(n, 'j');
    std::string blob = Encrypt(plain);
    std::string bytes;
    ASSERT_TRUE(plat::cipher::Base64Decode(blob, bytes));
    // Lengths 0, 15, 16, 17, 48 and 49 give 0, 16, 16, 32, 48 and 64 bytes. A text that fills its
    // last block gets no extra one, unlike with PKCS#7 padding.
    EXPECT_EQ(bytes.size(), (n + 15) / 16 * 16) << n;
    EXPECT_EQ(*AES::Decrypt(blob, GameGPS::Password()), plain);
  }
}

TEST_F(StoreTest, SaveAndReloadKeepEveryTextThroughThePreferencesFile) {
  GameGPS::SetString("이름", "보스코인잘옴");
  GameGPS::SetString("quotes", "say \"hi\" \\ back/slash");
  GameGPS::SetString("control", std::string("a\x01\tb\nc\x7f", 7));
  GameGPS::SetString("empty", "");
  GameGPS::SetDouble("coins", 1.5e300);
  GameGPS::SetInt("gems", -42);
  auto before = Entries();
  auto masked = GameGPS::data.items;

  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(Entries(), before);  // still readable, still masked with this launch's key
  for (size_t i = 0; i < masked.size(); ++i) EXPECT_EQ(GameGPS::data.items[i].Value, masked[i].Value);

  auto file = plat::ReadFile(plat::Prefs::FilePath());
  ASSERT_TRUE(file);
  // Neither a value nor a key name may appear as plain text in the file.
  EXPECT_EQ(file->find("보스코인잘옴"), std::string::npos);
  EXPECT_EQ(file->find("coins"), std::string::npos);

  ReopenPrefs(dir_);
  GameGPS::ReplaceData(DataState{});
  GameGPS::LoadLocal();
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(GameGPS::GetDouble("coins"), 1.5e300);
}

TEST_F(StoreTest, BytesThatAreNotUtf8StillLeaveAReadableSave) {
  // 0xFF never occurs in UTF-8 and 0xC3 lacks the byte that must follow it. Each becomes one
  // U+FFFD (EF BF BD), so the save stays readable although the two original bytes are lost.
  GameGPS::SetString("bad", std::string("ok\xff\xc3", 4));
  ASSERT_TRUE(GameGPS::Save());
  GameGPS::ReplaceData(DataState{});
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::GetString("bad"), "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(StoreTest, EmptyStoreSavesAnEmptyList) {
  ASSERT_TRUE(GameGPS::Save());
  auto plain = AES::Decrypt(plat::Prefs::GetString("profile"), GameGPS::Password());
  EXPECT_EQ(*plain, R"({"realtimeSinceStartup":0,"items":[]})");
  // The entry added after the save must be gone: loading replaces the list and does not merge into
  // it.
  GameGPS::SetInt("x", 1);
  GameGPS::LoadLocal();
  EXPECT_TRUE(GameGPS::data.items.empty());
}

TEST_F(StoreTest, EachSaveAddsTheTimeSinceThePreviousOne) {
  plat::Time::realtimeSinceStartup = 60;
  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 60.f);
  // The clock counts from launch, not from the last save, so this save may add only 120 - 60 = 60;
  // adding the whole clock would give 180.
  plat::Time::realtimeSinceStartup = 120;
  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 120.f);
  ReopenPrefs(dir_);
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 120.f);
}

TEST_F(StoreTest, AnHourOfFramesStoresAnHourOfPlayTime) {
  plat::Engine& e = plat::Engine::Get();
  e.Reset();
  ASSERT_TRUE(GameGPS::Save());  // the count starts here
  // This is about 216,000 frames. A float between 2048 and 4096 moves in steps of 1/4096 s, so a
  // running float sum would round each 1/60 s frame from 68.3 steps to 68 and end several seconds
  // short, far outside the 0.1 allowed.
  e.RunSeconds(3600.f, 1.f / 60.f);
  ASSERT_TRUE(GameGPS::Save());
  EXPECT_NEAR(GameGPS::data.realtimeSinceStartup, 3600.0, 0.1);
}

TEST_F(StoreTest, MissingProfileLeavesTheStoreAndLogsNothing) {
  plat::LogCapture log;
  GameGPS::SetInt("x", 1);
  // Having no stored profile is an ordinary state, so unlike an unreadable one it neither clears
  // the store nor logs.
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::GetInt("x"), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreTest, UnreadableProfilesStartEmptyAndAreKeptAside) {
  GameGPS::SetString("k", "v");
  ASSERT_TRUE(GameGPS::Save());
  const std::string good = plat::Prefs::GetString("profile");
  std::string deep = R"({"items":)" + std::string(100, '[') + std::string(100, ']') + "}";

  // The good text is 60 bytes of JSON, padded to 64 and encoded as 88 characters. Dropping 24
  // leaves three whole blocks, which decrypt into JSON that breaks off; dropping one leaves 87, no
  // longer a multiple of 4. 1e300 is a valid double but exceeds the float range. The NUL case
  // passes its length, 14, because a plain C string would end at the NUL.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated by one character", good.substr(0, good.size() - 1)},
      {"truncated by a block", good.substr(0, good.size() - 24)},
      {"wrong length", good + "A"},
      {"bad characters", "!!!!" + good.substr(4)},
      {"white space", good.substr(0, 4) + " " + good.substr(5)},
      {"wrong key", Encrypt(GameGPS::StateJson(GameGPS::data), "AnotherPassword!")},
      {"trailing garbage", good + "AAAAAAAAAAAAAAAAAAAAAA=="},
      {"bad JSON", Encrypt(R"({"items":[{"Key":"k","Value":"v"})")},
      {"deep JSON", Encrypt(deep)},
      {"not an object", Encrypt("[]")},
      {"items not a list", Encrypt(R"({"items":"x"})")},
      {"key not a text", Encrypt(R"({"items":[{"Key":5,"Value":"v"}]})")},
      {"value not a text", Encrypt(R"({"items":[{"Key":"k","Value":5}]})")},
      {"play time a text", Encrypt(R"({"realtimeSinceStartup":"5","items":[]})")},
      {"play time too large", Encrypt(R"({"realtimeSinceStartup":1e300,"items":[]})")},
      {"invalid UTF-8", Encrypt("{\"items\":[{\"Key\":\"\xff\",\"Value\":\"v\"}]}")},
      {"NUL inside", Encrypt(std::string("{\"items\":[]}\0x", 14))},
      {"only padding", Encrypt(std::string(16, '\0'))},
  };
  for (const auto& [name, blob] : cases) {
    SCOPED_TRACE(name);
    tmp_.Empty();  // no .bak to fall back on
    ReopenPrefs(dir_);
    plat::Prefs::SetString("profile", blob);
    ASSERT_TRUE(plat::Prefs::Save());
    GameGPS::ReplaceData(DataState{});
    // Marks the store, so the empty list checked below proves that a failed load clears it.
    GameGPS::SetInt("before", 1);

    plat::LogCapture log;
    GameGPS::LoadLocal();
    EXPECT_TRUE(GameGPS::data.items.empty());
    EXPECT_EQ(GameGPS::data.realtimeSinceStartup, 0.f);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string line = log.Lines()[0];
    EXPECT_NE(line.find("profile.unreadable"), std::string::npos) << line;
    // The log may say where the text was put, but must not contain the password, the salt, the
    // vector or the start of the save.
    for (const std::string& secret : {GameGPS::Password(), AES::SaltKey(), AES::VIKey(), blob.substr(0, 12)})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(plat::Prefs::GetString("profile.unreadable"), blob);
    // Loading leaves the damaged text in place. The next Save replaces it, and the copy set aside
    // must outlive that.
    EXPECT_EQ(plat::Prefs::GetString("profile"), blob);

    GameGPS::SetInt("after", 2);
    ASSERT_TRUE(GameGPS::Save());
    ReopenPrefs(dir_);
    EXPECT_EQ(plat::Prefs::GetString("profile.unreadable"), blob);
    GameGPS::ReplaceData(DataState{});
    GameGPS::LoadLocal();
    EXPECT_EQ(GameGPS::GetInt("after"), 2);
  }
}

// A damaged profile beside a readable .bak: the game goes on from the .bak,
// both texts stay, and the first save does not rotate the good .bak away.
TEST_F(StoreTest, DamagedProfileContinuesTheBackupsGameAndKeepsBothTexts) {
  GameGPS::SetInt("deathnum", 12);
  GameGPS::data.realtimeSinceStartup = 70.f;
  ASSERT_TRUE(GameGPS::Save());
  const std::string older = plat::Prefs::GetString("profile");
  GameGPS::SetInt("deathnum", 13);
  ASSERT_TRUE(GameGPS::Save());  // .bak now holds stage 12
  const std::string newer = plat::Prefs::GetString("profile");
  // Rounds half the length down to a multiple of 4, so the cut text still consists of whole Base64
  // groups: 108 characters would halve to 54 and be cut at 52.
  const std::string damaged = newer.substr(0, newer.size() / 2 - newer.size() / 2 % 4);
  plat::Prefs::SetString("profile", damaged);
  // Written straight to the file, because Prefs::Save would move the current file to the .bak and
  // push out stage 12.
  ASSERT_TRUE(plat::WriteFileAtomic(plat::Prefs::FilePath(),
                                    nlohmann::json{{"profile", damaged}}.dump()));  // as a torn write would

  ReopenPrefs(dir_);
  GameGPS::ReplaceData(DataState{});
  plat::LogCapture log;
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::GetInt("deathnum"), 12);
  EXPECT_FLOAT_EQ(GameGPS::data.realtimeSinceStartup, 70.f);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("preferences.json.bak"), std::string::npos) << log.Lines()[0];

  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(plat::Prefs::BackupString("profile"), older);
  ReopenPrefs(dir_);
  EXPECT_EQ(plat::Prefs::GetString("profile.unreadable"), damaged);
  GameGPS::ReplaceData(DataState{});
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::GetInt("deathnum"), 12);
  // Only the save after that moves the (now readable) file to the .bak.
  auto current = plat::ReadFile(plat::Prefs::FilePath());
  GameGPS::SetInt("deathnum", 14);
  ASSERT_TRUE(GameGPS::Save());
  EXPECT_EQ(plat::ReadFile(plat::Prefs::FilePath() + ".bak"), current);
}

// Each damaged launch keeps its own text; the reason says when the cipher
// settings, not the save, are at fault.
TEST_F(StoreTest, EveryDamagedLaunchKeepsItsTextAndNamesAWrongCipher) {
  GameGPS::SetInt("k", 1);
  ASSERT_TRUE(GameGPS::Save());
  const std::string good = plat::Prefs::GetString("profile");
  struct Case {
    std::string blob;
    bool wrongCipher;
  };
  // The first text fails as Base64, the second does not decrypt to a store under the configured
  // password, and the third decrypts well but its JSON breaks off. Only the second points to the
  // settings.
  const Case launches[] = {
      {good.substr(0, good.size() - 1), false},
      {Encrypt(GameGPS::StateJson(GameGPS::data), "AnotherPassword!"), true},
      {Encrypt(R"({"items":[{"Key":"k")"), false},
  };
  std::vector<std::string> kept;
  for (const auto& c : launches) {
    plat::Prefs::SetString("profile", c.blob);
    ASSERT_TRUE(plat::Prefs::Save());
    // With a readable .bak left from the Save above, LoadLocal would continue from that instead.
    std::filesystem::remove(dir_ / "preferences.json.bak");
    ReopenPrefs(dir_);
    plat::LogCapture log;
    GameGPS::LoadLocal();
    ASSERT_EQ(log.Lines().size(), 1u);
    bool named = log.Lines()[0].find("does not decrypt with the configured cipher settings") != std::string::npos;
    EXPECT_EQ(named, c.wrongCipher) << log.Lines()[0];
    GameGPS::SetInt("k", 2);
    ASSERT_TRUE(GameGPS::Save());
    kept.push_back(c.blob);
  }
  ReopenPrefs(dir_);
  EXPECT_EQ(plat::Prefs::GetString("profile.unreadable"), kept[0]);
  // Numbering starts at 2, since the first text took the plain name; a copy already kept is not
  // overwritten.
  EXPECT_EQ(plat::Prefs::GetString("profile.unreadable.2"), kept[1]);
  EXPECT_EQ(plat::Prefs::GetString("profile.unreadable.3"), kept[2]);
}

TEST_F(StoreTest, FailedWriteIsReportedAndKeepsThePreviousFile) {
  GameGPS::SetInt("x", 1);
  ASSERT_TRUE(GameGPS::Save());
  auto previous = plat::ReadFile(plat::Prefs::FilePath());

  GameGPS::SetInt("x", 2);
  // With the rename refused, the old file has to stay byte for byte, and the reload below gives 1,
  // not 2.
  plat::Prefs::FailBeforeRenameForTest(true);
  plat::LogCapture log;
  EXPECT_FALSE(GameGPS::Save());
  EXPECT_EQ(log.Lines().size(), 1u);
  plat::Prefs::FailBeforeRenameForTest(false);
  EXPECT_EQ(plat::ReadFile(plat::Prefs::FilePath()), previous);

  ReopenPrefs(dir_);
  GameGPS::ReplaceData(DataState{});
  GameGPS::LoadLocal();
  EXPECT_EQ(GameGPS::GetInt("x"), 1);
}

TEST_F(StoreTest, UnusableCipherSettingsFailWithoutShowingThem) {
  // AES needs a vector as long as its 16-byte block, and this one has 12 characters. Save must
  // fail before it puts anything under "profile".
  plat::Config::Set("cipher.vector", "short-vector");
  GameGPS::SetInt("x", 1);
  plat::LogCapture log;
  EXPECT_FALSE(GameGPS::Save());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].find("short-vector"), std::string::npos);
  EXPECT_FALSE(plat::Prefs::Has("profile"));
}

}  // namespace
