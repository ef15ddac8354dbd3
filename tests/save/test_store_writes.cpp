// Repeated writes and reads of the same values, as every frame makes them:
// whatever the store skips, the entries, their masked texts and what reads
// give back must be what a fresh write and read would give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/culture.h"
#include "platform/os.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "store_fixture.h"

namespace {

using savetest::Entries;
using savetest::StoreTest;

// Writing an equal value must change neither the masked bytes nor the order. The loop writes "a"
// before "b" on purpose: the entries must stay b, a, c, d as first written.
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

// Each change makes outdated something the store could have remembered about "k": its number, its
// text, its place or the culture. The next read must see the change, and the next write must not
// be skipped as a repeat.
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
         // The new entry has the same key and the same position 0 as the removed one, so neither
         // is enough to tell that the remembered 2.5 no longer applies.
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
    // GetInt gives the number only when it is whole: 7 reads as 7, while 2.5 reads as 0.
    EXPECT_EQ(GameGPS::GetInt("k"), static_cast<int>(c.read) == c.read ? static_cast<int>(c.read) : 0);
    // This is the same number as before the change. Comparing it only with the last number written
    // would skip the write and leave, for example, "7" in place of "2.5".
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
  // The second read repeats the first because a loaded entry was never written by a setter;
  // whatever the first read remembers must give the same answer.
  EXPECT_EQ(GameGPS::GetInt("n"), 41);
  EXPECT_EQ(GameGPS::GetString("s"), "word");
  // 41 is already the loaded text's number, so the masked bytes must come out equal to the loaded
  // ones, while 42 below must replace them in place.
  GameGPS::SetInt("n", 41);
  EXPECT_EQ(GameGPS::data.items[0].Value, loaded.items[0].Value);
  GameGPS::SetInt("n", 42);
  EXPECT_EQ(GameGPS::GetInt("n"), 42);
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, std::string>>{{"n", "42"}, {"s", "word"}}));
}

}  // namespace

namespace {

// The store as a save would see it: every entry's key and masked bytes.
std::vector<std::pair<std::string, std::string>> MaskedEntries() {
  std::vector<std::pair<std::string, std::string>> out;
  // Copies the masked bytes as they stand, in list order, so a list taken after one step is not
  // altered by the steps that follow.
  for (const auto& e : GameGPS::data.items) out.emplace_back(e.Key, e.Value.str());
  return out;
}

// One write per type, by the key's index in kNames.
struct Writer {
  // The steps know a key only by its index, which lets one list of steps run both by name and
  // through kept keys.
  std::function<void(size_t, int32_t)> i;
  std::function<void(size_t, float)> f;
  std::function<void(size_t, double)> d;
  std::function<void(size_t, bool)> b;
};

// "a" twice: two call sites of one key; "" is no key at all.
const std::vector<std::string> kNames = {"a", "b", "c", "flag", "", "a"};

}  // namespace

