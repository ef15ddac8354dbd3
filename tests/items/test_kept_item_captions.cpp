// The item panel's power and price line is kept with the language, numbers
// and culture that made it: it must still follow each of them, and a line
// someone else rewrote is put back by the next frame.
#include <string>

#include "battle/party_scene.h"
#include "items_fixture.h"
#include "platform/os.h"
#include "progression/progression_scene.h"

namespace itemstest {
namespace {

class KeptItemCaptionsTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    plat::Os::SetCultureOverride("en-US");
    extraBuilder = [](plat::Scene& s) {
      BuildParty(s);
      BuildProgression(s, {});
    };
  }
  void TearDown() override {
    plat::Os::SetCultureOverride("");
    ItemsTest::TearDown();
  }
  std::string PriceLine() {
    Frames(1);
    return shop().priceDrop->text();
  }
};

TEST_F(KeptItemCaptionsTest, PriceLineFollowsItsNumbersLanguageCultureAndRewrites) {
  Launch();
  Frames(1);
  Inventory::AddItem("gloves2", 1);
  shop().Open("Store-1");
  Inventory::Focus(grid().FirstIcon("gloves2"));
  StoreItem* item = shop().storeItem;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(PriceLine(), "Power:14.4K\nPrice:200");

  struct Step {
    const char* language;
    const char* culture;
    double strength, sell;
    const char* shown;
  };
  const Step steps[] = {
      {"en", "en-US", 20000, 200, "Power:20K\nPrice:200"},
      {"en", "en-US", 20000, 350, "Power:20K\nPrice:350"},
      {"en", "en-US", 14400, 350, "Power:14.4K\nPrice:350"},
      {"en", "ru-RU", 14400, 350, "Power:14,4K\nPrice:350"},
      {"kr", "ru-RU", 14400, 350, "파워:14,4K\n가격:350"},
      {"en", "en-US", 14400, 200, "Power:14.4K\nPrice:200"},
  };
  for (const Step& s : steps) {
    SettingOpen::language = s.language;
    plat::Os::SetCultureOverride(s.culture);
    item->strength = s.strength;
    item->sell = s.sell;
    EXPECT_EQ(PriceLine(), s.shown) << s.language << " " << s.culture << " " << s.strength;
  }

  shop().priceDrop->SetText("x");
  shop().textaboutitem->SetText("x");
  EXPECT_EQ(PriceLine(), "Power:14.4K\nPrice:200");
  EXPECT_EQ(shop().textaboutitem->text(), item->InfoFor(lang::kEn));
}

}  // namespace
}  // namespace itemstest
