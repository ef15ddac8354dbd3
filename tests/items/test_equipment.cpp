// The item database and the leader's equipment: first-start strengths,
// stored overrides, equipping, the strength hook and the rebirth reset.
#include <cmath>
#include <string>

#include "battle/party_scene.h"
#include "items_fixture.h"
#include "progression/pers_info.h"

namespace itemstest {
namespace {

using MC = MobController;

// Runs the leader's equipment through whole launches of the battle scene and checks item
// strengths, the leader's power in powermob[0] and the stored values together. The helpers select
// a store entry directly and then call the equip or unequip handler, so no icon or owned piece is
// needed. Launch has to come first, because it sets up the shop and party the helpers read.
// Relaunch carries the saved data across a reset of engine and statics, which is how persistence
// is told apart from values left in memory.
class EquipmentTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    extraBuilder = [this](plat::Scene& s) { party = BuildParty(s); };
  }
  // The data is copied before the resets and put back before Launch, so the new launch starts from
  // the store alone. Putting it back after Launch would be too late for what is read at start-up,
  // such as numenter and the strengths.
  void Relaunch() {
    DataState saved = GameGPS::data;
    engine.Reset();
    battletest::ResetBattleStatics();
    GameGPS::ReplaceData(saved);
    Launch();
  }
  void Equip(const std::string& id) {
    shop().storeItem = shop().Find(id);
    shop().OnEquip();
  }
  void Unequip(const std::string& id) {
    shop().storeItem = shop().Find(id);
    shop().OffEquip();
  }
  double Strength(const std::string& id) { return shop().Find(id)->strength; }
  // Usable only after a launch, since party is filled when the scene is built.
  std::string LeaderPowerKey() const { return "powermob" + party.manager->MemberText(0); }
  PartyScene party;
};

TEST_F(EquipmentTest, DatabaseTableInTheFrozenOrder) {
  Launch();
  const std::vector<StoreItem>& items = shop().currentStore->items;
  // An assert, because the fixed indexes up to 65 below would read past a shorter table.
  ASSERT_EQ(items.size(), 66u);
  EXPECT_EQ(items[0].name, "helm");
  EXPECT_EQ(items[1].name, "helmtwo");
  EXPECT_EQ(items[10].name, "chest");
  EXPECT_EQ(items[59].name, "offhand10");
  EXPECT_EQ(items[60].name, "booknecr");
  EXPECT_EQ(items[65].name, "greatbookmobs");
  for (size_t i = 0; i < items.size(); ++i) {
    const StoreItem& e = items[i];
    SCOPED_TRACE(e.name);
    const auto slots = e.Slots();
    // Entries 0 to 59 are gear with exactly one slot each; the last six fit no slot and can't be
    // equipped.
    EXPECT_EQ(std::count(slots.begin(), slots.end(), true), i < 60 ? 1 : 0);
    EXPECT_EQ(e.equip, i < 60);
    for (int l = 0; l < lang::kCount; ++l) {
      EXPECT_FALSE(e.NameFor(l).empty());
      EXPECT_FALSE(e.InfoFor(l).empty());
    }
    ASSERT_NE(e.itemTemplate, nullptr);
    EXPECT_EQ(e.itemTemplate->name, e.name);
    // The grid loads its templates in the same order.
    EXPECT_EQ(grid().items[i]->name, e.name);
    EXPECT_EQ(grid().items[i]->Get<InventoryComponent>()->limit, 99);
  }
  EXPECT_EQ(shop().Find("booknecr")->namepublicen, "Levelup Potion: Leader");
  EXPECT_EQ(shop().Find("greatbookmobs")->namepublicen, "Potion of Knowledge");
}

TEST_F(EquipmentTest, FirstStartStrengthsThenStoredOverrides) {
  StoreData own = itemdb::MakeStore1();
  // With 1 everywhere, a strength that came from the first-start table can't be mistaken for the
  // database's own.
  for (StoreItem& e : own.items) e.strength = 1;  // the database's own values
  itemStore = &own;
  Launch();
  EXPECT_EQ(InventoryShop::numenter, 1);
  EXPECT_EQ(GameGPS::GetInt("numenter", 0), 1);
  // Higher tiers are powers of 120: helmtwo is 120^2 = 14400 and chest3 120^3 = 1728000. Weapons
  // have 1.5 times and offhands half of that, so offhand2 is 7200.
  const struct {
    const char* id;
    double strength;
  } firsts[] = {{"helm", 110},           {"helmtwo", 14400},        {"chest3", 1728000},
                {"gloves4", 2.0736e8},   {"pants9", 5.1597804e18},  {"weapon", 165},
                {"weapon10", 9.28760472e20}, {"offhand10", 3.0958682400000003e20}, {"offhand2", 7200},
                {"booknecr", 1}};  // no first-start value: the database's
  for (const auto& f : firsts) EXPECT_EQ(Strength(f.id), f.strength) << f.id;

  // Later launches keep what the store holds, or the database's value.
  GameGPS::SetDouble("strength0", 777.5);
  // Only strength0 was written by hand, and index 0 is helm, so helm returns as 777.5 while
  // weapon10 falls back to the database's 1.
  Relaunch();
  EXPECT_EQ(InventoryShop::numenter, 2);
  EXPECT_EQ(Strength("helm"), 777.5);
  EXPECT_EQ(Strength("weapon10"), 1) << "the table holds on the first start only";
}