// The same writes by name and through kept keys, with the store changed in
// between in every other way it can change: after every step both leave
// the same entries, in the same order, with the same masked bytes.
TEST_F(StoreTest, AKeptKeyWritesWhatItsNameWrites) {
  // Shared by the steps, so their order matters: one step fills it and the next puts it back. Each
  // run fills it again before using it, so nothing carries over from the run before.
  DataState copy;  // taken and put back by the steps
  const auto replaceFirst = [] { GameGPS::data.items[0].Value = B64X::Encode("9"); };
  const std::vector<std::pair<const char*, std::function<void(const Writer&)>>> steps = {
      {"first writes", [](const Writer& w) { w.d(1, 2.5); w.i(0, 7); w.f(2, 0.25f); w.b(3, true); }},
      {"the same again", [](const Writer& w) { w.d(1, 2.5); w.i(0, 7); w.f(2, 0.25f); w.b(3, true); }},
      {"changed and back", [](const Writer& w) {
         // Every entry takes another value and then its earlier one again, so this step must end
         // with the same entries as the step before it.
         w.i(0, 8); w.d(1, -0.0); w.f(2, 1e30f); w.b(3, false);
         w.i(0, 7); w.d(1, 2.5); w.f(2, 0.25f); w.b(3, true);
       }},
      {"two call sites of one key", [](const Writer& w) { w.i(5, 9); w.i(0, 7); w.i(5, 7); w.i(0, 7); }},
      {"a text over each", [](const Writer& w) {
         // The numbers below equal the last ones written through each key, yet they must be
         // written, because the entries now hold "x".
         for (const char* k : {"a", "b", "c", "flag"}) GameGPS::SetString(k, "x");
         w.d(1, 2.5); w.i(0, 7); w.f(2, 0.25f); w.b(3, true);
       }},
      {"a masked text replaced directly", [&](const Writer& w) { replaceFirst(); w.d(1, 2.5); w.i(0, 7); }},
      {"copied, then changed", [&](const Writer& w) { copy = GameGPS::data; w.d(1, 3.5); w.i(0, 1); }},
      {"the copy put back", [&](const Writer& w) { GameGPS::ReplaceData(copy); w.d(1, 3.5); w.i(0, 7); }},
      {"moved out and back", [](const Writer& w) {
         DataState moved = std::move(GameGPS::data);
         GameGPS::ReplaceData(std::move(moved));
         w.d(1, 2.5); w.i(0, 7); w.f(2, 0.25f);
       }},
      {"moved out, its entries kept elsewhere, and another list in its place", [&](const Writer& w) {
         // The eight other keys go in before "a", "b" and "c" are written again, so a place that a
         // kept key remembers may now belong to another entry.
         copy = std::move(GameGPS::data);
         for (int k = 0; k < 8; ++k) GameGPS::SetInt("other" + std::to_string(k), k);
         w.i(0, 7); w.d(1, 2.5); w.f(2, 0.5f);
       }},
      {"emptied and refilled in the same storage", [](const Writer& w) {
         // The refill puts "a", "b", "c" and "flag" at positions 0 to 3, whatever stood there in
         // the previous step.
         GameGPS::data.items.clear();
         w.i(0, 7); w.d(1, 2.5); w.f(2, 0.5f); w.b(3, true);
       }},
      {"the list grown by other keys", [](const Writer& w) {
         // Forty more entries can make the list move its storage, so a kept key must not rely on
         // where its entry used to lie in memory.
         for (int k = 0; k < 40; ++k) GameGPS::SetInt("more" + std::to_string(k), k);
         w.d(1, 2.5); w.i(0, 7); w.f(2, 0.5f);
       }},
      {"a key deleted and written again", [](const Writer& w) { GameGPS::DeleteKey("a"); w.i(0, 7); w.i(5, 7); }},
      {"an earlier key deleted", [](const Writer& w) {
         // "b" stands before "c" and "flag" here, so removing it moves both down one place. Their
         // writes must follow them, and "b" must be appended at the end.
         GameGPS::DeleteKey("b");
         w.f(2, 0.5f); w.b(3, true); w.d(1, 2.5);
       }},
      {"the culture changed", [](const Writer& w) {
         plat::Os::SetCultureOverride("ru-RU");
         // The numbers are unchanged but their texts are not: 0.5 must become "0,5" here and "0.5"
         // again after the switch back.
         w.f(2, 0.5f); w.d(1, 2.5); w.i(0, -7000);
         plat::Os::SetCultureOverride("en-US");
         w.f(2, 0.5f); w.d(1, 2.5);
       }},
      {"no name", [](const Writer& w) { w.i(4, 1); w.f(4, 1); w.d(4, 1); w.b(4, true); }},
      {"the store emptied", [](const Writer& w) {
         GameGPS::ReplaceData(DataState{});
         w.b(3, true); w.i(0, 7); w.d(1, 2.5);
       }},
  };
  // Starts from the same culture and an empty store each time, so the two runs differ only in the
  // writer. The entries are recorded after each step, which lets a mismatch be traced to the step
  // that caused it.
  const auto play = [&](const Writer& w) {
    plat::Os::SetCultureOverride("en-US");
    GameGPS::ReplaceData(DataState{});
    std::vector<std::vector<std::pair<std::string, std::string>>> seen;
    for (const auto& [what, step] : steps) {
      step(w);
      seen.push_back(MaskedEntries());
    }
    return seen;
  };
  const auto byName = play({[](size_t k, int32_t v) { GameGPS::SetInt(kNames[k], v); },
                            [](size_t k, float v) { GameGPS::SetFloat(kNames[k], v); },
                            [](size_t k, double v) { GameGPS::SetDouble(kNames[k], v); },
                            [](size_t k, bool v) { GameGPS::SetBool(kNames[k], v); }});
  // One StoreKey per index, so indexes 0 and 5 are separate objects for the key "a". When 5 writes
  // 9 and 0 then writes 7, key 0 has 7 as its own last number but must still write, since the
  // entry holds 9.
  std::vector<StoreKey> keys;
  for (const std::string& n : kNames) keys.emplace_back(n);
  const auto byKey = play({[&](size_t k, int32_t v) { GameGPS::SetInt(keys[k], v); },
                           [&](size_t k, float v) { GameGPS::SetFloat(keys[k], v); },
                           [&](size_t k, double v) { GameGPS::SetDouble(keys[k], v); },
                           [&](size_t k, bool v) { GameGPS::SetBool(keys[k], v); }});
  ASSERT_EQ(byKey.size(), steps.size());
  for (size_t s = 0; s < steps.size(); ++s) EXPECT_EQ(byKey[s], byName[s]) << "after: " << steps[s].first;
  EXPECT_EQ(GameGPS::GetDouble(keys[1]), 2.5);
}

