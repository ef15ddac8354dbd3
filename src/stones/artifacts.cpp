/*
 * Sells stones and their levels for relics and keeps the panel in step with the store. Start loads
 * the fields and repairs negative prices; from then on the fields lead, and Update writes them
 * back each frame before refreshing buttons and captions. A click reaches ActivateArtifact or
 * LvlArtifact, which check the rule again, take the price, set the next one, apply the stone's row
 * of kBonuses through bonus::Apply and save at once. ArtInfo picks the stone that the enchant
 * button and its price refer to.
 */
#include "stones/artifacts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/spawnenemy.h"
#include "items/inventory_shop.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "progression/quests.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"
#include "stones/bonus_calls.h"
#include "text/language.h"
#include "screens/captions.h"
#include "text/ui_kit.h"
#include "text/strscript.h"

namespace {

using bonus::Call;
using bonus::Hook;
constexpr bool kKeep = true;  // every stone's change survives a rebirth

// The amounts are increments: summon is applied once and enchant again at every further level, so
// stone 0 at level 3 has received 0.15 + 2 * 0.045 = 0.24 through its first hook. Calls without
// kKeep go to hooks that take no keep argument.
struct StoneBonus {
  std::array<Call, 2> summon;
  std::array<Call, 2> enchant;  // one enchant step
};

// AddPowerMob and AddPowerNecr take doubles; every other hook a float.
// clang-format off
constexpr std::array<StoneBonus, Artifacts::kStones> kBonuses = {{
    /* 0 */ {{{{Hook::kAddPowerMob, 0.15, 0, kKeep}, {Hook::kOnChance, 10}}},
             {{{Hook::kAddPowerMob, 0.045, 0, kKeep}, {Hook::kOnChance, 3}}}},
    /* 1 */ {{{{Hook::kCoinFactorAdd, 0.25f}, {Hook::kTalentUpgrade, 0.5f, 4}}},
             {{{Hook::kCoinFactorAdd, 0.075f}, {Hook::kTalentUpgrade, 0.15f, 4}}}},
    /* 2 */ {{{{Hook::kTalentUpgrade, 0.5f, 1}, {Hook::kAddPowerNecr, 0.25, 0, kKeep}}},
             // The leader's step is the float 0.075 widened, as it always was.
             {{{Hook::kTalentUpgrade, 0.15f, 1}, {Hook::kAddPowerNecr, double{0.075f}, 0, kKeep}}}},
    /* 3 */ {{{{Hook::kCurChance, 6}, {Hook::kAddPowerMob, 0.2, 2, kKeep}}},
             {{{Hook::kCurChance, 2}, {Hook::kAddPowerMob, 0.06, 2, kKeep}}}},
    /* 4 */ {{{{Hook::kAddPowerInventory, 0.25f, 0, kKeep}, {Hook::kInstDeath, 9}}},
             {{{Hook::kAddPowerInventory, 0.075f, 0, kKeep}, {Hook::kInstDeath, 3}}}},
    /* 5 */ {{{{Hook::kIncomeQuestFactor, 0.25f, 0, kKeep}, {Hook::kTimerFactorMin, 2.0f}}},
             {{{Hook::kIncomeQuestFactor, 0.075f, 0, kKeep}, {Hook::kTimerFactorMin, 1.0f}}}},
    /* 6 */ {{{{Hook::kCoinFactorAdd, 0.25f}, {Hook::kTalentUpgrade, 0.05f, 3}}},
             {{{Hook::kCoinFactorAdd, 0.075f}, {Hook::kTalentUpgrade, 0.015f, 3}}}},
    /* 7 */ {{{{Hook::kAddPowerMob, 0.15, 1, kKeep}, {Hook::kCoinFactorAdd, 0.2f}}},
             {{{Hook::kAddPowerMob, 0.045, 1, kKeep}, {Hook::kCoinFactorAdd, 0.06f}}}},
    /* 8 */ {{{{Hook::kAddPowerMob, 0.15, 1, kKeep}, {Hook::kAddPowerInventory, 0.3f, 0, kKeep}}},
             {{{Hook::kAddPowerMob, 0.045, 1, kKeep}, {Hook::kAddPowerInventory, 0.09f, 0, kKeep}}}},
    /* 9 */ {{{{Hook::kAddPowerMob, 0.25, 0, kKeep}, {Hook::kTalentUpgrade, 0.03f, 3}}},
             {{{Hook::kAddPowerMob, 0.075, 0, kKeep}, {Hook::kTalentUpgrade, 0.009f, 3}}}},
    // Stone 10's enchant repeats its full summon amount on the leader.
    /* 10 */ {{{{Hook::kAddPowerNecr, 0.2, 0, kKeep}, {Hook::kTalentUpgrade, 0.3f, 4}}},
              {{{Hook::kAddPowerNecr, 0.2, 0, kKeep}, {Hook::kTalentUpgrade, 0.09f, 4}}}},
    /* 11 */ {{{{Hook::kInstDeath, 6}, {Hook::kTalentUpgrade, 0.6f, 1}}},
              {{{Hook::kInstDeath, 2}, {Hook::kTalentUpgrade, 0.18f, 1}}}},
    /* 12 */ {{{{Hook::kCoinFactorAdd, 0.15f}, {Hook::kTimerFactorMin, 3.0f}}},
              {{{Hook::kCoinFactorAdd, 0.045f}, {Hook::kTimerFactorMin, 1.0f}}}},
    /* 13 */ {{{{Hook::kAddPowerMob, 0.3, 2, kKeep}, {Hook::kIncomeQuestFactor, 0.15f, 0, kKeep}}},
              {{{Hook::kAddPowerMob, 0.09, 2, kKeep}, {Hook::kIncomeQuestFactor, 0.045f, 0, kKeep}}}},
    /* 14 */ {{{{Hook::kCurChance, 9}, {Hook::kAddPowerNecr, 0.18, 0, kKeep}}},
              {{{Hook::kCurChance, 3}, {Hook::kAddPowerNecr, 0.054, 0, kKeep}}}},
    /* 15 */ {{{{Hook::kOnChance, 9}, {Hook::kCoinFactorAdd, 0.2f}}},
              {{{Hook::kOnChance, 3}, {Hook::kCoinFactorAdd, 0.06f}}}},
}};
// clang-format on

// Achievements of the 1st, 3rd and 16th summon (game-services id numbers).
struct SummonAchievement {
  int32_t summoned;
  int id;
};
// Matched by equality against the count after the summon, so each entry fires on the purchase that
// lands exactly on its number.
constexpr SummonAchievement kSummonAchievements[] = {{1, 3}, {3, 15}, {16, 16}};

// Store keys, built once and kept in one place: the caption pass writes
// every one of them every frame, always from the same strings.
struct StoneKeys {
  StoreKey strlvl, lvlart, costupgradeart;
};
struct PanelKeys {
  StoreKey sumart{"sumart"}, relics{"relics"}, needrelics{"needrelics"};
  std::array<StoneKeys, Artifacts::kStones> stones;
};
// The static is built on the first call and reused after that. Stone 0 gets "strlvl0", "lvlart0"
// and "costupgradeart0"; these strings name saved values, so changing one would leave existing
// saves unread.
const PanelKeys& Keys() {
  static const PanelKeys keys = [] {
    PanelKeys k;
    for (int i = 0; i < Artifacts::kStones; ++i) {
      std::string n = std::to_string(i);
      k.stones[static_cast<size_t>(i)] = {StoreKey("strlvl" + n), StoreKey("lvlart" + n),
                                           StoreKey("costupgradeart" + n)};
    }
    return k;
  }();
  return keys;
}

using uikit::ComponentOf;
// Written every frame: an equal text is only compared.
using screens::WriteCaption;
inline void SetText(const plat::Ref<plat::Text>& t, std::string_view s) { WriteCaption(t, s); }
using uikit::SetShown;

std::string Decimal(int32_t v) { return plat::Culture::FormatInt(v); }

// The bonus text of a stone at a level other than 1.
std::string ScaledText(const stonetext::StoneRow& row, const stonetext::StoneNumbers& n, float strlvl,
                       int32_t level) {
  // strlvl is 0.3 per level above the first, so level 3 has strlvl 0.6 and factor 1.6, and a base
  // of 10 shows about 16.
  const float factor = strlvl + 1.0f;
  const float first = factor * n.base1;
  std::string second;
  switch (n.second) {
    case stonetext::Second::kScaled:
      second = plat::Culture::FormatFloat(factor * n.base2);
      break;
    case stonetext::Second::kWholeSeconds:
      // Counts in whole steps rather than by the factor: level 3 shows 4. The saturating add keeps
      // the largest level from overflowing.
      second = Decimal(plat::AddSat(level, 1));
      break;
    case stonetext::Second::kMinusFactor: {
      const float scaled = n.base2 * factor;
      // With base2 1 and level 3 this is 1.6 - 0.6 = 1; only the part of base2 above 1 grows with
      // the level.
      second = plat::Culture::FormatFloat(scaled - strlvl);
      break;
    }
  }
  std::string out(row.piece1);
  out += plat::Culture::FormatFloat(first);
  out += row.piece2;
  out += second;
  out += row.piece3;
  out += Decimal(level);
  return out;
}

}  // namespace

