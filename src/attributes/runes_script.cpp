/*
 * Sells levels of the attribute nodes for points and keeps the panel's texts and buttons in step.
 * Skill selects a node and records whether its prerequisite holds, OnSkill buys a level and
 * applies the bonus from kRules, and Update redraws from the current numbers each frame. Levels
 * and points are static and shared with other code, while prices and selection belong to the
 * component. Start must load the prices before the first Update, which writes levels and prices
 * back to the store every frame.
 */
#include "attributes/runes_script.h"

#include <string>

#include "battle/spawnenemy.h"
#include "items/inventory_shop.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "save/gamegps.h"
#include "stones/bonus_calls.h"
#include "text/language.h"
#include "screens/captions.h"
#include "text/ui_kit.h"

namespace {

using bonus::Call;
using bonus::Hook;

// A node's prerequisite: node `a` at `minLevel` or more, and node `b` at
// level 1 or more too (or instead, when `either`). No node: always met.
struct Prerequisite {
  int a = -1;
  int minLevel = 1;
  int b = -1;
  bool either = false;
};

// One row of kRules, whose index is the node number, so the rows must stay in node order. OnSkill
// passes the first `calls` entries of `bonus` to bonus::Apply; with 0 the span is empty and no
// hook is called.
struct NodeRule {
  Prerequisite prerequisite;
  std::array<Call, 1> bonus;
  size_t calls = 1;  // 0: the level does its work elsewhere (the summon reads it)
};

constexpr Prerequisite kNone{};
// Needs(0, 2), used by node 3, asks for node 0 at level 2 or more; without a second argument level
// 1 is enough.
constexpr Prerequisite Needs(int a, int minLevel = 1) { return {a, minLevel}; }
constexpr Prerequisite Both(int a, int b) { return {a, 1, b, false}; }
constexpr Prerequisite Either(int a, int b) { return {a, 1, b, true}; }

// Amounts in the hook's own parameter type: doubles for AddPowerNecr,
// AddPowerMob, DropUpgradeCost and DropUpgradeCostMob, floats elsewhere.
// clang-format off
constexpr std::array<NodeRule, RunesScript::kNodes> kRules = {{
    /* 0 */ {kNone, {{{Hook::kAddPowerNecr, 0.05, 0, true}}}},
    /* 1 */ {kNone, {{{Hook::kMaxEnergy, 5.0f}}}},
    /* 2 */ {kNone, {{{Hook::kAddPowerInventory, 0.1f, 0, true}}}},
    /* 3 */ {Needs(0, 2), {{{Hook::kTalentCoolDown, 0.05f, 0, true}}}},
    /* 4 */ {Needs(1), {{{Hook::kTalentManaRate, 0.1f, 0, true}}}},
    /* 5 */ {Needs(2), {{{Hook::kTalentUpgrade, 0.15f, 0}}}},
    /* 6 */ {Needs(5), {{{Hook::kDropUpgradeCost, 0.1}}}},
    /* 7 */ {Needs(5), {{{Hook::kCostUpgrade, 0.15f}}}},
    /* 8 */ {Either(6, 7), {{{Hook::kLeaderPerMember}}}},
    /* 9 */ {Needs(8), {{{Hook::kMultDps, 1.0f}}}},
    /* 10 */ {kNone, {{{Hook::kAddPowerMob, 0.1, 0, true}}}},
    /* 11 */ {kNone, {{{Hook::kDropUpgradeCostMob, 0.1, 0}}}},
    /* 12 */ {Needs(10), {{{Hook::kAddPowerMob, 0.2, 1, true}}}},
    /* 13 */ {Needs(11), {{{Hook::kDropUpgradeCostMob, 0.2, 1}}}},
    /* 14 */ {Needs(10), {{{Hook::kAddPowerMob, 0.2, 2, true}}}},
    /* 15 */ {Needs(11), {{{Hook::kDropUpgradeCostMob, 0.2, 2}}}},
    /* 16 */ {Either(14, 15), {{{Hook::kDropSpawnCost, 0.2f}}}},
    /* 17 */ {Needs(16), {}, 0},
    /* 18 */ {kNone, {{{Hook::kTimerFactorMin, 1.0f}}}},
    /* 19 */ {kNone, {{{Hook::kIncomeQuestFactor, 0.1f, 0, true}}}},
    /* 20 */ {Needs(18), {{{Hook::kHealthFactorMin, 0.1f}}}},
    /* 21 */ {Both(20, 22), {{{Hook::kCoinFactorAdd, 0.2f}}}},
    /* 22 */ {Needs(19), {{{Hook::kUpgradeQuestFactor, 0.1f}}}},
    /* 23 */ {Needs(21), {{{Hook::kOnChance, 3}}}},
    /* 24 */ {Needs(23), {{{Hook::kCurChance, 5}}}},
    /* 25 */ {Needs(24), {{{Hook::kInstDeath, 3}}}},
}};
// clang-format on

struct NodeKeys {
  std::string level, price;
};
// Built on the first call and kept, because Update uses all the keys every frame. Node 3 has the
// level key "3" and the price key "needpoint3"; changing either form would lose touch with values
// already stored.
const std::array<NodeKeys, RunesScript::kNodes>& Keys() {
  static const auto keys = [] {
    std::array<NodeKeys, RunesScript::kNodes> k;
    for (int i = 0; i < RunesScript::kNodes; ++i)
      k[static_cast<size_t>(i)] = {std::to_string(i), "needpoint" + std::to_string(i)};
    return k;
  }();
  return keys;
}

using uikit::ComponentOf;
// Written every frame: an equal text is only compared.
using screens::WriteCaption;
inline void SetText(plat::Text* t, std::string_view s) { WriteCaption(t, s); }
inline void SetText(const plat::Ref<plat::Text>& t, std::string_view s) { WriteCaption(t, s); }
using uikit::SetShown;

// Levels and their multiples as the 32-bit integers the panel shows; a
// stored level far out of range wraps rather than overflowing.
int32_t Times(int32_t v, int32_t k) { return static_cast<int32_t>(static_cast<int64_t>(v) * k); }

void Append(std::string& out, int32_t v) { out += std::to_string(v); }

// Looks for a wording that replaces one piece of the description at the cap. A node and language
// without such an entry keep the text used below the cap.
std::string_view AtCap(int node, int language, nodetext::CapPiece::Piece piece, std::string_view below) {
  for (const auto& p : nodetext::kCapPieces)
    if (p.node == node && p.language == language && p.piece == piece) return p.text;
  return below;
}

}  // namespace

