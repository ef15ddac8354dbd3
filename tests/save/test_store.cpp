/*
 * Exercises the GameGPS key-value store through its typed setters and getters. A write turns the
 * value into text in the current culture, masks it with B64X and puts it in GameGPS::data.items;
 * the cases then check the getters' results, the decoded entries or the masked bytes. The store
 * and the culture override are shared static state, so the cases count on an empty store at the
 * start, and the order of culture switch, write and read decides what each one proves.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/os.h"
#include "save/b64x.h"
#include "save/gamegps.h"
#include "store_fixture.h"

namespace {

using savetest::Entries;
using savetest::StoreTest;


TEST_F(StoreTest, EmptyNamesAreIgnored) {
  GameGPS::SetInt("", 5);
  GameGPS::SetString("", "x");
  EXPECT_TRUE(GameGPS::data.items.empty());
  EXPECT_EQ(GameGPS::GetInt("", 7), 7);
  EXPECT_EQ(GameGPS::GetString("", "d"), "d");
  EXPECT_FALSE(GameGPS::HasKey(""));
  GameGPS::DeleteKey("");
}

// The default answers only for an absent key. Once the key exists, a text that does not parse
// gives 0, even with a default of 7.
TEST_F(StoreTest, MissingKeysGiveTheDefaultAndBadTextsZero) {
  EXPECT_EQ(GameGPS::GetInt("k", 7), 7);
  EXPECT_EQ(GameGPS::GetInt("k"), 0);
  EXPECT_EQ(GameGPS::GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(GameGPS::GetDouble("k", 3.5), 3.5);
  EXPECT_TRUE(GameGPS::GetBool("k", true));
  EXPECT_EQ(GameGPS::GetString("k", "d"), "d");

  const char* badNumbers[] = {"abc", "", "1.5.5", "1 5"};
  for (const char* text : badNumbers) {
    GameGPS::SetString("k", text);
    EXPECT_EQ(GameGPS::GetInt("k", 7), 0) << text;
    EXPECT_EQ(GameGPS::GetFloat("k", 7), 0) << text;
    EXPECT_EQ(GameGPS::GetDouble("k", 7), 0) << text;
  }
  // GetInt takes plain integer texts only and neither rounds nor expands: "2.5" gives 0, and so
  // does "1E+07", although GetDouble reads the latter as 10000000.
  GameGPS::SetFloat("k", 2.5f);
  EXPECT_EQ(GameGPS::GetInt("k", 7), 0);
  GameGPS::SetString("k", "1E+07");
  EXPECT_EQ(GameGPS::GetInt("k", 7), 0);
  EXPECT_EQ(GameGPS::GetDouble("k", 7), 1e7);
}

// One write and the text it must leave. A double carries the value for all four kinds, since it
// holds each int32_t exactly, 2147483647 included.
struct ValueCase {
  enum Kind { Int, Float, Double, Bool } kind;
  double value;
  const char* culture;
  const char* text;
};

// Floats keep 7 significant digits and doubles 15, so 0.1 + 0.2 becomes "0.3". Large and tiny
// magnitudes switch to an exponent of at least two digits, as in "1E-05", and the culture picks
// the decimal mark.
TEST_F(StoreTest, ValuesAreStoredAsTheirCultureTexts) {
  const ValueCase cases[] = {
      {ValueCase::Int, -1234567, "en-US", "-1234567"},
      {ValueCase::Int, 2147483647, "ru-RU", "2147483647"},
      {ValueCase::Float, 1.2345678, "en-US", "1.234568"},
      {ValueCase::Float, 25e6, "en-US", "2.5E+07"},
      {ValueCase::Float, 1e-5, "en-US", "1E-05"},
      {ValueCase::Float, 0.25, "ru-RU", "0,25"},
      {ValueCase::Double, 0.1 + 0.2, "en-US", "0.3"},
      {ValueCase::Double, 1.5, "ru-RU", "1,5"},
      {ValueCase::Double, 1e15, "de-DE", "1E+15"},
      {ValueCase::Double, 123456789.125, "en-US", "123456789.125"},
      {ValueCase::Bool, 1, "en-US", "1"},
      {ValueCase::Bool, 0, "en-US", "0"},
  };
  for (const auto& c : cases) {
    plat::Os::SetCultureOverride(c.culture);
    switch (c.kind) {
      case ValueCase::Int: GameGPS::SetInt("k", static_cast<int32_t>(c.value)); break;
      case ValueCase::Float: GameGPS::SetFloat("k", static_cast<float>(c.value)); break;
      case ValueCase::Double: GameGPS::SetDouble("k", c.value); break;
      case ValueCase::Bool: GameGPS::SetBool("k", c.value != 0); break;
    }
    EXPECT_EQ(GameGPS::GetString("k"), c.text) << c.culture;
  }
  plat::Os::SetCultureOverride("en-US");
  // A read returns the number in the text, not the one passed in: 1.2345678f is stored as
  // "1.234568" and comes back as 1.234568f.
  GameGPS::SetFloat("f", 1.2345678f);
  EXPECT_EQ(GameGPS::GetFloat("f"), 1.234568f);
}

// A text keeps the decimal mark of the culture it was written in, so a read must accept "1,5"
// under en-US and "2.5E+20" under de-DE. Otherwise a changed device language would turn saved
// numbers into zeros.
TEST_F(StoreTest, NumbersReadBackUnderAnotherCulture) {
  plat::Os::SetCultureOverride("ru-RU");
  GameGPS::SetDouble("d", 1.5);
  GameGPS::SetFloat("f", -2.25f);
  plat::Os::SetCultureOverride("en-US");
  EXPECT_EQ(GameGPS::GetDouble("d"), 1.5);
  EXPECT_EQ(GameGPS::GetFloat("f"), -2.25f);
  GameGPS::SetDouble("e", 2.5e20);
  plat::Os::SetCultureOverride("de-DE");
  EXPECT_EQ(GameGPS::GetDouble("e"), 2.5e20);
}

TEST_F(StoreTest, NonFiniteAndExtremeDoublesReadBackAsWritten) {
  const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0)};
  for (const char* culture : {"en-US", "ru-RU"}) {
    for (double v : values) {
      plat::Os::SetCultureOverride(culture);
      GameGPS::SetDouble("hp", v);
      plat::Os::SetCultureOverride(culture == std::string("en-US") ? "ru-RU" : "en-US");
      // At 15 digits DBL_MAX is written as 1.79769313486232E+308, slightly above the largest
      // double. Reading must clamp that to DBL_MAX instead of giving infinity, and the neighbour
      // just below DBL_MAX ends up there too.
      EXPECT_EQ(GameGPS::GetDouble("hp"), std::isinf(v) ? v : std::copysign(DBL_MAX, v)) << v;
    }
    plat::Os::SetCultureOverride(culture);
    GameGPS::SetDouble("hp", std::numeric_limits<double>::quiet_NaN());
    GameGPS::SetFloat("mana", std::numeric_limits<float>::infinity());
    plat::Os::SetCultureOverride("en-US");
    EXPECT_TRUE(std::isnan(GameGPS::GetDouble("hp")));
    EXPECT_TRUE(std::isinf(GameGPS::GetFloat("mana")));
  }
}

TEST_F(StoreTest, BooleansAreTrueOnlyForOne) {
  GameGPS::SetBool("b", true);
  EXPECT_EQ(GameGPS::GetString("b"), "1");
  EXPECT_TRUE(GameGPS::GetBool("b"));
  // Only the exact text "1" is true; "01" and "1 " are not parsed as numbers. The default of true
  // shows that a present key never falls back to it.
  for (const char* text : {"true", "0", "", "01", "1 "}) {
    GameGPS::SetString("b", text);
    EXPECT_FALSE(GameGPS::GetBool("b", true)) << text;
  }
}

TEST_F(StoreTest, EntriesKeepFirstWriteOrder) {
  GameGPS::SetInt("a", 1);
  GameGPS::SetInt("b", 2);
  GameGPS::SetInt("a", 3);
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, std::string>>{{"a", "3"}, {"b", "2"}}));

  // An empty string is a stored value, so the key exists and the default "d" is not used.
  GameGPS::SetString("e", "");
  EXPECT_TRUE(GameGPS::HasKey("e"));
  EXPECT_EQ(GameGPS::GetString("e", "d"), "");

  GameGPS::DeleteKey("a");
  GameGPS::DeleteKey("missing");
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"e", ""}}));
  EXPECT_FALSE(GameGPS::HasKey("a"));
  // Deleting gives up the key's place: written again, "a" goes to the end, not back to the front.
  GameGPS::SetInt("a", 4);
  EXPECT_EQ(Entries().back(), (std::pair<std::string, std::string>{"a", "4"}));
}

TEST_F(StoreTest, KeysAreExactAndTheFirstDuplicateWins) {
  GameGPS::SetInt("needcoins(Mob (Transform))", 1);
  GameGPS::SetInt("보스코인", 2);
  EXPECT_FALSE(GameGPS::HasKey("Needcoins(Mob (Transform))"));
  EXPECT_EQ(GameGPS::GetInt("보스코인"), 2);

  DataState loaded;
  // ReplaceData keeps both entries named "x". Reads, writes and deletes all act on the first one,
  // so deleting it uncovers the second and "x" then reads 2.
  loaded.items = {{"x", B64X::Encode("1")}, {"x", B64X::Encode("2")}, {"y", B64X::Encode("3")}};
  GameGPS::ReplaceData(loaded);
  EXPECT_EQ(GameGPS::GetInt("x"), 1);
  GameGPS::SetInt("x", 9);
  EXPECT_EQ(B64X::Decode(GameGPS::data.items[0].Value), "9");
  EXPECT_EQ(B64X::Decode(GameGPS::data.items[1].Value), "2");
  GameGPS::DeleteKey("x");
  EXPECT_EQ(GameGPS::GetInt("x"), 2);
}

TEST_F(StoreTest, LookupsStayRightWhenTheListIsEditedDirectly) {
  GameGPS::SetInt("a", 1);
  GameGPS::SetInt("b", 2);
  // Erasing "a" moves "b" from position 1 to 0 without any GameGPS call, so a lookup may not trust
  // a remembered position without checking the key there.
  GameGPS::data.items.erase(GameGPS::data.items.begin());
  EXPECT_EQ(GameGPS::GetInt("b"), 2);
  EXPECT_FALSE(GameGPS::HasKey("a"));
  GameGPS::data.items.push_back({"c", B64X::Encode("3")});
  EXPECT_EQ(GameGPS::GetInt("c"), 3);
}

TEST_F(StoreTest, ValuesAreMaskedInMemory) {
  GameGPS::SetString("secret", "plain value");
  const std::string& masked = GameGPS::data.items[0].Value;
  EXPECT_NE(masked, "plain value");
  EXPECT_EQ(masked, B64X::Encode("plain value"));
  EXPECT_EQ(B64X::Decode(masked), "plain value");
  EXPECT_EQ(B64X::Encode(""), "");
  EXPECT_EQ(B64X::Decode(""), "");

  // Another launch's key gives another masked text for the same value.
  std::string a = "plain value", b = a;
  std::array<uint8_t, 16> other = B64X::Key();
  other[0] ^= 1;
  B64X::Encode(a, B64X::Key());
  B64X::Encode(b, other);
  EXPECT_NE(a, b);
  // Masking twice with the same key restores the text, so this second pass undoes the one above.
  B64X::Encode(b, other);
  EXPECT_EQ(b, "plain value");
  EXPECT_EQ(B64X::Key()[7] >> 4, 4);

  // The rewrite in place masks as a new text does, at every length and
  // whatever the buffer held before (the key repeats every 16 bytes).
  std::string text, out = "an earlier, longer masked text that the rewrite replaces";
  // Lengths 0 to 70 pass the key's 16-byte repeat four times and cover the tails between. The
  // first pass also shrinks the 56-character buffer to nothing.
  for (int n = 0; n <= 70; ++n) {
    B64X::EncodeInto(out, text);
    EXPECT_EQ(out, B64X::Encode(text)) << n;
    EXPECT_EQ(B64X::Decode(out), text) << n;
    // Odd steps add bytes from 0xC3 up and even steps add digits, so both high and ASCII bytes get
    // masked.
    text += static_cast<char>(n % 2 ? 0xC3 + n % 7 : '0' + n % 10);
  }
}

}  // namespace
