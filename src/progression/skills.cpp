/*
 * Carries the spell slots from load to purchase, reset and storage. Start fills the static
 * per-slot arrays from the store, and Upgrade, the two hooks and ResetSkill then change them. The
 * strength values themselves live in MobController, spawnboss and Skeleton and are reached by
 * reference through Strength, so a change made here lands there directly. SaveSkill and
 * RefreshPanel turn this state into captions and button states, the first on a timer and the
 * second per frame while the panel is active. Slot numbers 0 to 4 index the arrays, keys and texts
 * alike, so their orders have to agree.
 */
#include "progression/skills.h"

#include <cmath>
#include <string>

#include "attributes/runes_script.h"
#include "battle/hits.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "progression/skills_texts.h"
#include "save/cloud_record.h"
#include "progression/panel_util.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

using namespace progress;

constexpr int kLearnAchievement = 4;
// The caption kRebirthLocked spells this 100 out in each language, so the two change together.
constexpr int kRebirthStage = 100;

struct SlotKeys {
  StoreKey upgfactor, skillcost, isopen, savestr, skilllvl;
};

// Builds the numbered keys ("upgfactor0" to "skilllvl4") on the first call and keeps them, because
// WriteKeys goes through all of them on each timer tick and should not assemble the strings again.
const std::array<SlotKeys, Skills::kSlots>& Keys() {
  static const auto keys = [] {
    std::array<SlotKeys, Skills::kSlots> k;
    for (int i = 0; i < Skills::kSlots; ++i) {
      const std::string n = std::to_string(i);
      k[static_cast<size_t>(i)] = {StoreKey("upgfactor" + n), StoreKey("skillcost" + n), StoreKey("isopen" + n),
                                   StoreKey("savestr" + n), StoreKey("skilllvl" + n)};
    }
    return k;
  }();
  return keys;
}

// In the order of the cases in Strength; Start pairs the two by index, so a swap would load one
// spell's power into another.
constexpr std::array<const char*, Skills::kSlots> kStrengthKeys = {"lightdps", "cddrop", "addgoldpunch",
                                                                   "addpowerskelet", "dpsmobsadd"};




// The caption of the current language (English while no language is picked).
const std::string_view* Caption(const lang::Texts& t) { return lang::Pick(t); }

// Shows the price `v` ("" for zero) on `t` through `memo`.
void ShowCost(uikit::CaptionMemo<3>& memo, plat::Text* t, double v) {
  memo.Show(t, {Bits(v), 0, 0}, [v](std::string& s) { StrScript::AppendNumber(s, v, false); });
}


}  // namespace

// Any slot outside 0 to 3 lands on dpsmobsadd, so callers check the range first, as Upgrade and
// TalentUpgrade do.
float& Skills::Strength(int slot) {
  switch (slot) {
    case 0: return MobController::lightdps;
    case 1: return MobController::cddrop;
    case 2: return spawnboss::addgoldpunch;
    case 3: return Skeleton::addpowerskelet;
    default: return MobController::dpsmobsadd;
  }
}

// ------------------------------------------------------------------ keys

void Skills::WriteSlotKeys(int i) {
  const SlotKeys& k = Keys()[At(i)];
  GameGPS::SetFloat(k.upgfactor, upgfactor[At(i)]);
  GameGPS::SetDouble(k.skillcost, skillcost[At(i)]);
  GameGPS::SetBool(k.isopen, isopen[At(i)]);
  GameGPS::SetString(k.savestr, savestr[At(i)]);
  GameGPS::SetInt(k.skilllvl, lvl[At(i)]);
}

void Skills::WriteKeys() {
  for (int i = 0; i < kSlots; ++i) WriteSlotKeys(i);
}

// ----------------------------------------------------------------- start

void Skills::Start() {
  // SaveSkill writes the slot keys, so its first run has to come after the loads below; earlier it
  // would replace the stored progress with defaults.
  InvokeRepeating([this] { SaveSkill(); }, 0.1f, 0.5f);
  costfactor = GameGPS::GetFloat("costfactor", costfactor);
  _mc = MobObject ? MobObject->GetComponent<MobController>() : nullptr;
  _sb = SpawnBossObject ? SpawnBossObject->GetComponent<spawnboss>() : nullptr;
  for (int i = 0; i < kSlots; ++i) {
    const SlotKeys& k = Keys()[At(i)];
    upgfactor[At(i)] = GameGPS::GetFloat(k.upgfactor, upgfactor[At(i)]);
    skillcost[At(i)] = GameGPS::GetDouble(k.skillcost, skillcost[At(i)]);
    isopen[At(i)] = GameGPS::GetBool(k.isopen, isopen[At(i)]);
    savestr[At(i)] = GameGPS::GetString(k.savestr, savestr[At(i)]);
    lvl[At(i)] = GameGPS::GetInt(k.skilllvl, lvl[At(i)]);
    Show(skills[At(i)], false);
    Enable(skillupg[At(i)], false);
  }
  // The attribute tree writes these keys every frame; this is their only load.
  for (size_t k = 0; k < RunesScript::lvl.size(); ++k)
    RunesScript::lvl[k] = GameGPS::GetInt(std::to_string(k), RunesScript::lvl[k]);
  const std::string_view* locked = Caption(skilltext::kStartLocked);
  for (int i = 0; i < kSlots; ++i) {
    SetText(cointext[At(i)], "");
    Show(coinimage[At(i)], false);
    // Shows the gain caption RefreshPanel last copied into savestr, until the panel's first
    // refresh replaces it.
    SetText(whatupgtext[At(i)], savestr[At(i)]);
    if (locked) SetText(skilltext[At(i)], std::to_string(needstage[At(i)]) + std::string(*locked));
  }
  Enable(PrestigeButton, false);
  for (int i = 0; i < kSlots; ++i) Strength(i) = GameGPS::GetFloat(kStrengthKeys[At(i)], Strength(i));
  curchance = GameGPS::GetInt("curchance", curchance);
}

