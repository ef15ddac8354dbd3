/*
 * Mirrors static battle and progress values onto sliders and captions once a frame. Awake gives
 * the sliders their ranges and sets the values to their maxima, Start then replaces health and job
 * progress with the saved ones, and Update stores both again and redraws. Because the values are
 * static, MobController changes health and mana directly, and Update brings them back into range
 * afterwards.
 */
#include "battle/health_energy_bar.h"

#include <string>

#include "battle/battle_texts.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

void SetUp(plat::Slider* s, float max) {
  if (!s) return;
  s->SetMax(max);
  s->SetMin(0);
}

void Draw(plat::Slider* s, float value, float max) {
  if (!s) return;
  // Most bars stand still: the same maximum and a value it already shows
  // (a shown value is always in range) would change nothing below.
  if (s->maxValue() == max && s->value() == value) return;
  // The value goes first, so a value above last frame's maximum shows clamped once.
  s->SetValue(value);
  s->SetMax(max);
}

// The store keys written every frame, made once.
const StoreKey kCurHealthKey{"curhealth"};
const StoreKey kMaxHealthKey{"maxhealth"};

}  // namespace

void HealthEnergyBar::Awake() {
  _internal = this;
  if (healthSlider) {
    SetUp(healthSlider, 100);
    _currentHealth = maxHealth;
  }
  if (energySlider) {
    SetUp(energySlider, maxEnergy);
    _currentEnergy = maxEnergy;
  }
  // Both bounds are needed: the scene decides how many sliders there are, while the value arrays
  // have a fixed size.
  for (size_t i = 0; i < questSlider.size() && i < maxQuest.size(); ++i) {
    SetUp(questSlider[i], maxQuest[i]);
    _currentQuest[i] = maxQuest[i];
  }
  for (size_t i = 0; i < progressSlider.size() && i < maxProgress.size(); ++i) {
    SetUp(progressSlider[i], maxProgress[i]);
    _currentProgress[i] = maxProgress[i];
  }
  if (lvlSlider) {
    SetUp(lvlSlider, maxLvl);
    _currentLvl = maxLvl;
  }
  if (PassSlider) {
    SetUp(PassSlider, maxPass);
    _currentPass = maxPass;
  }
}

// Clears the pointer only if it is still this bar's, so a newer bar whose Awake has already run
// stays reachable through use().
HealthEnergyBar::~HealthEnergyBar() {
  if (_internal == this) _internal = nullptr;
}

void HealthEnergyBar::Start() {
  _currentHealth = GameGPS::GetDouble(kCurHealthKey, 300.0);
  maxHealth = GameGPS::GetDouble(kMaxHealthKey, 300.0);
  // The job maxima arrive after Awake has sized the sliders, so it is the Draw calls in Update
  // that bring these durations to the bars.
  maxQuest = kJobDurations;
  lang::ApplyFullMap();
  questKeys_.clear();
  for (size_t i = 0; i < questSlider.size() && i < _currentQuest.size(); ++i) {
    // A null slider still gets an entry, which keeps key i paired with bar i.
    questKeys_.emplace_back(questSlider[i] ? questSlider[i]->str() : std::string());
    _currentQuest[i] = GameGPS::GetFloat(questKeys_.back(), 0);
  }
  plat::Log::Info("AAAAAAAAAAA" + plat::Culture::FormatDouble(_currentHealth));
  plat::Log::Info("AAAAAAAAAAA" + plat::Culture::FormatDouble(maxHealth));
}

void HealthEnergyBar::Update() {
  using uikit::Bits;
  GameGPS::SetDouble(kCurHealthKey, _currentHealth);
  GameGPS::SetDouble(kMaxHealthKey, maxHealth);
  if (_currentHealth <= 0) _currentHealth = 0;

  // The lambda reads the statics itself, so any further value shown here must also join the
  // inputs, or its changes would leave the old text standing.
  hpCaption_.Show(TextHP, {Bits(_currentHealth), Bits(maxHealth)}, [](std::string& s) {
    StrScript::AppendNumber(s, _currentHealth, true);
    s += '/';
    StrScript::AppendNumber(s, maxHealth, true);
  });

  int li = uikit::Language();
  // A negative index would reach outside the text tables, so the captions below are then left as
  // they are.
  if (li >= 0) {
    auto idx = static_cast<size_t>(li);
    const uint64_t langKey = Bits(li);
    manaCaption_.Show(TextMana, {Bits(_currentEnergy), Bits(maxEnergy), langKey}, [idx](std::string& s) {
      s += battletext::kManaPrefix[idx];
      plat::Culture::AppendPattern(s, _currentEnergy, 0, false);
      s += '/';
      plat::Culture::AppendPattern(s, maxEnergy, 0, false);
    });
    if (li != lang::kRu)
      manaMaxCaption_.Show(TextMana2, {Bits(maxEnergy), langKey}, [idx](std::string& s) {
        s += battletext::kManaMaxPrefix[idx];
        plat::Culture::AppendPattern(s, maxEnergy, 0, false);
      });
    bossCaption_.Show(boss, battletext::kBoss[idx]);
    giftCaption_.Show(gift, battletext::kGift[idx]);
    bossFailCaption_.Show(bossfail, battletext::kBossFail[idx]);
  }

  // The health bar runs on a percentage, not on the health shown in TextHP.
  Draw(healthSlider, curhppercent, 100);
  Draw(energySlider, _currentEnergy, maxEnergy);
  if (_currentEnergy <= 0) _currentEnergy = 0;
  if (_currentEnergy > maxEnergy) _currentEnergy = maxEnergy;

  for (size_t i = 0; i < questSlider.size() && i < _currentQuest.size(); ++i) {
    Draw(questSlider[i], _currentQuest[i], maxQuest[i]);
    if (i < questKeys_.size()) GameGPS::SetFloat(questKeys_[i], _currentQuest[i]);
  }
  for (size_t i = 0; i < progressSlider.size() && i < _currentProgress.size(); ++i)
    Draw(progressSlider[i], _currentProgress[i], maxProgress[i]);

  Draw(lvlSlider, _currentLvl, maxLvl);
  if (_currentLvl < 0) _currentLvl = 0;
  if (_currentLvl > maxLvl) _currentLvl = maxLvl;
  Draw(PassSlider, _currentPass, maxPass);
  if (_currentPass < 0) _currentPass = 0;
  if (_currentPass > maxPass) _currentPass = maxPass;
}

// Clamps and moves the slider at once instead of waiting for Update: at 95 of 100, an adjust of 10
// shows 100.
void HealthEnergyBar::AdjustCurrentEnergy(float adjust) {
  _currentEnergy += adjust;
  if (_currentEnergy < 0) _currentEnergy = 0;
  if (_currentEnergy > maxEnergy) _currentEnergy = maxEnergy;
  if (energySlider) energySlider->SetValue(_currentEnergy);
}
