#pragma once
// BuyScript: the gem shop. Seven goods bought with gems: gold scaled to the
// current boss reward, rebirth stones, a mana refill, an instant boss kill,
// an attribute point and the two strongest level-up potions. A button is
// enabled while the gems cover its price; a purchase shows a success panel.
#include <array>
#include <cstdint>

#include "platform/engine.h"

namespace plat {
class Button;
class ScrollView;
class Text;
}  // namespace plat

class BuyScript : public plat::Component {
  BOSS_COMPONENT(BuyScript)

 public:
  static constexpr int kGoods = 7;
  enum Good { kGold = 0, kRelics, kMana, kBossKill, kPoint, kPartyPotion, kLeaderPotion };
  inline static constexpr std::array<int32_t, kGoods> price = {100, 125, 25, 20, 100, 50, 50};
  static constexpr double kGoldRewards = 175;  // gold bought = the current boss reward x 175

  // ---- scene references ----
  plat::Ref<plat::GameObject> Panel;
  std::array<plat::Ref<plat::Button>, kGoods> ButtonUse;
  std::array<plat::Ref<plat::Text>, kGoods> buttontext;
  plat::Ref<plat::Text> countgems, instock, title, tabtext1, confirm;
  plat::Ref<plat::Text> goldtitle, buygoldtext, relicstitle, relicstext, manatitle, manatext, stagetitle, stagetext,
      talenttitle, talenttext, bookmobstitle, bookmobstext, booknecrtitle, booknecrtext;
  plat::Ref<plat::Text> dia_shop_free;  // caption of the free-gems button
  plat::Ref<plat::GameObject> PanelSucc;
  plat::Ref<plat::Text> titlesucc, textsucc;
  plat::Ref<plat::ScrollView> _Scrollrect;

  void Start() override;
  void Update() override;

  // Buys good m (0..6).
  void Use(int m);
  // Whether good m can be bought now.
  static bool CanBuy(int m);
};

// Builds the gem shop panel (hidden) and its open button into the game scene.
void BuildGemShop(plat::Scene& scene);