// The argument is the count before the purchase being made, not after it. The first summon costs
// the fixed start price; SummonPrice(0) = 1.37 * 131 = 179.47, cut to 179, is the price of the
// second.
int32_t Artifacts::SummonPrice(int32_t summoned) {
  const float power = std::pow(1.37f, static_cast<float>(summoned + 1));
  return static_cast<int32_t>(power * static_cast<float>(summoned + 131));
}

// Level 1 gives 1.41 * 39 = 54.99, cut to 54, the same as kFirstEnchantPrice; level 2 gives 77.
// From level 52 on the result passes the int range and the cap applies.
int32_t Artifacts::EnchantPrice(int32_t level) {
  const float price = std::pow(1.41f, static_cast<float>(level)) * 39.0f;
  // Past the int range (or not a number) the price is the largest int, which
  // no stock reaches; converting such a float would be undefined.
  if (!(price < 2147483648.0f)) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(price);
}

// sumart counts finished summons, so 15 still allows the sixteenth and 16 ends them.
bool Artifacts::CanSummon() const { return relics >= needrelics && sumart <= 15; }

// The bounds check comes first because curart indexes both arrays.
bool Artifacts::CanEnchant() const {
  if (!ValidStone(curart)) return false;
  const auto c = static_cast<size_t>(curart);
  return lvlart[c] >= 1 && relics >= costupgradeart[c];
}

