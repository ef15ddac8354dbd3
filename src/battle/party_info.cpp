/*
 * Fills the info panel of one party slot from the shared battle tables. InfoHero chooses the slot,
 * stores it in curmob and opens the panel; Update then reads that slot's values from MobController
 * and spawnenemy and hands them to caption memos, together with the values each text is made from.
 * It also passes the level and milestone to HealthEnergyBar through statics.
 */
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

// Tolerates a missing label and leaves an unchanged text alone.
void SetText(plat::Text* t, std::string_view s) {
  if (t && t->text() != s) t->SetText(std::string(s));
}

// The language is used as an index, so the caller must have ruled out a negative one first.
std::string Pick(const lang::Texts& t, int language) { return std::string(t[static_cast<size_t>(language)]); }

}  // namespace

// Update indexes the slot tables with curmob unchecked, so a slot out of range is dropped here
// before it is stored. Odd slots are ranged, even ones melee, the leader in slot 0 included.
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
  using uikit::Bits;
  const int c = curmob;
  const int level = MobController::lvlmob[c];
  const int milestone = spawnenemy::multilvl[c];
  const int language = uikit::Language();
  const uint64_t langKey = Bits(language);
  namespace t = partytext::info;
  // Number texts as StrScript::StringTransformation writes them: empty for zero.
  auto number = [](std::string& s, double v) { StrScript::AppendNumber(s, v, false); };

  if (language >= 0) {
    captions_.close.Show(textbutton, t::kClose[static_cast<size_t>(language)]);
    // Every slot's name is refreshed, not just the shown one's, and this has to come before the
    // title, which is copied from these texts further down.
    for (int i = 0; i < static_cast<int>(strtitle.size()) && i < kPartySlots; ++i)
      captions_.names[static_cast<size_t>(i)].Show(strtitle[static_cast<size_t>(i)], {langKey},
                                                   [&](std::string& s) { s += t::Name(i, language); });
  }
  HealthEnergyBar::_currentLvl = static_cast<float>(level);
  HealthEnergyBar::maxLvl = static_cast<float>(milestone);

  if (language >= 0) {
    const auto li = static_cast<size_t>(language);
    captions_.levelOf.Show(lvltext, {Bits(level), Bits(milestone), langKey}, [&](std::string& s) {
      s += t::kLevelOf[li];
      s += std::to_string(level);
      s += '/';
      s += std::to_string(milestone);
    });
    captions_.levelLine.Show(lvl, {Bits(level), langKey}, [&](std::string& s) {
      s += t::kLevelLine[li];
      s += std::to_string(level);
    });
    const float multiplier = spawnenemy::multdps;
    captions_.milestone.Show(whennext, {Bits(multiplier), Bits(milestone), langKey}, [&](std::string& s) {
      s += 'X';
      s += plat::Culture::Format(multiplier, "#.##");
      s += t::kDamageAt[li];
      s += std::to_string(milestone);
      s += t::kLevelWord[li];
    });
    captions_.currentLevel.Show(curlvl, {Bits(level), langKey}, [&](std::string& s) {
      s += t::kCurrentLevel[li];
      s += std::to_string(level);
    });
    const double price = spawnenemy::needcoins[c];
    captions_.upgradeCost.Show(upgradecost, {Bits(price), langKey}, [&](std::string& s) {
      s += t::kUpgradeCost[li];
      number(s, price);
    });
  }

  if (Avatar && static_cast<size_t>(c) < avatarmob.size()) Avatar->sprite = avatarmob[static_cast<size_t>(c)];
  if (title && static_cast<size_t>(c) < strtitle.size() && strtitle[static_cast<size_t>(c)])
    SetText(title, strtitle[static_cast<size_t>(c)]->text());
  captions_.level2.Show(curlvl2, {Bits(level)}, [&](std::string& s) { number(s, level); });
  captions_.level3.Show(curlvl3, {Bits(level)}, [&](std::string& s) { number(s, level); });

  const auto li = static_cast<size_t>(language);
  // With level 9 and milestone 10 the next level is the milestone one; a power of 100 and a
  // multdps of 2 then show a gain of 100 * 0.5 * (2 - 1) = 50. AddLevels keeps the largest level
  // from overflowing in this test.
  const bool atMilestone = MobController::AddLevels(level, 1) == milestone;
  const double gain = atMilestone ? MobController::powermob[c] * 0.5 * static_cast<double>(spawnenemy::multdps - 1.0f)
                                  : MobController::plusdps[c];
  captions_.nextGain.Show(nextupgrade, {Bits(gain), Bits(atMilestone), langKey}, [&](std::string& s) {
    s += t::kNextLevel[li];
    number(s, gain);
    s += (atMilestone ? t::kDamageSuffix : t::kDpsSuffix)[li];
  });
  const bool summoned = spawnenemy::activemob[c];
  const double damage = summoned ? MobController::powermob[c] / MobController::coolDown[1] : 0.0;
  // The summoned flag belongs to the key: a summoned member with zero damage has the same number
  // as an absent one but needs a different text.
  captions_.damage.Show(dps, {Bits(damage), Bits(summoned), langKey}, [&](std::string& s) {
    if (summoned) {
      s += t::kCurrentDamage[li];
      number(s, damage);
    } else {
      s += t::kNoDamage[li];
    }
  });
}