namespace {

// A number written again and again becomes its entry's text only when the
// entry is read or saved. Whatever comes between, each entry must read, mask
// and save exactly as if every write had been made at once: `at once` is a
// store written by hand with the texts those writes would have made.
TEST_F(StoreTest, ANumberMadeIntoItsTextLaterReadsAsIfWrittenAtOnce) {
  // Static storage lets the lambdas below use the key without capturing it.
  static const StoreKey kTimer{"timer"};
  struct Case {
    const char* what;
    std::function<void()> play;  // writes, then does what may read
    std::vector<std::pair<std::string, std::string>> atOnce;  // key, plain text
  };
  // Writes n numbers a sixtieth apart, the last being from + (n - 1) / 60. From 1.0 with 120
  // writes that is 1 + 119 / 60, about 2.983, the only one whose text the entry should show.
  const auto frames = [](const auto& write, double from, int n) {
    for (int k = 0; k < n; ++k) write(from + k / 60.0);
  };
  const std::vector<Case> cases = {
      {"by name, every frame",
       [&] { frames([](double v) { GameGPS::SetDouble("t", v); }, 1.0, 120); },
       {{"t", plat::Culture::DoubleText(1.0 + 119 / 60.0)}}},
      {"through a kept key, and back to an earlier number",
       [&] {
         frames([](double v) { GameGPS::SetFloat(kTimer, static_cast<float>(v)); }, 10.0, 30);
         // Goes back to the first number of the run after 29 others, so the text must be "10" and
         // not that of the last larger number.
         GameGPS::SetFloat(kTimer, 10.f);
       },
       {{"timer", "10"}}},
      {"the culture changed before it was read",
       [] {
         GameGPS::SetDouble("d", 2.25);
         GameGPS::SetDouble("d", 3.5);
         // 3.5 was written under en-US, so its text must be "3.5" even though it is first read
         // after the switch. Only "e", written afterwards, gets the comma.
         plat::Os::SetCultureOverride("ru-RU");
         GameGPS::SetDouble("e", 4.5);
       },
       {{"d", "3.5"}, {"e", "4,5"}}},
      {"a text written over it",
       [] {
         GameGPS::SetInt("x", 1);
         GameGPS::SetInt("x", 2);
         // The 2 before it may not have become text yet; it must be dropped, or it would later
         // overwrite "word".
         GameGPS::SetString("x", "word");
       },
       {{"x", "word"}}},
      {"a number of another type over it",
       [] {
         GameGPS::SetInt("x", 1);
         GameGPS::SetInt("x", 2);
         GameGPS::SetFloat("x", 0.5f);
         GameGPS::SetBool("y", true);
       },
       {{"x", "0.5"}, {"y", "1"}}},
      {"an earlier entry deleted",
       [] {
         GameGPS::SetInt("a", 1);
         GameGPS::SetInt("b", 1);
         GameGPS::SetInt("b", 2);
         // Moves "b" from position 1 to 0 while its 2 may still be waiting to become text, so the
         // waiting number has to stay with its entry and not with the position.
         GameGPS::DeleteKey("a");
         GameGPS::SetInt("b", 3);
       },
       {{"b", "3"}}},
      {"its own entry deleted and written anew",
       [] {
         GameGPS::SetInt("a", 1);
         GameGPS::SetInt("a", 2);
         GameGPS::DeleteKey("a");
         // "c" takes the place "a" had. The 2 left from the deleted entry must not land in "c",
         // and writing 2 again must add a new "a" after it.
         GameGPS::SetInt("c", 5);
         GameGPS::SetInt("a", 2);
       },
       {{"c", "5"}, {"a", "2"}}},
      {"the store copied, the copy put back",
       [] {
         GameGPS::SetDouble("t", 1);
         GameGPS::SetDouble("t", 2);
         // The copy must hold "2" even if that number was not yet text when it was taken, and the
         // 3 written next must not reach it.
         const DataState copy = GameGPS::data;
         GameGPS::SetDouble("t", 3);
         GameGPS::ReplaceData(copy);
       },
       {{"t", "2"}}},
      {"the store moved out and back, the list grown on the way",
       [] {
         GameGPS::SetDouble("t", 1);
         GameGPS::SetDouble("t", 2);
         DataState moved = std::move(GameGPS::data);
         // The entries grow while they are outside the store, which can move their storage. "t"
         // keeps position 0, and the 4 written after the return must land there.
         for (int k = 0; k < 40; ++k) moved.Append({"more" + std::to_string(k), B64X::Encode("0")});
         GameGPS::ReplaceData(std::move(moved));
         GameGPS::SetDouble("t", 4);
       },
       [] {
         std::vector<std::pair<std::string, std::string>> e = {{"t", "4"}};
         for (int k = 0; k < 40; ++k) e.emplace_back("more" + std::to_string(k), "0");
         return e;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Os::SetCultureOverride("en-US");
    GameGPS::ReplaceData(DataState{});
    c.play();
    // Built with Append and Encode alone, so the expected state does not depend on the setters
    // under test.
    DataState atOnce;
    for (const auto& [key, plain] : c.atOnce) atOnce.Append({key, B64X::Encode(plain)});
    // The masked bytes, the save's text and every read.
    std::vector<std::pair<std::string, std::string>> masked;
    for (const auto& e : atOnce.items) masked.emplace_back(e.Key, e.Value.str());
    // Compared before the GetString calls, so the entries must come out right without a getter
    // having read them first.
    EXPECT_EQ(MaskedEntries(), masked);
    EXPECT_EQ(GameGPS::StateJson(GameGPS::data), GameGPS::StateJson(atOnce));
    for (const auto& [key, plain] : c.atOnce) EXPECT_EQ(GameGPS::GetString(key), plain) << key;
  }
  plat::Os::SetCultureOverride("en-US");
}

}  // namespace
