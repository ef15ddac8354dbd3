// The item-received pop-up, and boss loot landing in the grid end to end.
#include <string>

#include "items_fixture.h"

namespace itemstest {
namespace {

class PopUpTest : public ItemsTest {
 protected:
  plat::GameObject* Body() const { return items.popUp->_RectTransform; }
  float Height() const { return -Body()->rect.anchoredPosition.y; }
  bool Shown() const { return items.popUp->gameObject()->activeSelf(); }
};

TEST_F(PopUpTest, ShowsPictureAndNameClimbsFadesAndHides) {
  Launch();
  Inventory::AddItem("helm", 1);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(items.popUp->_Image->sprite, "item_helm");
  EXPECT_EQ(items.popUp->About->text(), shop().Find("helm")->namepublicen);
  EXPECT_TRUE(shop().Find("helm")->ininv);
  EXPECT_FALSE(shop().Find("chest")->ininv) << "no other entry's flag changes";

  engine.Frame(0.1f);
  EXPECT_FLOAT_EQ(Height(), 12.1f);
  EXPECT_EQ(items.popUp->About->color, (plat::Color{0, 1, 0, 1})) << "green and fully opaque at first";
  EXPECT_EQ(items.popUp->Text1->color, (plat::Color{1, 1, 1, 1}));
  EXPECT_EQ(items.popUp->Text1->text(), "Get:");

  // A second item a second later: new picture and name at once, the same
  // climb and fade, hidden 2.4 s after the first.
  for (int i = 0; i < 9; ++i) engine.Frame(0.1f);
  const float height = Height();
  Inventory::AddItem("booknecr", 1);
  EXPECT_EQ(items.popUp->_Image->sprite, "item_booknecr");
  EXPECT_EQ(items.popUp->About->text(), "Levelup Potion: Leader");
  EXPECT_FLOAT_EQ(Height(), height);
  engine.Frame(0.1f);
  EXPECT_NEAR(items.popUp->About->color.a, 1 - 1.0f / 2.4f, 1e-5);
  int frames = 0;
  while (Shown() && frames < 100) {
    engine.Frame(0.1f);
    ++frames;
  }
  // The pop-up sums its frame times in single precision.
  float counted = 0;
  for (int i = 0; i < 11; ++i) counted += 0.1f;
  int expected = 0;
  for (; !(counted > 2.4f); ++expected) counted += 0.1f;
  EXPECT_EQ(frames, expected) << "hidden in the frame whose count passes 2.4 s";
  EXPECT_EQ(Body()->rect.anchoredPosition, (plat::Vec2{0, 0}));
  EXPECT_EQ(items.popUp->curTime, 0.f);
}

TEST_F(PopUpTest, AnIdWithoutAnEntryShowsItsTemplateAndTheId) {
  StoreData own = itemdb::MakeStore1();
  std::erase_if(own.items, [](const StoreItem& e) { return e.name == "chest"; });
  for (StoreItem& e : own.items)
    if (e.name == "helm") e.namepublicsp.clear();
  itemStore = &own;
  Launch();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("chest", 1);
  EXPECT_EQ(items.popUp->_Image->sprite, "item_chest");
  EXPECT_EQ(items.popUp->About->text(), "chest") << "not the previous item's name";
  SettingOpen::language = "sp";
  Inventory::AddItem("helm", 1);
  EXPECT_EQ(items.popUp->About->text(), "") << "an empty name shows empty";
}

TEST_F(PopUpTest, BossLootLandsInTheGrid) {
  Launch();
  Frames(1);
  UntilBossAlive();
  KillBoss();
  plat::Random::ForceInt(100);  // no double damage
  plat::Random::ForceInt(1);    // the helm of the stage's tier
  Frames(1);
  EXPECT_EQ(Cells(), "hh.../hh.../...../...../.....");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(items.popUp->About->text(), shop().Find("helm")->namepublicen);
  // Later rolls of the same spawner.
  plat::Random::ForceInt(2);  // the helm again: held, so nothing
  battle.spawner->AddItemFromInv();
  plat::Random::ForceInt(17);
  battle.spawner->AddItemFromInv();
  EXPECT_EQ(Cells(), "hhb../hh.../...../...../.....");
  EXPECT_EQ(Inventory::countitem, 2);
  EXPECT_EQ(spawnboss::equipCount, 1);
}

}  // namespace
}  // namespace itemstest
