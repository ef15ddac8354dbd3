// The inventory window under the pointer: moving icons, dropping units out
// of the grid, the quantity dialog, carrying world items back, the focus
// lock, and grants, saves, hides and removals while something is in hand.
#include <string>

#include "items/inventory_record.h"
#include "items_fixture.h"
#include "platform/camera.h"

namespace itemstest {
namespace {

constexpr plat::Vec2 kBattleGround{540, 700};  // outside the window

class PointerTest : public ItemsTest {
 protected:
  void Open() {
    Launch();
    inv().Show();
    Frames(1);
  }
  plat::Vec2 WorldPoint(const InventoryComponent* c) const {
    return plat::Camera::main->WorldToScreenPoint(c->gameObject()->position());
  }
  // Icons and cells agree and the record names each item once, the lifted
  // icon on its old cells.
  void ExpectSoundSave() {
    inv().SaveSettings();
    const std::string text = GameGPS::GetString("Inventory");
    ExpectEachItemOnce();
    for (const InventoryIcon* i : grid().Icons()) {
      size_t n = 0, at = 0;
      const std::string key = "{\"Item\":\"" + i->item + "\"";
      while ((at = text.find(key, at)) != std::string::npos) ++n, ++at;
      EXPECT_EQ(n, 1u) << i->item;
    }
    // A relaunch from it loads without complaint.
    plat::LogCapture log;
    Launch();
    EXPECT_FALSE(log.Contains("could not be read whole")) << text;
  }
};

TEST_F(PointerTest, DragMovesOntoFreeCellsComesBackFromAnOverlapAndDropsPastAnEdge) {
  Open();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 1);
  ASSERT_EQ(Cells(), "hhb../hh.../...../...../.....");
  Drag(IconPoint("helm"), CellPoint(3, 3) - plat::Vec2{75, 75});  // the top-left cell lands at (2, 2)
  EXPECT_EQ(Cells(), "..b../...../..hh./..hh./.....");
  Drag(IconPoint("helm"), CellPoint(2, 0) + plat::Vec2{75, 75});  // one point over the potion
  EXPECT_EQ(Cells(), "..b../...../..hh./..hh./.....") << "an overlap puts it back";
  EXPECT_TRUE(WorldItems().empty());
  Drag(IconPoint("helm"), CellPoint(4, 4) + plat::Vec2{75, 75});  // three points past the grid's edge
  EXPECT_EQ(Cells(), "..b../...../...../...../.....") << "partly outside: the single unit drops";
  EXPECT_FALSE(Inventory::CheckItem("helm"));
  EXPECT_FALSE(grid().icon.get()) << "the hand is empty";
  Frames(1);
  EXPECT_EQ(WorldItems().size(), 1u);
}

TEST_F(PointerTest, PointsOnTheGridsEdgeAreOutside) {
  const std::array<plat::Vec2, 4> corners = {plat::Vec2{0, 100}, plat::Vec2{0, 0}, plat::Vec2{100, 0},
                                             plat::Vec2{100, 100}};
  const struct {
    plat::Vec2 p;
    bool inside;
  } rows[] = {{{50, 50}, true}, {{0, 50}, false}, {{100, 50}, false}, {{50, 0}, false},
              {{50, 100}, false}, {{0.01f, 99.99f}, true}, {{-1, 50}, false}};
  for (const auto& r : rows) EXPECT_EQ(ItemGrid::PointInside(r.p, corners), r.inside) << r.p.x << "," << r.p.y;
}

TEST_F(PointerTest, OneUnitDropsAtOnceSeveralOpenTheDialog) {
  Open();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 3);
  Drag(IconPoint("helm"), kBattleGround);
  EXPECT_FALSE(Inventory::CheckItem("helm"));
  EXPECT_EQ(Cells(), "..b../...../...../...../.....");
  ASSERT_EQ(WorldItems().size(), 1u);
  EXPECT_EQ(WorldItems()[0]->item, "helm");
  EXPECT_FALSE(inv().isDrop);

  // Cancel: every unit back on the old cells.
  Drag(IconPoint("booknecr"), kBattleGround);
  ASSERT_TRUE(inv().isDrop);
  EXPECT_EQ(inv().sliderDrop->minValue(), 1);
  EXPECT_EQ(inv().sliderDrop->maxValue(), 3);
  EXPECT_EQ(inv().sliderDrop->value(), 1);
  EXPECT_EQ(inv().textDrop->text(), "1");
  EXPECT_TRUE(engine.Click("InventoryDropCancel"));
  EXPECT_EQ(inv().CountItem("booknecr"), 3);
  EXPECT_EQ(Cells(), "..b../...../...../...../.....");

