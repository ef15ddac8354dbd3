// The inventory record: its exact text, a round trip through a relaunch, and
// what a corrupt record loads.
#include <bit>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "items/inventory_record.h"
#include "items_fixture.h"

namespace itemstest {
namespace {

// Pins down the text stored under the "Inventory" key: what a save writes, what a relaunch makes
// of it, and how damaged text is repaired. The parser is first compared with itself on plain and
// space-led copies of the same record, then whole launches are fed broken records and checked for
// grid, cash, log line and the copy kept under "Inventory.unreadable". That copy is not
// overwritten once present, so the tables replace the whole saved data before each row. Sizes,
// counts and cash are passed as raw text, which lets a row hold values no save would write.
std::string EmptyField() {
  std::string f;
  // One entry for each cell of the five-by-five grid. The comma goes in front of every entry but
  // the first, as JSON allows none at the end.
  for (int i = 0; i < 25; ++i) f += i ? ",\"\"" : "\"\"";
  return f;
}

// A launch without a record leaves the key absent; the text appears only with the explicit save.
// Cash is written as a quoted string, and an empty grid still lists all 25 cells.
TEST_F(ItemsTest, EmptyRecordByteForByteAndFirstLaunch) {
  Launch();
  EXPECT_FALSE(GameGPS::HasKey("Inventory"));
  inv().SaveSettings();
  EXPECT_EQ(GameGPS::GetString("Inventory"), "{\"items\":[],\"Field\":[" + EmptyField() + "],\"Money\":\"10000\"}");
}

TEST_F(ItemsTest, RecordRoundTripsThroughARelaunchByteForByte) {
  Launch();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 7);
  Inventory::AddItem("weapon3", 1);
  Inventory::AdjustMoney(-250);
  inv().Show();
  Frames(1);
  Drag(IconPoint("booknecr"), CellPoint(4, 4));  // the player's own arrangement
  // First fit would put the potion at (2, 0), the gap it was dragged out of. Finding it at the far
  // corner after the relaunch shows that the cells came from the record and were not worked out
  // again.
  ASSERT_EQ(Cells(), "hh.w./hh.w./...w./...../....b");
  inv().SaveSettings();
  const std::string saved = GameGPS::GetString("Inventory");
  // The icon's position is its place inside the grid area.
  const plat::Vec2 local = IconPoint("helm") - grid().content->CanvasPosition();
  EXPECT_NE(saved.find("{\"Item\":\"helm\",\"Size\":2,\"Counter\":1,\"Position\":{\"x\":" +
                       invrecord::FloatText(local.x) + ",\"y\":" + invrecord::FloatText(local.y) + "}}"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("\"Money\":\"9750\"}"), std::string::npos);

  Launch();
  EXPECT_EQ(Cells(), "hh.w./hh.w./...w./...../....b");
  EXPECT_EQ(inv().CountItem("booknecr"), 7);
  EXPECT_EQ(Inventory::Money, 9750);
  EXPECT_EQ(inv().textMoney->text(), "Money: 9750");
  inv().SaveSettings();
  // Saving what was just loaded must give the same bytes, so any drift in float text, key order or
  // item order shows up here.
  EXPECT_EQ(GameGPS::GetString("Inventory"), saved);
  EXPECT_FALSE(GameGPS::HasKey("Inventory.unreadable")) << "a sound record is not kept aside";
}

TEST(RecordText, FloatsAreTheShortestTextThatReadsBack) {
  for (float v : {0.f, -0.f, -75.5f, 0.1f, 375.f, 1e-7f, 123456.79f, -3.4028235e38f}) {
    const std::string t = invrecord::FloatText(v);
    // This comparison takes 0 and -0 as equal, so it does not tell whether the sign of zero
    // survives.
    EXPECT_EQ(std::stof(t), v) << t;
  }
  EXPECT_EQ(invrecord::FloatText(0.f), "0");
  EXPECT_EQ(invrecord::FloatText(-75.5f), "-75.5");
  EXPECT_EQ(invrecord::FloatText(0.1f), "0.1");
}

// Leading white space is valid JSON that only the JSON library reads, so a
// record and the same record after a space must read alike, whichever reader
// takes the first.
TEST(RecordText, RecordsAsWrittenReadAsTheJsonLibraryReadsThem) {
  auto item = [](const std::string& id, const std::string& size, const std::string& count, const std::string& x,
                 const std::string& y) {
    return "{\"Item\":\"" + id + "\",\"Size\":" + size + ",\"Counter\":" + count + ",\"Position\":{\"x\":" + x +
           ",\"y\":" + y + "}}";
  };
  auto record = [](const std::string& items, const std::string& field, const std::string& money) {
    return "{\"items\":[" + items + "],\"Field\":[" + field + "],\"Money\":" + money + "}";
  };
  // Three entries instead of 25, so both readers must also agree that the field is not valid, and
  // an id with a space inside it.
  std::string field3 = "\"helm\",\"\",\"book necr\"";
  // The first five rows are also the seeds for the random edits below, so a row put in among them
  // changes what gets edited. The later rows hold single oddities, some of which are not JSON at
  // all.
  const std::string texts[] = {
      record("", EmptyField(), "\"10000\""),
      record(item("helm", "2", "1", "12.5", "-75.5") + "," + item("booknecr", "0", "99", "0", "1e-07"), EmptyField(),
             "\"9750\""),
      record(item("a b", "9", "-3", "-0", "3.4028235e+38"), field3, "\"-5\""),
      record(item("x", "-0", "0", "1E5", "0.1"), "", "\"lots\""),
      record(item("x", "7", "999999999", "123456789", "-2147483647"), EmptyField(), "\"\""),
      record(item("x", "1", "1", "1e999", "0"), EmptyField(), "\"1\""),      // out of float range
      record(item("x", "1", "1", "0", "0"), EmptyField(), "\"99999999999999999999\""),
      record(item("x", "1", "2147483648", "0", "0"), EmptyField(), "\"1\""),  // past nine digits
      record(item("x", "012", "1", "0", "0"), EmptyField(), "\"1\""),         // no JSON
      record(item("x", "1", "1", "1.", "0"), EmptyField(), "\"1\""),          // no JSON
      record(item("x", "1", "1", "0", "0"), EmptyField(), "7"),
      record(item("x", "1.0", "1", "0", "0"), EmptyField(), "\"1\""),
      record(item("caf\\u00e9", "1", "1", "0", "0"), EmptyField(), "\"1\""),
      record("", EmptyField(), "\"1\"") + "x",
  };
  std::vector<std::string> all(std::begin(texts), std::end(texts));
  // And records with a character or two changed to one that matters in JSON
  // or in numbers.
  std::mt19937 random(11);
  const std::string alphabet = "{}[],:\"\\ 0123456789-+.eE";
  // Even rounds change one character and odd rounds two, and each of the five seeds gets 800
  // rounds. The fixed seed and the plain remainder, in place of a library distribution, give the
  // same texts on every run, so a failure can be repeated. A replacement may happen to equal the
  // old character, which is harmless.
  for (int i = 0; i < 4000; ++i) {
    std::string t = texts[static_cast<size_t>(i) % 5];
    for (int n = 0; n < 1 + i % 2; ++n)
      t[random() % t.size()] = alphabet[random() % alphabet.size()];
    all.push_back(t);
  }
  for (const std::string& text : all) {
    SCOPED_TRACE(text);
    const auto direct = invrecord::Parse(text, 25);
    const auto library = invrecord::Parse(" " + text, 25);
    // Must stop the test on a mismatch, since the lines below read both results. When both readers
    // refuse the text there is nothing more to compare.
    ASSERT_EQ(direct.has_value(), library.has_value());
    if (!direct) continue;
    EXPECT_EQ(direct->fieldValid, library->fieldValid);
    EXPECT_EQ(direct->money, library->money);
    // The reported faults have to match too, not just the values, because they end up in the log.
    EXPECT_EQ(direct->faults, library->faults);
    EXPECT_EQ(direct->state.Field, library->state.Field);
    EXPECT_EQ(direct->state.Money, library->state.Money);
    // The loop indexes both lists by the length of the first, so unequal lengths have to stop
    // here.
    ASSERT_EQ(direct->state.items.size(), library->state.items.size());
    for (size_t i = 0; i < direct->state.items.size(); ++i) {
      const InventorySaveData &a = direct->state.items[i], &b = library->state.items[i];
      EXPECT_EQ(a.Item, b.Item);
      EXPECT_EQ(a.Size, b.Size);
      EXPECT_EQ(a.Counter, b.Counter);
      // Compares bits because == would accept 0 for -0, and one of the records above has an x of
      // -0.
      EXPECT_EQ(std::bit_cast<uint32_t>(a.Position.x), std::bit_cast<uint32_t>(b.Position.x)) << i;
      EXPECT_EQ(std::bit_cast<uint32_t>(a.Position.y), std::bit_cast<uint32_t>(b.Position.y)) << i;
    }
  }
}

// One damaged record with the grid and the cash expected after loading it.
struct Corrupt {
  const char* name;
  std::string text;
  std::string cells;  // what loads
  int money;
  bool logged = true;
};

// Builds the damaged records in a fixed order: the repeated id has to stay at index 5, where the
// test below picks it out by number.
std::vector<Corrupt> CorruptCases() {
  const std::map<char, std::string> ids = {{'h', "helm"}, {'b', "booknecr"}, {'s', "sword"}, {'g', "gloves"}};
  auto item = [](const std::string& id, const std::string& size, const std::string& count) {
    return "{\"Item\":\"" + id + "\",\"Size\":" + size + ",\"Counter\":" + count + ",\"Position\":{\"x\":0,\"y\":0}}";
  };
  auto record = [&](const std::string& items, const std::string& field, const std::string& money) {
    return "{\"items\":[" + items + "],\"Field\":[" + field + "],\"Money\":" + money + "}";
  };
  // A correct field for the helm, so in the rows that use it with a wrong size the size is the
  // only thing to repair.
  const std::string helmField = FieldOf("hh.../hh.../...../...../.....", ids);
  // Each part is repaired on its own. In the third row the sword and the helm with count -3 go,
  // while the potion stays at (3, 0) and the cash stays 500. Where the helm's cells form no 2x2,
  // the potion first keeps (0, 0) and the helm then fits at (1, 0). Cash that is no number falls
  // back to 10000, but a number out of range is held at the nearer end, 0 or 9999999, even past 64
  // bits.
  return {
      {"not JSON", "{bad", "...../...../...../...../.....", 10000},
      {"not an object", "[1,2]", "...../...../...../...../.....", 10000},
      {"unknown id and a negative count load the rest in place",
       record(item("sword", "0", "1") + "," + item("helm", "2", "-3") + "," + item("booknecr", "0", "4"),
              FieldOf("hh.b./hh.../s..../...../.....", ids), "\"500\""),
       "...b./...../...../...../.....", 500},
      {"a size unlike the template's", record(item("helm", "0", "1"), helmField, "\"10\""),
       "hh.../hh.../...../...../.....", 10},
      {"a size outside 0-7", record(item("helm", "9", "1"), helmField, "\"10\""), "hh.../hh.../...../...../.....",
       10},
      {"a repeated id adds to the first up to the limit",
       record(item("booknecr", "0", "60") + "," + item("booknecr", "0", "60"),
              FieldOf("b..../...../...../...../.....", ids), "\"1\""),
       "b..../...../...../...../.....", 1},
      {"a field of the wrong length: icons by first fit",
       record(item("gloves", "4", "1") + "," + item("helm", "2", "1"), "\"\",\"\"", "\"7\""),
       "ghh../ghh../...../...../.....", 7},
      {"cells that do not form the footprint: first fit after the others",
       record(item("helm", "2", "1") + "," + item("booknecr", "0", "2"),
              FieldOf("bhh../.h.h./...../...../.....", ids), "\"7\""),
       "bhh../.hh../...../...../.....", 7},
      {"cells naming no icon are freed", record(item("booknecr", "0", "2"), FieldOf("b.ss./...../...../...../.....", ids), "\"7\""),
       "b..../...../...../...../.....", 7},
      {"cash unreadable", record("", EmptyField(), "\"lots\""), "...../...../...../...../.....", 10000},
      {"cash below zero", record("", EmptyField(), "\"-5\""), "...../...../...../...../.....", 0},
      {"cash over the ceiling", record("", EmptyField(), "\"123456789\""), "...../...../...../...../.....", 9999999},
      {"cash of 1e300", record("", EmptyField(), "1e300"), "...../...../...../...../.....", 9999999},
      {"cash past the 64-bit range", record("", EmptyField(), "\"-99999999999999999999\""),
       "...../...../...../...../.....", 0},
      {"a size of 1e300", record(item("helm", "1e300", "1"), helmField, "\"10\""), "hh.../hh.../...../...../.....",
       10},
      {"no icon list", "{\"items\":7,\"Field\":[" + helmField + "],\"Money\":\"3\"}", "...../...../...../...../.....",
       3},
  };
}

TEST_F(ItemsTest, CorruptRecordsLoadTheirSoundPartAndAreKept) {
  for (const Corrupt& c : CorruptCases()) {
    SCOPED_TRACE(c.name);
    // Clears the copy kept by the row before. Left in place, it would stay there and the check of
    // "Inventory.unreadable" would compare against the wrong text.
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetString("Inventory", c.text);
    // Has to exist before the launch, as the message is logged during the load.
    plat::LogCapture log;
    Launch();
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(Inventory::Money, c.money);
    EXPECT_TRUE(log.Contains("Inventory (Inventory) --> the saved inventory could not be read whole"));
    EXPECT_EQ(GameGPS::GetString("Inventory.unreadable"), c.text);
    ExpectEachItemOnce();
    // The grid works on: a grant lands and the next save is sound.
    Inventory::AddItem("booknecr", 1);
    // Holds for the repeated id too: its stack is already full at 99, so the new unit is dropped,
    // but the item is still in the grid.
    EXPECT_TRUE(Inventory::CheckItem("booknecr"));
    inv().SaveSettings();
    // Removed before the second launch, which loads the repaired save; a new capture then shows
    // that no complaint is logged for it.
    GameGPS::DeleteKey("Inventory.unreadable");
    const std::string sound = GameGPS::GetString("Inventory");
    plat::LogCapture again;
    Launch();
    EXPECT_FALSE(again.Contains("could not be read whole")) << sound;
  }
  // The repeated id ended at the limit.
  GameGPS::ReplaceData(DataState{});
  // 60 + 60 would be 120; the table checks only the cells, so the count is checked here.
  GameGPS::SetString("Inventory", CorruptCases()[5].text);
  Launch();
  EXPECT_EQ(inv().CountItem("booknecr"), 99);
}

// A stored count over the kind's stack limit (99 for the book) is held at
// the limit, logged like the other repairs; a grant onto the full stack then
// drops the granted units and leaves the stack whole.
TEST_F(ItemsTest, StoredCountsAreHeldAtTheStackLimit) {
  // The count is text so that a row can go past the int and 64-bit ranges, use an exponent or be a
  // quoted string.
  struct Case {
    std::string counter;  // as the record holds it
    int loaded;
    bool logged;
  };
  const Case cases[] = {
      {"98", 98, false},
      {"99", 99, false},
      {"150", 99, true},
      {"2147483647", 99, true},
      {"2147483648", 99, true},
      {"18446744073709551615", 99, true},
      {"1e300", 99, true},
      {"\"99999999999999999999\"", 99, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetString("Inventory", "{\"items\":[{\"Item\":\"booknecr\",\"Size\":0,\"Counter\":" + c.counter +
                                        ",\"Position\":{\"x\":0,\"y\":0}}],\"Field\":[" +
                                        FieldOf("b..../...../...../...../.....", {{'b', "booknecr"}}) +
                                        "],\"Money\":\"1\"}");
    plat::LogCapture log;
    Launch();
    EXPECT_EQ(inv().CountItem("booknecr"), c.loaded);
    EXPECT_EQ(log.Contains("count of \"booknecr\" over its limit"), c.logged);
    EXPECT_EQ(log.Contains("could not be read whole"), c.logged);
    // From 98 this would make 100, so neither unit is taken and the stack stays at 98 instead of
    // being topped up to 99.
    Inventory::AddItem("booknecr", 2);
    EXPECT_EQ(inv().CountItem("booknecr"), c.loaded) << "over the limit: dropped whole";
    // Takes the row that loaded 98 to 99, while the rows already at 99 refuse the unit, so every
    // row ends with the same count.
    Inventory::AddItem("booknecr", 1);
    EXPECT_EQ(inv().CountItem("booknecr"), 99);
    inv().SaveSettings();
    // The comma in the searched text keeps a longer number such as 990 from matching.
    EXPECT_NE(GameGPS::GetString("Inventory").find("\"Counter\":99,"), std::string::npos);
  }
}

// Ids a record names but no template has: escaped in one short line, the
// record itself kept as it was.
TEST_F(ItemsTest, UnknownIdsAreEscapedAndCountedInOneShortLine) {
  struct Case {
    std::vector<std::string> ids;
    std::vector<std::string> shown;  // fragments of the line
  };
  std::vector<std::string> many;
  for (int i = 0; i < 20000; ++i) many.push_back("u" + std::to_string(i));
  // The second literal is split because a hex escape runs on through every hex digit, so the 2
  // would otherwise join \x9b. Long ids are cut to 40 characters and dots. Of the 20000 ids five
  // are named and the other 19995 only counted.
  const Case cases[] = {
      {{"x\n[error] fake line"}, {"unknown item \"x\\n[error] fake line\")"}},
      {{"\x1b[31mred\x1b[0m", "\xc2\x9b" "2J"}, {"\"\\x1b[31mred\\x1b[0m\"", "\"\\xc2\\x9b2J\""}},
      {{std::string(500, 'z')}, {"\"" + std::string(40, 'z') + "...\""}},
      {many, {"unknown item \"u0\"; unknown item \"u1\"", "unknown item \"u4\"; 19995 more)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& id : c.ids)
      items.push_back({{"Item", id}, {"Size", 0}, {"Counter", 1}, {"Position", {{"x", 0}, {"y", 0}}}});
    // The field has the right length and names nothing, so the unknown ids are the only fault. The
    // library writes object keys in sorted order, unlike the game's own save, and escapes the
    // control characters; its dump() throws on invalid UTF-8, so ids added to the table must be
    // valid.
    nlohmann::json record = {{"items", items}, {"Field", std::vector<std::string>(25)}, {"Money", "5"}};
    const std::string text = record.dump();
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetString("Inventory", text);
    plat::LogCapture log;
    Launch();
    std::vector<std::string> lines;
    for (const std::string& l : log.Lines())
      if (l.find("could not be read whole") != std::string::npos) lines.push_back(l);
    // Stops here unless there is exactly one line, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_LT(line.size(), 1000u);
    // The unsigned type matters: where char is signed, bytes above 0x7f would be negative and fail
    // the comparison. Byte 0x9b passes this check, so it is the expected fragment that shows it
    // was escaped.
    for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << line;
    for (const std::string& f : c.shown) EXPECT_NE(line.find(f), std::string::npos) << f << "\n" << line;
    EXPECT_EQ(Cells(), "...../...../...../...../.....");
    EXPECT_EQ(GameGPS::GetString("Inventory.unreadable"), text) << "what the game could not use stays kept";
  }
}

TEST_F(ItemsTest, AnEarlierKeptTextIsNeverReplaced) {
  // Stands for a copy kept by an earlier launch. The broken record loaded next would be stored
  // under this key if it were free.
  GameGPS::SetString("Inventory.unreadable", "first");
  GameGPS::SetString("Inventory", "{bad");
  Launch();
  EXPECT_EQ(GameGPS::GetString("Inventory.unreadable"), "first");
  EXPECT_EQ(GameGPS::GetString("Inventory"), "{bad") << "the load itself writes no record";
}

}  // namespace
}  // namespace itemstest