// Has to run before the first Update, which would otherwise write the start values over the stored
// ones. The current field value serves as the fallback for each key.
void Artifacts::Start() {
  const auto& keys = Keys().stones;
  int32_t summonedLevels = 0;
  for (size_t i = 0; i < artifacts.size(); ++i) {
    strlvl[i] = GameGPS::GetFloat(keys[i].strlvl, strlvl[i]);
    lvlart[i] = GameGPS::GetInt(keys[i].lvlart, lvlart[i]);
    costupgradeart[i] = GameGPS::GetInt(keys[i].costupgradeart, costupgradeart[i]);
    // The stone's active state is derived from its level here, and ActivateArtifact later relies
    // on it to find the next stone to summon.
    if (lvlart[i] >= 1) {
      SetShown(artifacts[i], true);
      ++summonedLevels;
    } else if (lvlart[i] == 0) {
      SetShown(artifacts[i], false);
    }
  }
  sumart = GameGPS::GetInt(Keys().sumart, sumart);
  needrelics = GameGPS::GetInt(Keys().needrelics, needrelics);
  // Needs the levels and sumart loaded above, since the replacement prices are computed from them.
  RepairPrices();
  if (sumart != summonedLevels)
    plat::Log::Warning("Artifacts: sumart " + std::to_string(sumart) + " but " + std::to_string(summonedLevels) +
                       " stones have a level; keeping both as stored");

  _Shop = ComponentOf<InventoryShop>(InventoryObj);
  _Quests = ComponentOf<Quests>(QuestObj);

  // Nothing is chosen on screen yet, so the enchant button starts disabled; Update sets it by the
  // rule from then on.
  if (auto* b = upgart.get()) b->interactable = false;
  SetShown(upgradeart, false);
  SetText(aboutart, "");
}