// -------------------------------------------------------------- purchase

void Skills::Upgrade(int m) {
  if (m < 0 || m >= kSlots) {
    plat::Log::Warning("Skills: no spell slot " + std::to_string(m) + ", nothing bought");
    return;
  }
  const size_t s = At(m);
  const int32_t level = lvl[s];
  double& coins = spawnboss::coins;
  // The button is the first test, but two clicks can land in one frame.
  if (level == 0) {
    if (BossController::deathnum < needstage[s] || coins < startskillcost[s]) return;
    coins -= startskillcost[s];
    GameGPS::IncrementAchievement(GameServicesId(kLearnAchievement), 1);
  } else {
    // An upgrade needs more coins than its price, while learning accepts the exact sum;
    // RefreshPanel enables the button by the same two comparisons.
    if (!(coins > skillcost[s])) return;
    coins -= skillcost[s];
  }
  // Sets the price of the next upgrade. For slot 0 at costfactor 1, learning costs 400 and leaves
  // 400 * 102 = 40800; the first upgrade then leaves 400 * 102 * 102 = 4161600.
  skillcost[s] = startskillcost[s] * std::pow(102.0, level + 1) * static_cast<double>(costfactor);
  // Learning leaves the strength at its present value. The first upgrade of slot 0 at upgfactor 1
  // takes lightdps from 10 to 11.5.
  if (level >= 1) Strength(m) += upgfactor[s] * kStep[s];
  isopen[s] = true;
  lvl[s] += 1;
  WriteKeys();
}

// ----------------------------------------------------------------- hooks

void Skills::TalentUpgrade(float m, int type) {
  if (type < 0 || type > kSlots) {
    plat::Log::Warning("Skills: no spell type " + std::to_string(type) + ", spell power unchanged");
    return;
  }
  // With m = 0.1 an upgfactor of 1 becomes 1.1 and a strength of 10 becomes 11: the step of later
  // upgrades grows by addition, the present power by multiplication.
  talentadd = 1 + m;
  if (type >= 1) {
    upgfactor[At(type - 1)] += m;
    Strength(type - 1) *= talentadd;
  } else {
    for (int i = 0; i < kSlots; ++i) {
      upgfactor[At(i)] += m;
      Strength(i) *= talentadd;
    }
  }
  WriteKeys();
}

// With m = 0.1 a costfactor of 1 drops to 0.9 and the current upgrade prices shrink by a tenth.
// Learning prices stay, since Upgrade takes startskillcost without the factor.
void Skills::CostUpgrade(float m) {
  costfactor -= m;
  costadd = 1 - m;
  for (double& c : skillcost) c *= static_cast<double>(costadd);
  WriteKeys();
}

// ------------------------------------------------------------ free spell

void Skills::RandSkill() {
  const int a = plat::Random::Int(0, 100);
  chanceskill = a;
  // A roll of 0 is left out, so a curchance of 0 casts nothing; at 5 the rolls 1 to 5 cast.
  if (a >= 1 && a <= curchance) {
    numskill = plat::Random::Int(0, kSlots - 1);
    if (const std::string_view* t = Caption(skilltext::kFreeSpell[At(numskill)]); t && !t->empty())
      Hits::AddSmth(WhatAddHit ? WhatAddHit->position() : plat::Vec3{}, *t, _color, fontSize, duration);
    CastFree(numskill);
  }
  WriteKeys();
}

// A missing component skips the cast; slot 2 belongs to spawnboss and the rest to MobController.
void Skills::CastFree(int slot) {
  switch (slot) {
    case 0:
      if (_mc) _mc->SpawnLight(true);
      break;
    case 1:
      if (_mc) _mc->DropCoolDown(true);
      break;
    case 2:
      if (_sb) _sb->GoldPunch(true);
      break;
    case 3:
      if (_mc) _mc->AnimSpawn(true);
      break;
    default:
      if (_mc) _mc->PlusDpsMobs(true);
      break;
  }
}

