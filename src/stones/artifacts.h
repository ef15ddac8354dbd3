#pragma once
// Artifacts: the magic-stone panel. Rebirth stones (`relics`) summon the
// sixteen stones in index order and enchant the chosen one a level at a
// time; each summon and enchant applies the stone's bonuses once, through the
// owners' hooks, and saves. The panel stores only its own counters, levels
// and prices.
//
// The caption pass runs every frame whether the panel is shown or not (the
// component sits on an always-active object; `Panel` is its child).
#include <array>
#include <cstdint>

#include "platform/engine.h"
#include "platform/ui.h"
#include "text/caption_memo.h"
#include "stones/stone_texts.h"

class InventoryShop;
class Quests;

class Artifacts : public plat::Component {
  BOSS_COMPONENT(Artifacts)

 public:
  static constexpr int kStones = stonetext::kStoneCount;
  // Start values of a stone before its first summon. The first enchant price
  // is the price formula at level 1.
  static constexpr int32_t kStartLevel = 0;
  static constexpr float kStartDisplayFactor = 0;
  static constexpr int32_t kFirstEnchantPrice = 54;
  static constexpr int32_t kFirstSummonPrice = 100;

  // ---- shared with other subsystems ----
  inline static int32_t sumart = 0;         // stones summoned so far, 0 to 16
  inline static int32_t relics = 0;         // rebirth stones owned
  inline static int32_t needrelics = kFirstSummonPrice;  // price of the next summon
  inline static int32_t howmuchrelics = 0;  // stones the pending rebirth grants

  // ---- scene references ----
  InventoryShop* _Shop = nullptr;
  plat::GameObject* InventoryObj = nullptr;
  Quests* _Quests = nullptr;
  plat::GameObject* QuestObj = nullptr;
  plat::Ref<plat::GameObject> Panel;
  std::array<plat::Ref<plat::GameObject>, kStones> artifacts{};
  plat::Ref<plat::Button> buyart;
  plat::Ref<plat::Button> upgart;
  plat::Ref<plat::GameObject> upgradeart;
  plat::Ref<plat::Text> titleart;
  plat::Ref<plat::Text> cost;
  plat::Ref<plat::Text> costupgrade;
  plat::Ref<plat::Text> relicsstock;
  plat::Ref<plat::Text> aboutart;
  plat::Ref<plat::Text> title;
  plat::Ref<plat::Text> buyartifact;
  plat::Ref<plat::Text> buyartifact2;
  plat::Ref<plat::Text> upgartifact;

  // ---- per-stone state ----
  std::array<int32_t, kStones> lvlart = Filled(kStartLevel);
  std::array<float, kStones> strlvl = Filled(kStartDisplayFactor);
  std::array<int32_t, kStones> costupgradeart = Filled(kFirstEnchantPrice);
  int32_t curart = 0;  // the chosen stone

  void Start() override;   // load step
  void Update() override;  // caption pass

  void OpenButton();
  void ExitButton();
  void ActivateArtifact();  // summon
  void LvlArtifact();       // enchant the chosen stone
  void ArtInfo(int m);      // choose stone m and show its texts
  void PowerArt(int m);     // the summon bonuses of stone m

  // Price of the summon after `summoned` stones, and of the enchant after a
  // stone reached `level`, in single precision as the game has always priced
  // them.
  static int32_t SummonPrice(int32_t summoned);
  static int32_t EnchantPrice(int32_t level);
  // The rules of the two buttons; the actions check them again.
  bool CanSummon() const;
  bool CanEnchant() const;

 private:
  template <typename T>
  static constexpr std::array<T, kStones> Filled(T v) {
    std::array<T, kStones> a{};
    a.fill(v);
    return a;
  }
  static bool ValidStone(int m) { return m >= 0 && m < kStones; }
  void WriteKeys();
  void RepairPrices();  // at the load step
  void WriteCaptions();
  // The store writes of a purchase: the panel's keys, what the bonus changed
  // in the party manager's keys, then a full save.
  void SaveAfterPurchase();

  // The number captions of the caption pass, kept with what they show.
  uikit::CaptionMemo<1> enchantPriceText_;  // the chosen stone's enchant price
  uikit::CaptionMemo<1> summonPriceText_;   // needrelics
  uikit::CaptionMemo<2> stockText_;         // language, relics
};
