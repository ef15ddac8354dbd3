#include "battle/party_info.h"


#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/party_texts.h"
#include "battle/spawnenemy.h"
#include "platform/culture.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

void SetText(plat::Text* t, std::string_view s) {
  if (t && t->text() != s) t->SetText(std::string(s));
}

std::string Pick(const lang::Texts& t, int language) { return std::string(t[static_cast<size_t>(language)]); }

}  // namespace

void MultiDPS::InfoHero(int m) {
  if (m < 0 || m >= kPartySlots) return;
  curmob = m;
  int language = lang::Current();
  if (language >= 0) SetText(type, Pick(m % 2 == 1 ? partytext::info::kRanged : partytext::info::kMelee, language));
  if (Panel) Panel->SetActive(true);
}

void MultiDPS::Close() {
  if (Panel) Panel->SetActive(false);
}

void MultiDPS::Update() {
  const int c = curmob;
  const int level = MobController::lvlmob[c];
  const int milestone = spawnenemy::multilvl[c];
  const int language = lang::Current();
  namespace t = partytext::info;

  if (language >= 0) {
    SetText(textbutton, Pick(t::kClose, language));
    for (int i = 0; i < static_cast<int>(strtitle.size()) && i < kPartySlots; ++i)
      SetText(strtitle[static_cast<size_t>(i)], t::Name(i, language));
  }
  HealthEnergyBar::_currentLvl = static_cast<float>(level);
  HealthEnergyBar::maxLvl = static_cast<float>(milestone);

  if (language >= 0) {
    const std::string lv = std::to_string(level);
    const std::string ms = std::to_string(milestone);
    SetText(lvltext, Pick(t::kLevelOf, language) + lv + "/" + ms);
    SetText(lvl, Pick(t::kLevelLine, language) + lv);
    SetText(whennext, "X" + plat::Culture::Format(spawnenemy::multdps, "#.##") + Pick(t::kDamageAt, language) + ms +
                          Pick(t::kLevelWord, language));
    SetText(curlvl, Pick(t::kCurrentLevel, language) + lv);
    StrScript::StringTransformation(Pick(t::kUpgradeCost, language), upgradecost, spawnenemy::needcoins[c]);
  }

  if (Avatar && static_cast<size_t>(c) < avatarmob.size()) Avatar->sprite = avatarmob[static_cast<size_t>(c)];
  if (title && static_cast<size_t>(c) < strtitle.size() && strtitle[static_cast<size_t>(c)])
    SetText(title, strtitle[static_cast<size_t>(c)]->text());
  StrScript::StringTransformation(curlvl2, level);
  StrScript::StringTransformation(curlvl3, level);

  if (language < 0) return;
  if (MobController::AddLevels(level, 1) != milestone) {
    StrScript::StringTransformation(Pick(t::kNextLevel, language), nextupgrade, MobController::plusdps[c],
                                    Pick(t::kDpsSuffix, language));
  } else {
    double gain = MobController::powermob[c] * 0.5 * static_cast<double>(spawnenemy::multdps - 1.0f);
    StrScript::StringTransformation(Pick(t::kNextLevel, language), nextupgrade, gain,
                                    Pick(t::kDamageSuffix, language));
  }
  if (spawnenemy::activemob[c])
    StrScript::StringTransformation(Pick(t::kCurrentDamage, language), dps,
                                    MobController::powermob[c] / MobController::coolDown[1]);
  else
    SetText(dps, Pick(t::kNoDamage, language));
}