  // Apply with fewer: the rest comes back; the slider is dragged with the mouse.
  Drag(IconPoint("booknecr"), kBattleGround);
  ASSERT_TRUE(inv().isDrop);
  const plat::Rect slider = inv().sliderDrop->gameObject()->CanvasRect();
  Press({slider.x + slider.w * 0.1f, slider.y + slider.h / 2});
  Move({slider.x + slider.w * 0.5f, slider.y + slider.h / 2});
  ReleaseAt({slider.x + slider.w * 0.5f, slider.y + slider.h / 2});
  EXPECT_EQ(inv().sliderDrop->value(), 2);
  EXPECT_EQ(inv().textDrop->text(), "2");
  EXPECT_TRUE(engine.Click("InventoryDropApply"));
  EXPECT_EQ(inv().CountItem("booknecr"), 1);
  EXPECT_EQ(Cells(), "..b../...../...../...../.....");
  Frames(1);
  EXPECT_EQ(WorldItems().size(), 3u);

  // Apply with all: the icon is gone.
  Inventory::AddItem("booknecr", 1);
  Drag(IconPoint("booknecr"), kBattleGround);
  inv().sliderDrop->SetValue(2);
  EXPECT_TRUE(engine.Click("InventoryDropApply"));
  EXPECT_FALSE(Inventory::CheckItem("booknecr"));
  EXPECT_EQ(Cells(), "...../...../...../...../.....");
  EXPECT_FALSE(inv().dropParent->activeSelf());
}

TEST_F(PointerTest, WorldItemsAreCarriedBackOrAddedWithTheSecondaryButton) {
  Open();
  InventoryDrop::DropItem(grid().TemplateOf("gloves"), 1);
  Frames(1);
  ASSERT_EQ(WorldItems().size(), 1u);
  InventoryComponent* world = WorldItems()[0];
  // Carried and released on free cells: placed, the world item gone.
  engine.PointerMove(WorldPoint(world));
  Press(WorldPoint(world));
  ASSERT_TRUE(grid().icon.get());
  EXPECT_FALSE(world->gameObject()->activeSelf());
  Move(CellPoint(3, 1));
  ReleaseAt(CellPoint(3, 1) + plat::Vec2{0, 75});
  EXPECT_EQ(Cells(), "...../...g./...g./...../.....");
  Frames(1);
  EXPECT_TRUE(WorldItems().empty());

  // Released outside the grid: the world item is back where it lay.
  InventoryDrop::DropItem(grid().TemplateOf("helm"), 1);
  Frames(1);
  world = WorldItems()[0];
  Press(WorldPoint(world));
  ReleaseAt(kBattleGround);
  Frames(1);
  ASSERT_EQ(WorldItems().size(), 1u);
  EXPECT_TRUE(WorldItems()[0]->gameObject()->activeSelf());
  EXPECT_FALSE(grid().icon.get());

  // A kind already in the grid stacks wherever it is released.
  InventoryDrop::DropItem(grid().TemplateOf("gloves"), 1);
  Frames(1);
  for (InventoryComponent* c : WorldItems())
    if (c->item == "gloves") world = c;
  Press(WorldPoint(world));
  ReleaseAt(CellPoint(3, 1));  // over the gloves' own cells
  EXPECT_EQ(inv().CountItem("gloves"), 2);
  Frames(1);
  EXPECT_EQ(WorldItems().size(), 1u) << "only the helm lies there";

  // The secondary button adds the helm at once.
  Press(WorldPoint(WorldItems()[0]), 1);
  Frames(1);
  EXPECT_TRUE(Inventory::CheckItem("helm"));
  EXPECT_TRUE(WorldItems().empty());
  EXPECT_EQ(Inventory::countitem, 0) << "picking up is no grant";
}