// No price the game makes is below 0, and a negative one would pay the
// player for every purchase: it becomes the price of what is bought next.
void Artifacts::RepairPrices() {
  std::string repaired;
  auto note = [&repaired](const StoreKey& key, int32_t was, int32_t now) {
    repaired += (repaired.empty() ? "" : ", ") + key.name() + " " + std::to_string(was) + " -> " + std::to_string(now);
  };
  if (needrelics < 0) {
    // sumart already includes the last summon, hence the minus 1: with one stone summoned the
    // price becomes SummonPrice(0) = 179. A count of 0 or outside the stones falls back to the
    // first price.
    const int32_t now = sumart >= 1 && sumart <= kStones ? SummonPrice(sumart - 1) : kFirstSummonPrice;
    note(Keys().needrelics, needrelics, now);
    needrelics = now;
  }
  for (size_t i = 0; i < artifacts.size(); ++i) {
    if (costupgradeart[i] >= 0) continue;
    // An unsummoned stone at level 0 is priced as level 1, so it gets 54 and not the 39 the
    // formula gives for 0.
    const int32_t now = EnchantPrice(std::max(lvlart[i], 1));
    note(Keys().stones[i].costupgradeart, costupgradeart[i], now);
    costupgradeart[i] = now;
  }
  if (!repaired.empty())
    plat::Log::Warning("Artifacts: stored prices below 0 are replaced by the price of their level (" + repaired + ")");
}

void Artifacts::WriteKeys() {
  const PanelKeys& keys = Keys();
  GameGPS::SetInt(keys.sumart, sumart);
  GameGPS::SetInt(keys.relics, relics);
  GameGPS::SetInt(keys.needrelics, needrelics);
  for (size_t i = 0; i < artifacts.size(); ++i) {
    const StoneKeys& k = keys.stones[i];
    GameGPS::SetFloat(k.strlvl, strlvl[i]);
    GameGPS::SetInt(k.lvlart, lvlart[i]);
    GameGPS::SetInt(k.costupgradeart, costupgradeart[i]);
  }
}

void Artifacts::WriteCaptions() {
  const int i = lang::Current();
  const auto l = static_cast<size_t>(i);
  // The memo key has to hold everything the text depends on, here language and stock; a value left
  // out would leave an old caption on screen.
  const int32_t stock = relics;
  SetText(relicsstock, stockText_.Get({l, uikit::Bits(stock)}, [&](std::string& s) {
    // What StrScript writes for the prefix and the stock; no stock shows the
    // zero text alone.
    s += stock != 0 ? stonetext::kStockPrefix[l] : stonetext::kStockZero[l];
    StrScript::AppendNumber(s, stock != 0 ? stock : 0, false);
  }));
  SetText(title, stonetext::kTitle[l]);
  SetText(buyartifact, stonetext::kSummonCaption[l]);
  SetText(buyartifact2, stonetext::kSummonButton[l]);
  SetText(upgartifact, stonetext::kEnchantButton[l]);
  SetText(titleart, stonetext::kInfoTitle[l]);
}

// Keys are written before anything else, so changes made to the shared counters elsewhere reach
// the store within a frame. Button states are recomputed here too, since relics can change without
// a click on this panel.
void Artifacts::Update() {
  WriteKeys();
  if (ValidStone(curart)) {
    const int32_t price = costupgradeart[static_cast<size_t>(curart)];
    SetText(costupgrade, enchantPriceText_.Get({uikit::Bits(price)}, [&](std::string& s) {
      s = plat::Culture::Format(price, "#");
    }));
  }
  if (auto* b = upgart.get()) b->interactable = CanEnchant();
  if (auto* b = buyart.get()) b->interactable = CanSummon();
  const int32_t price = needrelics;
  SetText(cost, summonPriceText_.Get({uikit::Bits(price)},
                                     [&](std::string& s) { StrScript::AppendNumber(s, price, false); }));
  WriteCaptions();
}