// --------------------------------------------------------------- rebirth

void Skills::ResetSkill() {
  for (int i = 0; i < kSlots; ++i) {
    const size_t s = At(i);
    lvl[s] = 0;
    skillcost[s] = startskillcost[s] * static_cast<double>(costfactor);
    isopen[s] = false;
    savestr[s].clear();
    // upgfactor survives the rebirth, so talents keep their effect: with a factor of 1.2 slot 0
    // restarts at 12 instead of 10.
    for (int k = 0; k < kSlots; ++k) Strength(k) = kBaseStrength[At(k)] * upgfactor[At(k)];
    WriteSlotKeys(i);
  }
}

// ----------------------------------------------------------------- timer

void Skills::SaveSkill() {
  const bool rebirth = BossController::deathnum >= kRebirthStage;
  Enable(PrestigeButton, rebirth);
  if (const std::string_view* t = Caption(rebirth ? skilltext::kRebirth : skilltext::kRebirthLocked))
    rebirthText_.Show(PrestigeText, *t);
  const int li = lang::Current();
  if (li >= 0) {
    for (int i = 0; i < kSlots; ++i) {
      const size_t s = At(i);
      const float percent = Strength(i) * 100.0f;
      describeText_[s].Show(spawntext[s], {Bits(percent), 0, Bits(li)}, [s, li, percent](std::string& d) {
        d += skilltext::kBefore[s][At(li)];
        d += plat::Culture::Format(static_cast<double>(percent), "#.#");
        d += skilltext::kAfter[s][At(li)];
      });
    }
  }
  for (int i = 0; i < kSlots; ++i) Show(skills[At(i)], lvl[At(i)] > 0);
  WriteKeys();
}

// ----------------------------------------------------------------- panel

void Skills::Update() {
  if (Panel && Panel->activeInHierarchy()) RefreshPanel();
}

void Skills::RefreshPanel() {
  const int li = lang::Current();
  // Meaningful only when li is not negative; the uses of l below sit behind that check.
  const size_t l = At(li);
  if (li >= 0) {
    sectionText_[0].Show(prestigetext, skilltext::kPrestigeSection[l]);
    sectionText_[1].Show(arttext, skilltext::kStonesButton[l]);
    sectionText_[2].Show(taltext, skilltext::kTreeButton[l]);
    sectionText_[3].Show(passtext, skilltext::kPassiveButton[l]);
  }
  const int stage = BossController::deathnum;
  const double coins = spawnboss::coins;
  for (int i = 0; i < kSlots; ++i) {
    const size_t s = At(i);
    if (li >= 0) {
      const float factor = upgfactor[s];
      const bool learned = lvl[s] > 0;
      gainText_[s].Show(whatupgtext[s], {Bits(factor), learned, Bits(li)}, [i, s, l, factor, learned](std::string& gain) {
        if (!learned) return;
        gain = "+";
        switch (i) {
          // The gain is kStep times 100 for a factor of 1: 1.5 gives 150 here, 0.025 gives 2.5 for
          // slot 2. A change of kStep has to be repeated in these literals.
          case 0: gain += plat::Culture::Format(static_cast<double>(factor * 150.0f), "#"); break;
          case 2: gain += plat::Culture::FormatDouble(static_cast<double>(factor) * 2.5); break;
          case 3: gain += plat::Culture::FormatFloat(factor * 5.0f); break;
          default: gain += plat::Culture::Format(static_cast<double>(factor) * 0.05 * 100, "#.#"); break;
        }
        gain += skilltext::kGainSuffix[s][l];
      });
    }
    // Keeps savestr equal to the shown gain, so that the next WriteKeys stores it for Start.
    if (whatupgtext[s] && savestr[s] != whatupgtext[s]->text()) savestr[s] = whatupgtext[s]->text();

    if (!isopen[s] && stage >= needstage[s]) {
      Show(coinimage[s], true);
      if (li >= 0) buyText_[s].Show(skilltext[s], skilltext::kLearn[l]);
      ShowCost(costText_[s], cointext[s], startskillcost[s]);
      Enable(skillupg[s], coins >= startskillcost[s]);
    } else if (!isopen[s]) {
      Show(coinimage[s], false);
      if (li >= 0)
        buyText_[s].Show(skilltext[s], {0, 0, Bits(li)}, [s, l](std::string& t) {
          t += std::to_string(needstage[s]);
          t += skilltext::kLocked[l];
        });
      Enable(skillupg[s], false);
    } else {
      Show(coinimage[s], true);
      if (li >= 0) buyText_[s].Show(skilltext[s], skilltext::kUpgrade[l]);
      ShowCost(costText_[s], cointext[s], skillcost[s]);
      Enable(skillupg[s], coins > skillcost[s]);
    }
  }
}