int32_t RunesScript::Cap(int n) { return n == 8 || n == 9 ? maxlvl[1] : maxlvl[0]; }

// Judges the levels as they are now, unlike isevdone, which remembers the answer from a selection.
// Node 21 needs both 20 and 22 at level 1, while node 8 is satisfied by either 6 or 7.
bool RunesScript::PrerequisiteMet(int n) {
  if (!ValidNode(n)) return false;
  const Prerequisite& p = kRules[static_cast<size_t>(n)].prerequisite;
  if (p.a < 0) return true;
  const bool a = lvl[static_cast<size_t>(p.a)] >= p.minLevel;
  if (p.b < 0) return a;
  const bool b = lvl[static_cast<size_t>(p.b)] >= 1;
  return p.either ? a || b : a && b;
}

// Rests on the remembered isevdone flag, so a node has to go through Skill before it can be
// bought. The range check comes first because kNoNode is 999, far past the end of the arrays.
bool RunesScript::CanUpgrade() const {
  if (!ValidNode(curbutton)) return false;
  const auto n = static_cast<size_t>(curbutton);
  return point >= needpoint[n] && isevdone[n] && lvl[n] < Cap(curbutton);
}

void RunesScript::Start() {
  for (int i = 0; i < kTabs; ++i) SetShown(content[static_cast<size_t>(i)].get(), i == 0);
  _Shop = ComponentOf<InventoryShop>(InventoryObj);
  _Skills = ComponentOf<Skills>(SkillsObj);
  _Quests = ComponentOf<Quests>(QuestsObj);
  SetText(needpointtext, "");
  if (const auto* t = lang::Pick(nodetext::kSelect)) SetText(textrune, *t);
  SetShown(onskill ? onskill->gameObject() : nullptr, false);
  const auto& keys = Keys();
  // Every price the tree makes is a level's number, 1 or more; a lower one
  // would pay points for a level. It becomes 1, as for a node never bought.
  std::string repaired;
  // The price is loaded here because Update would otherwise store the default of 1 over it. A
  // stored -4 for node 3 becomes 1 and is listed in the warning as "needpoint3 -4".
  for (size_t i = 0; i < needpoint.size(); ++i) {
    needpoint[i] = GameGPS::GetInt(keys[i].price, 1);
    if (needpoint[i] >= 1) continue;
    repaired += (repaired.empty() ? "" : ", ") + keys[i].price + " " + std::to_string(needpoint[i]);
    needpoint[i] = 1;
  }
  if (!repaired.empty())
    plat::Log::Warning("RunesScript: stored prices below 1 point are replaced by 1 (" + repaired + ")");
}

