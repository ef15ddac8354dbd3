/*
 * Keeps, grows, saves and shows the totals that the milestones add up to. The totals are static,
 * so the reset works without an instance, and both AddValue and ResetPass finish with WriteKeys to
 * store the new state. A grant adds its increments to the totals and also passes them to
 * MobController and Quests, while the panel only reads the totals. Update redraws the captions and
 * feeds HealthEnergyBar only while the panel is active in the hierarchy.
 */
#include "progression/passive_bonus.h"

#include <string>
#include <string_view>

#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "platform/culture.h"
#include "platform/saturate.h"
#include "platform/ui.h"
#include "progression/passive_texts.h"
#include "progression/quests.h"
#include "progression/panel_util.h"
#include "save/gamegps.h"
#include "text/language.h"

namespace {

using namespace progress;


}  // namespace

void PassiveBonus::Start() {
  addgolddrop = GameGPS::GetFloat("addgolddrop", addgolddrop);
  addpowernecr = GameGPS::GetFloat("addpowernecr", addpowernecr);
  addspeednecr = GameGPS::GetFloat("addspeednecr", addspeednecr);
  addmanarate = GameGPS::GetFloat("addmanarate", addmanarate);
  addnextmana = GameGPS::GetFloat("addnextmana", addnextmana);
  addincomequest = GameGPS::GetFloat("addincomequest", addincomequest);
  nextlvl = GameGPS::GetInt("nextlvl", nextlvl);
  _Quests = QuestObj ? QuestObj->GetComponent<Quests>() : nullptr;
}

void PassiveBonus::WriteKeys() {
  GameGPS::SetFloat("addgolddrop", addgolddrop);
  GameGPS::SetFloat("addpowernecr", addpowernecr);
  GameGPS::SetFloat("addspeednecr", addspeednecr);
  GameGPS::SetFloat("addmanarate", addmanarate);
  GameGPS::SetFloat("addnextmana", addnextmana);
  GameGPS::SetFloat("addincomequest", addincomequest);
  GameGPS::SetInt("curlvl", curlvl);
  GameGPS::SetInt("nextlvl", nextlvl);
}

void PassiveBonus::AddValue() {
  // One call grants one step even when curlvl is far ahead. With curlvl 250 and nextlvl 100, the
  // first call moves the goal to 200, the second to 300, and a third returns here.
  if (curlvl < nextlvl) return;
  addgolddrop += 0.03f;
  addpowernecr += 0.04f;
  // Neither interval is shortened below its floor.
  if (MobController::coolDown[0] > 1.0) {
    addspeednecr += 0.025f;
    MobController::TalentCoolDown(0.025f, false);
  }
  if (MobController::manaRate > 5.0f) {
    addmanarate += 0.25f;
    MobController::TalentManaRate(0.025f, false);
  }
  addincomequest += 3;
  MobController::AddPowerNecr(0.04, false);
  Quests::IncomeQuestFactor(0.03f, false);
  // The saturating add stops at the top of the range. A goal that wrapped to a negative number
  // would let every later call grant a step.
  nextlvl = plat::AddSat(nextlvl, 100);
  WriteKeys();
}

void PassiveBonus::ResetPass() {
  // The gold bonus is a multiplier, so its neutral value is 1 while the others are sums that
  // restart at 0. RefreshPanel recognises this state by comparing with exactly 1.0f.
  addgolddrop = 1.0f;
  addpowernecr = addspeednecr = addmanarate = addincomequest = 0;
  curlvl = 0;
  nextlvl = 100;
  WriteKeys();
}

void PassiveBonus::Open() {
  if (Panel) Panel->SetActive(true);
}

void PassiveBonus::Close() {
  if (Panel) Panel->SetActive(false);
}

void PassiveBonus::Update() {
  if (Panel && Panel->activeInHierarchy()) RefreshPanel();
}

void PassiveBonus::RefreshPanel() {
  const int li = lang::Current();
  if (li >= 0) {
    const auto l = static_cast<size_t>(li);
    const int32_t cur = curlvl, next = nextlvl;
    // The key holds everything the builder reads: both numbers and the language. A value used in
    // the text but left out of the key would leave a stale caption on the widget.
    levelText_.Show(slidertext, {Bits(cur), Bits(next), Bits(li)}, [l, cur, next](std::string& s) {
      s += passivetext::kLevelLabel[l];
      plat::Culture::AppendInt(s, cur);
      s += '/';
      plat::Culture::AppendInt(s, next);
    });
    nextText_.Show(whenupgrade, {Bits(next), 0, Bits(li)}, [l, li, next](std::string& s) {
      if (li == lang::kRu) s += passivetext::kNextRuBefore;
      plat::Culture::AppendInt(s, next);
      s += passivetext::kNextSuffix[l];
    });
    titleText_.Show(title, passivetext::kTitle[l]);
  }
  // A float holds whole numbers exactly only up to 16,777,216, so above that the bar is
  // approximate while the caption, built from the integers, stays exact.
  HealthEnergyBar::_currentPass = static_cast<float>(curlvl);
  HealthEnergyBar::maxPass = static_cast<float>(nextlvl);

  const auto l = static_cast<size_t>(li);
  plat::Text* rows[passivetext::kRows] = {golddrop, powernecr, speednecr, manarate, incomequest};
  const bool none = addgolddrop == 1.0f;  // no milestone since the last rebirth
  // What each row's number is made of: a percent ("#") or a plain value.
  struct Row {
    float value;
    bool percent;
  };
  // The gold row shows the part above the neutral 1: after two milestones the multiplier is 1.06
  // and the row's value about 6.
  const Row values[passivetext::kRows] = {{(addgolddrop - 1) * 100.0f, true},
                                          {addpowernecr * 100.0f, true},
                                          {addspeednecr * 100.0f, true},
                                          {addmanarate, false},
                                          {addincomequest, false}};
  for (size_t r = 0; r < passivetext::kRows; ++r) {
    const Row v = values[r];
    // The flag none is part of the key because it selects both the label table and the literal
    // zero.
    rowText_[r].Show(rows[r], {Bits(v.value), none, Bits(li)}, [r, l, li, none, v](std::string& s) {
      s += none && li == lang::kRu ? std::string_view(passivetext::kRowLabelsRuZero[r]) : passivetext::kRowLabels[r][l];
      if (none)
        s += '0';
      else
        s += v.percent ? plat::Culture::Format(static_cast<double>(v.value), "#") : plat::Culture::FormatFloat(v.value);
      s += " %";
    });
  }
}