TEST_F(EquipmentTest, EquipReplaceAndUnequip) {
  Launch();
  const double base = MC::powermob[0];
  Equip("chest");
  EXPECT_EQ(MC::powermob[0], base + 110);
  EXPECT_EQ(InventoryShop::imageshopchest, "item_chest");
  Equip("chest3");
  // Replacing takes the old share out first: the gain is 1728000, not 1728110.
  EXPECT_EQ(MC::powermob[0], base + 1728000);
  EXPECT_EQ(InventoryShop::imageshopchest, "item_chest3");
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check.
  EXPECT_FALSE(GameGPS::GetBool("chest", true));
  EXPECT_TRUE(GameGPS::GetBool("chest3", false));
  Equip("chest3");
  EXPECT_EQ(MC::powermob[0], base + 1728000) << "equipping the equipped item changes nothing";
  EXPECT_EQ(GameGPS::GetDouble(LeaderPowerKey(), 0), MC::powermob[0]) << "the leader's stored power follows";

  Equip("helm5");
  Unequip("helm");  // a not-equipped helm empties the helm slot
  EXPECT_FALSE(shop().Find("helm5")->isequip);
  EXPECT_EQ(InventoryShop::imageshophelm, PersInfo::spriteStart);
  EXPECT_EQ(MC::powermob[0], base + 1728000);
  // chest3 is the one worn here, so this too empties the slot through another item of the same
  // kind.
  Unequip("chest");
  EXPECT_EQ(MC::powermob[0], base);
  EXPECT_EQ(InventoryShop::imageshopchest, PersInfo::spriteStart);
  EXPECT_EQ(GameGPS::GetDouble(LeaderPowerKey(), 0), base);
}

TEST_F(EquipmentTest, StrengthHookGrowsEveryEntryAndCountsPerEntry) {
  Launch();
  std::vector<double> before;
  for (const StoreItem& e : shop().currentStore->items) before.push_back(e.strength);
  InventoryShop::AddPowerInventory(0.25f, true);
  // Each of the 66 entries adds 0.25, 16.5 in all; addpowerinv ends one higher than vsp1.
  EXPECT_EQ(InventoryShop::addpowerinv, 17.5f);
  EXPECT_EQ(InventoryShop::vsp1, 16.5f);
  const auto& items = shop().currentStore->items;
  // The growth is 1 + m up to the rounding of strength x 17.5 - strength x
  // 16.25; the store keeps 15 significant digits.
  for (size_t i = 0; i < items.size(); ++i) {
    // The tolerance is relative because strengths run from about a hundred to above 1e20.
    EXPECT_NEAR(items[i].strength, before[i] * 1.25, before[i] * 1e-13) << items[i].name;
    EXPECT_NEAR(GameGPS::GetDouble("strength" + std::to_string(i), -1), items[i].strength, items[i].strength * 1e-14);
  }
  InventoryShop::AddPowerInventory(2.f, false);
  // Without q the factor is m itself, not 1 + m: 110 x 1.25 x 2 = 275.
  EXPECT_NEAR(Strength("helm"), 110 * 1.25 * 2, 1e-9);
  EXPECT_EQ(InventoryShop::addpowerinv, 17.5f) << "the counters grow only with q";
}

// Equip, hook, the leader's double damage, a save and a relaunch, then the
// unequip: the leader ends at the power it had before the item.
TEST_F(EquipmentTest, EquipmentNeverDriftsTheLeadersPower) {
  Launch();
  UntilBossAlive();
  // Health this large keeps the boss from falling during the test; it is set again after the
  // relaunch, which resets the statics.
  HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth = 1e15;
  const double base = MC::powermob[0];
  Equip("helm");
  InventoryShop::AddPowerInventory(0.25f, true);
  EXPECT_EQ(Strength("helm"), 137.5);
  battle.leader->PlusDpsNecr();
  Frames(1);
  inv().SaveSettings();
  Relaunch();
  UntilBossAlive();
  HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth = 1e15;
  ASSERT_TRUE(MC::isactivedps) << "the buff came back with the save";
  // The share stays at the 110 added on equipping although the item has grown to 137.5. Taking off
  // 137.5 would leave the leader 27.5 short.
  EXPECT_EQ(InventoryShop::EquippedShare(EquipSlot::Helm), 110);
  // Unequipping while the damage is still doubled is the hard case: the item's part must be gone
  // once the buff ends as well.
  Unequip("helm");
  Seconds(11);  // the buff ends
  EXPECT_FALSE(MC::isactivedps);
  EXPECT_DOUBLE_EQ(MC::powermob[0], base);
}

TEST_F(EquipmentTest, RebirthResetEmptiesTheSlotsOnly) {
  SettingOpen::language = "en";
  Launch();
  Equip("helm");
  Equip("weapon2");
  InventoryShop::AddPowerInventory(0.1f, true);
  const double power = MC::powermob[0];
  const double strength = Strength("helm");
  shop().aboutitem = inv().titletext;  // any caption shows the reset text
  InventoryShop::ResetEquip();
  EXPECT_FALSE(shop().Find("helm")->isequip);
  EXPECT_FALSE(GameGPS::GetBool("weapon2", true));
  EXPECT_EQ(InventoryShop::imageshopweapon, PersInfo::spriteStart);
  // The reset clears slots and flags but takes no item share off the leader, and the grown
  // strength stays too.
  EXPECT_EQ(MC::powermob[0], power);
  EXPECT_EQ(Strength("helm"), strength);
  EXPECT_EQ(shop().aboutitem->text(), "Click on an item for information");
}

}  // namespace
}  // namespace itemstest