// Puts back the prompt by hand, since Update returns before the node texts when nothing is
// selected.
void RunesScript::ClearSelection() {
  curbutton = kNoNode;
  SetText(needpointtext, "");
  if (const auto* t = lang::Pick(nodetext::kSelect)) SetText(textrune, *t);
  SetShown(onskill ? onskill->gameObject() : nullptr, false);
}

// Drops the selection too, so the upgrade button cannot act on a node of a tab that is no longer
// shown.
void RunesScript::SwitchContent(int m) {
  if (m < 0 || m >= kTabs) return;
  SetShown(content[static_cast<size_t>(m)].get(), true);
  ClearSelection();
  for (int i = 0; i < kTabs; ++i)
    if (i != m) SetShown(content[static_cast<size_t>(i)].get(), false);
}

void RunesScript::Skill(int m) {
  if (!ValidNode(m)) return;  // no such node: no selection, no button
  curbutton = m;
  SetShown(onskill ? onskill->gameObject() : nullptr, true);
  // The flag is only ever set here, not cleared: once a selection has found the prerequisite met,
  // later selections keep it.
  if (PrerequisiteMet(m)) isevdone[static_cast<size_t>(m)] = true;
}

// Buys one level at the current price, then raises the price by one. With 5 points and a node at
// level 1 and price 2, the result is level 2, 3 points left and price 3.
void RunesScript::OnSkill() {
  if (!CanUpgrade()) return;  // a second click this frame, or the lagging icon button
  const auto n = static_cast<size_t>(curbutton);
  lvl[n] += 1;
  const NodeRule& rule = kRules[n];
  bonus::Apply(std::span(rule.bonus.data(), rule.calls), {_Shop, _Skills, _Quests});
  // Has to come before the price is raised, or the player would pay for the level after this one.
  // CanUpgrade has shown that the points cover the price, so the result is not negative.
  point = plat::SubSat(point, needpoint[n]);
  // At the largest 32-bit value the price stays there instead of wrapping to a negative one that
  // any number of points would cover.
  needpoint[n] = plat::AddSat(needpoint[n], 1);
  // Level, price, points and bonus reach the store together, so a save at
  // any moment holds all of them.
  const auto& keys = Keys();
  GameGPS::SetInt(keys[n].level, lvl[n]);
  GameGPS::SetInt(keys[n].price, needpoint[n]);
  GameGPS::SetInt("talpoint", point);
  if (auto* party = plat::Engine::Get().FindObjectOfType<spawnenemy>()) party->WritePassNow();
}

