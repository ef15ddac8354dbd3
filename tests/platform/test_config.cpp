// Configuration values of the wrong type or range: the default, and one
// warning line per key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/config.h"
#include "platform/http.h"
#include "platform/log.h"

namespace {

using nlohmann::json;
using plat::Config;

// Configuration is shared by the process, so it is emptied on both sides of each test; values set
// here do not reach other tests.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    Config::Clear();
  }
  void TearDown() override { Config::Clear(); }
};

// Reads `key` with the getter of `kind` and returns what it gave, as text.
std::string Read(const std::string& kind, const std::string& key) {
  // The arguments are the default and then the lowest and highest accepted value, the same numbers
  // the expected warnings quote.
  if (kind == "int") return std::to_string(Config::GetInt(key, 18673, 1, 65535));
  // Written through JSON so that 7 reads "7.0", the style the warnings use; std::to_string would
  // give "7.000000".
  if (kind == "double") return json(Config::GetDouble(key, 2.5, 0, 10)).dump();
  if (kind == "bool") return Config::GetBool(key, true) ? "true" : "false";
  return Config::GetString(key, "127.0.0.1");
}

TEST_F(ConfigTest, AnUnusableValueGivesTheDefaultAndOneLine) {
  struct Case {
    const char* kind;
    json value;  // null: the key is missing
    std::string got, line;  // line empty: nothing logged
  };
  // The largest unsigned 64-bit number is here because it would turn into -1 if read as signed. In
  // the object row the six characters before the first x and 34 of the x's make up the 40 shown.
  const Case cases[] = {
      {"int", json(), "18673", ""},
      {"int", 18972, "18972", ""},
      {"int", "18972", "18673", "config: k.v: \"18972\" is not a whole number from 1 to 65535; using 18673"},
      {"int", 18972.5, "18673", "config: k.v: 18972.5 is not a whole number from 1 to 65535; using 18673"},
      {"int", -1, "18673", "config: k.v: -1 is not a whole number from 1 to 65535; using 18673"},
      {"int", 70000, "18673", "config: k.v: 70000 is not a whole number from 1 to 65535; using 18673"},
      {"int", json(uint64_t{18446744073709551615u}), "18673",
       "config: k.v: 18446744073709551615 is not a whole number from 1 to 65535; using 18673"},
      {"double", 7, "7.0", ""},
      {"double", "7", "2.5", "config: k.v: \"7\" is not a number from 0.0 to 10.0; using 2.5"},
      {"double", 11, "2.5", "config: k.v: 11 is not a number from 0.0 to 10.0; using 2.5"},
      {"bool", false, "false", ""},
      {"bool", 0, "true", "config: k.v: 0 is not true or false; using true"},
      {"string", "10.0.0.2", "10.0.0.2", ""},
      {"string", json::array({1, 2}), "127.0.0.1", "config: k.v: [1,2] is not a text; using \"127.0.0.1\""},
      {"string", json::object({{"a", std::string(60, 'x')}}), "127.0.0.1",
       "config: k.v: {\"a\":\"" + std::string(34, 'x') + "... is not a text; using \"127.0.0.1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.value.dump());
    Config::Clear();
    // Null stands for a missing key, so nothing is set and the getter must stay silent.
    if (!c.value.is_null()) Config::Set("k.v", c.value);
    plat::LogCapture log;
    EXPECT_EQ(Read(c.kind, "k.v"), c.got);
    // The second read must give the same value without adding a second line to the log.
    EXPECT_EQ(Read(c.kind, "k.v"), c.got);
    if (c.line.empty()) {
      EXPECT_TRUE(log.Lines().empty());
    } else {
      EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line}) << "once per key, not per read";
    }
  }
}

TEST_F(ConfigTest, AChangedConfigurationIsReportedAgainAndSecretsAreNeverShown) {
  plat::LogCapture log;
  Config::Set("services.port", "18972");
  (void)plat::ServiceUrl("/x");
  (void)plat::ServiceUrl("/y");
  EXPECT_EQ(log.Count("config: services.port: \"18972\" is not a whole number from 1 to 65535; using 18673"), 1);
  EXPECT_EQ(plat::ServiceUrl("/x"), "http://127.0.0.1:18673/x");
  // A whole number this time, but below the range. Setting the key anew allows a new warning even
  // though the earlier value was already reported.
  Config::Set("services.port", 0);
  EXPECT_EQ(plat::ServiceUrl("/x"), "http://127.0.0.1:18673/x");
  EXPECT_TRUE(log.Contains("config: services.port: 0 is not"));

  // Emptied so that the exact comparison below sees nothing but the password line.
  log.Clear();
  Config::Set("cipher.password", 12345678);
  EXPECT_EQ(Config::GetString("cipher.password"), "");
  // The message names the key but not the number, so a password typed without quotes does not end
  // up in the log.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"config: cipher.password is not a text; ignored"});
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(ConfigTest, ShownValuesAreEscapedAndCutAtACharacter) {
  struct Case {
    json value;
    std::string shown;
  };
  // Three bytes to a character, so a limit counted in bytes would cut these texts much earlier
  // than one counted in characters.
  const std::string ga = "\xea\xb0\x80";  // one character of three bytes
  // The limit is 40 characters including the quotes. 45 characters with quotes make 47, so the
  // opening quote and 39 of them remain before the dots; 38 with two quotes make exactly 40 and
  // stay whole. The "a\x7f" "b" literal is split because the b would otherwise be taken as another
  // hex digit.
  const Case cases[] = {
      {"a\nb", "\"a\\nb\""},                 // JSON escapes the line break itself
      {"a\x7f" "b", "\"a\\x7fb\""},          // DEL
      {"\xc2\x9b" "1m", "\"\\xc2\\x9b1m\""},  // a C1 control
      {Repeat(ga, 45), "\"" + Repeat(ga, 39) + "..."},  // cut after whole characters
      {Repeat(ga, 38), "\"" + Repeat(ga, 38) + "\""},  // 40 with its quotes: whole
  };
  for (const Case& c : cases) EXPECT_EQ(plat::ShownConfigValue(c.value), c.shown) << c.value.dump();
}

}  // namespace