void Artifacts::OpenButton() { SetShown(Panel, true); }
void Artifacts::ExitButton() { SetShown(Panel, false); }

// WriteKeys runs again here instead of waiting for the next Update, so the payment, the new level
// and the new price land in the same save.
void Artifacts::SaveAfterPurchase() {
  WriteKeys();
  if (auto* party = plat::Engine::Get().FindObjectOfType<spawnenemy>()) party->WritePassNow();
  GameGPS::Save();
}

// Buys the next stone: pay, set the following price, then activate and level up one stone.
void Artifacts::ActivateArtifact() {
  if (!CanSummon()) return;  // a second click in the same frame, or a stale button
  // The old price has to be taken before the next line replaces it, and sumart rises only after
  // SummonPrice has used it. With 100 relics at the start, 0 remain, the next price is 179 and
  // sumart is 1.
  relics = plat::SubSat(relics, needrelics);
  needrelics = SummonPrice(sumart);
  sumart += 1;
  spawnenemy::artachiev = plat::AddSat(spawnenemy::artachiev, 1);
  for (size_t i = 0; i < artifacts.size(); ++i) {
    plat::GameObject* stone = artifacts[i].get();
    // The first inactive stone is the one summoned. The break at the end of the body keeps one
    // purchase from activating all the others.
    if (!stone || stone->activeSelf()) continue;
    stone->SetActive(true);
    PowerArt(static_cast<int>(i));
    lvlart[i] = plat::AddSat(lvlart[i], 1);
    break;
  }
  for (const auto& a : kSummonAchievements)
    if (sumart == a.summoned) GameGPS::UnlockAchievement(GameServicesId(a.id));
  SaveAfterPurchase();
}

// With 60 relics and a stone at level 1, this takes 54, leaves 6, raises the level to 2 and sets
// the price to 77.
void Artifacts::LvlArtifact() {
  if (!CanEnchant()) return;  // unsummoned, unaffordable, or clicked twice
  const auto c = static_cast<size_t>(curart);
  relics = plat::SubSat(relics, costupgradeart[c]);
  // The largest level stays the largest: a damaged save may hold it.
  lvlart[c] = plat::AddSat(lvlart[c], 1);
  // Priced from the level just reached, so it has to follow the increment.
  costupgradeart[c] = EnchantPrice(lvlart[c]);
  bonus::Apply(kBonuses[c].enchant, {_Shop, nullptr, _Quests});
  // Recomputes strlvl and the description from the new level, and must come before the save so
  // that strlvl is stored with it.
  ArtInfo(curart);
  spawnenemy::artachiev = plat::AddSat(spawnenemy::artachiev, 1);
  SaveAfterPurchase();
}

// Applies only the bonuses; the level and the payment are the caller's part, so each extra call
// would add the amounts again.
void Artifacts::PowerArt(int m) {
  if (!ValidStone(m)) return;
  bonus::Apply(kBonuses[static_cast<size_t>(m)].summon, {_Shop, nullptr, _Quests});
}

void Artifacts::ArtInfo(int m) {
  if (!ValidStone(m)) return;
  const auto s = static_cast<size_t>(m);
  curart = m;
  SetShown(upgradeart, true);
  // Widened to 64 bits so that subtracting 1 from the lowest int can't overflow. Level 1 gives 0
  // and level 2 gives 0.3.
  strlvl[s] = static_cast<float>(int64_t{lvlart[s]} - 1) * 0.3f;
  const int i = lang::Current();
  const stonetext::StoneRow& row = stonetext::kStones[s][static_cast<size_t>(i)];
  SetText(titleart, row.title);
  // At level 1 the factor would be 1, so the row's ready-made text is used and only the level is
  // appended.
  if (lvlart[s] == 1)
    SetText(aboutart, std::string(row.level1) + Decimal(lvlart[s]));
  else
    SetText(aboutart, ScaledText(row, stonetext::kNumbers[s], strlvl[s], lvlart[s]));
}