// Needs a valid node and a language of 0 or more, both checked by Update, because they index the
// text tables directly.
void RunesScript::WriteNodeTexts(int n, int language) {
  using nodetext::CapPiece;
  const auto l = static_cast<size_t>(language);
  const nodetext::NodeInfo& info = nodetext::kNodes[static_cast<size_t>(n)];
  const nodetext::NodeRow& row = nodetext::kNodeTexts[static_cast<size_t>(n)][l];
  const int32_t level = lvl[static_cast<size_t>(n)];
  const int32_t cap = Cap(n);
  // A stored level above the cap also counts as capped, so it gets the final wording and no price.
  const bool atCap = level >= cap;
  const int32_t price = needpoint[static_cast<size_t>(n)];
  const int32_t next = nextlvl[static_cast<size_t>(n)];

  // The node, the language and the numbers are all the two texts depend on.
  using uikit::Bits;
  // Cap and atCap are missing from the key because both follow from the node and its level.
  // Anything else the lambda comes to read must be added to the key.
  SetText(needpointtext, priceText_.Get({Bits(n), l, Bits(level), Bits(price)}, [&](std::string& out) {
    if (atCap) {
      out = nodetext::kMaxLevel[l];
    } else {
      out = language == lang::kRu && !info.ruRequired.empty() ? info.ruRequired : nodetext::kRequired[l];
      Append(out, price);
      if (info.note) out += (*info.note)[l];
    }
  }));

  // Joins head, "level/cap", effect and, for rows with numbers, the level times info.k. Below the
  // cap a kBoth row adds the next level's value: with k = 10, level 1 shows 10 and then 20.
  SetText(textrune, runeText_.Get({Bits(n), l, Bits(level), Bits(next)}, [&](std::string& text) {
    text = atCap ? AtCap(n, language, CapPiece::kHead, row.head) : row.head;
    Append(text, level);
    text += '/';
    Append(text, cap);
    text += atCap ? AtCap(n, language, CapPiece::kEffect, row.effect) : row.effect;
    if (row.numbers != nodetext::NodeRow::kNone) {
      Append(text, Times(level, info.k));
      if (atCap) {
        text += AtCap(n, language, CapPiece::kTail, info.capTail ? info.capTail : row.tail);
      } else {
        text += row.next;
        if (row.numbers == nodetext::NodeRow::kBoth) {
          Append(text, Times(next, info.k));
          text += row.tail;
        }
      }
    }
  }));
}

void RunesScript::Update() {
  const int language = lang::Current();
  if (language >= 0) {
    const auto l = static_cast<size_t>(language);
    SetText(title, nodetext::kTitle[l]);
    SetText(tree1, nodetext::kTab1[l]);
    SetText(tree2, nodetext::kTab2[l]);
    SetText(tree3, nodetext::kTab3[l]);
    SetText(upgradeText, nodetext::kUpgrade[l]);
  }
  // The open tab's button is disabled and the others stay clickable; a tab without content counts
  // as closed.
  for (size_t i = 0; i < ButtonTree.size(); ++i)
    if (auto* b = ButtonTree[i].get()) b->interactable = !(content[i] && content[i]->activeSelf());

  const auto& keys = Keys();
  // The shared levels must already be loaded by the time this runs, as whatever they hold replaces
  // the stored ones.
  for (size_t i = 0; i < lvl.size(); ++i) {
    GameGPS::SetInt(keys[i].level, lvl[i]);
    GameGPS::SetInt(keys[i].price, needpoint[i]);
    if (auto* t = lvltext[i].get()) {
      const int32_t level = lvl[i];
      SetText(t, levelTexts_[i].Get({uikit::Bits(level)}, [&](std::string& s) { Append(s, level); }));
    }
    // The sum is made unsigned so that the largest level wraps instead of overflowing a signed
    // integer. WriteNodeTexts reads it later in this same step.
    nextlvl[i] = static_cast<int32_t>(static_cast<uint32_t>(lvl[i]) + 1u);
  }
  // Copies the upgrade button's state before the last line below refreshes it, so the icon button
  // follows one frame behind. OnSkill checks the rule again for that reason.
  if (auto* up = upgimage.get()) up->interactable = onskill && onskill->interactable;
  if (language >= 0) {
    const auto l = static_cast<size_t>(language);
    const int32_t points = point;
    SetText(countpoint, pointsText_.Get({l, uikit::Bits(points)}, [&](std::string& s) {
      s = nodetext::kPoints[l];
      Append(s, points);
    }));
  }

  if (!ValidNode(curbutton)) return;
  if (auto* icon = IconSkill.get()) {
    const std::string& sprite = SpriteSkill[static_cast<size_t>(curbutton)];
    if (icon->sprite != sprite) icon->sprite = sprite;
  }
  if (language >= 0) WriteNodeTexts(curbutton, language);
  // Decided last, from the points and levels of this frame, so the button turns off when a
  // purchase uses up the points or reaches the cap.
  if (auto* b = onskill.get()) b->interactable = CanUpgrade();
}