TEST_F(PointerTest, PressesInsideTheGridNeverPickAndAFullGridDropsTheAddedItemAgain) {
  Open();
  for (const char* id : {"helm", "helmtwo", "helm3", "helm4", "pants", "gloves", "booknecr", "goodbooknecr",
                         "greatbooknecr", "bookmobs"})
    Inventory::AddItem(id, 1);
  InventoryDrop::DropItem(grid().TemplateOf("chest"), 1);
  Frames(1);
  InventoryComponent* world = WorldItems()[0];
  // Move the world item behind the grid: a press there lifts nothing.
  world->gameObject()->SetPosition(plat::Camera::main->ScreenToWorldPoint(CellPoint(2, 2)));
  Press(CellPoint(2, 2) + plat::Vec2{1, 1});
  ReleaseAt(CellPoint(2, 2) + plat::Vec2{1, 1});
  EXPECT_TRUE(world->gameObject()->activeSelf());
  EXPECT_EQ(Cells(), "hhhhp/hhhhp/hhhhp/hhhhg/bggbg");

  world->gameObject()->SetPosition(InventoryDrop::_internal->gameObject()->position());
  Press(WorldPoint(world), 1);
  Frames(1);
  ASSERT_EQ(WorldItems().size(), 1u) << "no room: it reappears at the drop point";
  EXPECT_EQ(WorldItems()[0]->item, "chest");
}

TEST_F(PointerTest, TheShopsFocusLocksTheInventorysControl) {
  Open();
  Inventory::AddItem("helm", 1);
  engine.PointerMove(IconPoint("helm"));
  Frames(1);
  Press(IconPoint("helm"));
  ASSERT_TRUE(grid().icon.get());
  inv().isLock = true;
  const plat::Vec2 before = IconPoint("helm");
  Move(CellPoint(4, 4));
  EXPECT_EQ(IconPoint("helm"), before) << "the icon in hand does not follow";
  ReleaseAt(CellPoint(4, 4));
  EXPECT_TRUE(grid().icon.get()) << "nor is it released";
  inv().isLock = false;
  Move(CellPoint(4, 4));
  ReleaseAt(CellPoint(3, 3) + plat::Vec2{75, 75});
  EXPECT_EQ(Cells(), "...../...../...../...hh/...hh");
}

TEST_F(PointerTest, HideResortsInEntryOrderAndRefusesWhileTheDialogIsOpen) {
  Open();
  Inventory::AddItem("booknecr", 2);
  Inventory::AddItem("bookmobs", 1);
  Drag(IconPoint("booknecr"), CellPoint(3, 4));
  Drag(IconPoint("bookmobs"), CellPoint(4, 4));
  ASSERT_EQ(Cells(), "...../...../...../...../...bb");
  EXPECT_TRUE(engine.Click("InventoryClose"));
  EXPECT_FALSE(Inventory::_Active);
  EXPECT_EQ(grid().Cell(0, 0)->item, "booknecr");
  EXPECT_EQ(grid().Cell(1, 0)->item, "bookmobs");

  inv().Show();
  Frames(1);
  Drag(IconPoint("booknecr"), CellPoint(4, 4));
  Drag(IconPoint("booknecr"), kBattleGround);
  ASSERT_TRUE(inv().isDrop);
  inv().Hide();
  inv().Sort();
  engine.KeyDown('i');
  Frames(1);
  EXPECT_TRUE(Inventory::_Active) << "the dialog keeps the window";
  EXPECT_TRUE(engine.Click("InventoryDropCancel"));
  EXPECT_EQ(grid().Cell(4, 4)->item, "booknecr") << "unsorted, back on its cells";
  engine.KeyDown('i');
  Frames(1);
  EXPECT_FALSE(Inventory::_Active);
  engine.KeyDown('i');
  Frames(1);
  EXPECT_TRUE(Inventory::_Active);
}

TEST_F(PointerTest, AResortWithoutRoomKeepsThePlayersArrangement) {
  // The player's arrangement holds all eight; first fit in entry order finds
  // no place for the last pair of gloves.
  const std::map<char, std::string> ids = {{'p', "pants"}, {'b', "booknecr"}, {'h', "helm"},   {'t', "helmtwo"},
                                           {'m', "bookmobs"}, {'e', "helm3"},  {'g', "gloves"}, {'k', "gloves2"}};
  const std::pair<char, int> order[] = {{'p', 3}, {'b', 0}, {'h', 2}, {'t', 2}, {'m', 0}, {'e', 2}, {'g', 4}, {'k', 4}};
  std::string list;
  for (const auto& [c, size] : order)
    list += (list.empty() ? "" : ",") + std::string("{\"Item\":\"") + ids.at(c) + "\",\"Size\":" +
            std::to_string(size) + ",\"Counter\":1,\"Position\":{\"x\":0,\"y\":0}}";
  GameGPS::SetString("Inventory", "{\"items\":[" + list + "],\"Field\":[" +
                                      FieldOf(".ghhp/mghhp/b.k.p/ttkee/tt.ee", ids) + "],\"Money\":\"1\"}");
  Open();
  ASSERT_EQ(Cells(), ".ghhp/bghhp/b.g.p/hhghh/hh.hh");
  ASSERT_EQ(grid().Icons().size(), 8u);
  EXPECT_TRUE(engine.Click("InventorySort"));
  EXPECT_EQ(Cells(), ".ghhp/bghhp/b.g.p/hhghh/hh.hh") << "no room for one: the arrangement stays";
  EXPECT_EQ(IconPoint("gloves2"), CellPoint(2, 2) + (CellPoint(2, 3) - CellPoint(2, 2)) * 0.5f);
  inv().Hide();
  EXPECT_EQ(Cells(), ".ghhp/bghhp/b.g.p/hhghh/hh.hh");
  ExpectSoundSave();
}

TEST_F(PointerTest, GrantsSavesHidesAndRemovalsWhileSomethingIsInHand) {
  Open();
  Inventory::AddItem("helm", 1);
  Inventory::AddItem("booknecr", 3);

  // During a drag: a grant of a new kind goes by its own icon, around the
  // lifted helm's cells; a save writes the helm on its old cells.
  engine.PointerMove(IconPoint("helm"));
  Frames(1);
  Press(IconPoint("helm"));
  Move(kBattleGround);
  ASSERT_TRUE(grid().HandHoldsGridIcon());
  Inventory::AddItem("gloves", 1);
  EXPECT_EQ(grid().icon->item, "helm") << "the hand keeps its icon";
  EXPECT_EQ(Cells(), "..bg./...g./...../...../.....");
  inv().SaveSettings();
  EXPECT_NE(GameGPS::GetString("Inventory").find("\"Field\":[\"helm\",\"helm\",\"booknecr\",\"gloves\""),
            std::string::npos);
  inv().Hide();
  EXPECT_FALSE(grid().icon.get()) << "a hide ends the drag first";
  EXPECT_EQ(Cells(), "hhbg./hh.g./...../...../.....");
  ExpectSoundSave();

  // During a carry: a grant does not place the carried icon.
  inv().Show();
  InventoryDrop::DropItem(grid().TemplateOf("chest"), 1);
  Frames(1);
  InventoryComponent* world = WorldItems()[0];
  Press(WorldPoint(world));
  ASSERT_TRUE(grid().current.get());
  Inventory::AddItem("bookmobs", 1);
  EXPECT_FALSE(Inventory::CheckItem("chest"));
  EXPECT_TRUE(grid().icon.get());
  inv().SaveSettings();
  EXPECT_EQ(GameGPS::GetString("Inventory").find("chest"), std::string::npos) << "no carried world item";
  inv().Sort();
  EXPECT_FALSE(grid().icon.get()) << "a sort ends the carry first";
  Frames(1);
  EXPECT_TRUE(world->gameObject()->activeSelf());
  ExpectSoundSave();

  // During the dialog: using the icon's units cancels it; rebirth's reset too.
  inv().Show();
  Frames(1);
  Drag(IconPoint("booknecr"), kBattleGround);
  ASSERT_TRUE(inv().isDrop);
  Inventory::UseItem("booknecr", 1);
  EXPECT_TRUE(inv().isDrop) << "units left: the dialog stays";
  inv().SaveSettings();
  ExpectEachItemOnce();
  Inventory::UseItem("booknecr", 5);
  EXPECT_FALSE(inv().isDrop);
  EXPECT_FALSE(inv().dropParent->activeSelf());
  EXPECT_FALSE(Inventory::CheckItem("booknecr"));
  ExpectSoundSave();

  // A removed icon in hand empties the hand.
  inv().Show();
  Frames(1);
  engine.PointerMove(IconPoint("helm"));
  Frames(1);
  Press(IconPoint("helm"));
  while (!InventoryEmpty()) Inventory::ResetInv();
  EXPECT_FALSE(grid().icon.get());
  ReleaseAt(CellPoint(0, 0));
  EXPECT_EQ(Cells(), "...../...../...../...../.....");
  ExpectSoundSave();
}

}  // namespace
}  // namespace itemstest
