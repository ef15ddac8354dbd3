#pragma once
// HealthEnergyBar: holds the boss's health and the leader's mana in statics
// and draws them with the main screen's other bars (jobs, missions, the
// member's level, the passive buff), rewriting its captions every frame.
#include <array>
#include <string>
#include <vector>

#include "text/caption_memo.h"
#include "platform/engine.h"
#include "save/store_key.h"

namespace plat {
class Slider;
class Text;
}  // namespace plat

class HealthEnergyBar : public plat::Component {
  BOSS_COMPONENT(HealthEnergyBar)

 public:
  inline static double _currentHealth = 0;
  inline static double maxHealth = 0;
  inline static float curhppercent = 0;
  inline static float _currentEnergy = 0;
  inline static float maxEnergy = 100.0f;
  inline static std::array<float, 11> maxQuest{};
  inline static std::array<float, 11> _currentQuest{};
  inline static std::array<float, 10> maxProgress{};
  inline static std::array<float, 10> _currentProgress{};
  inline static float maxLvl = 0;
  inline static float _currentLvl = 0;
  inline static float maxPass = 0;
  inline static float _currentPass = 0;
  inline static HealthEnergyBar* _internal = nullptr;

  static double currentHealth() { return _currentHealth; }
  static float currentEnergy() { return _currentEnergy; }
  static HealthEnergyBar* use() { return _internal; }

  // Job durations, in ticks of the jobs' rate.
  static constexpr std::array<float, 11> kJobDurations = {5, 10, 13, 7, 30, 20, 15, 5, 11, 25, 60};

  // ---- scene values ----
  plat::Slider* healthSlider = nullptr;
  plat::Slider* energySlider = nullptr;
  plat::Slider* lvlSlider = nullptr;
  plat::Slider* PassSlider = nullptr;
  std::vector<plat::Slider*> questSlider;     // at most 11, in job order
  std::vector<plat::Slider*> progressSlider;  // at most 10
  plat::Text* TextHP = nullptr;
  plat::Text* TextMana = nullptr;
  plat::Text* TextMana2 = nullptr;
  plat::Text* boss = nullptr;
  plat::Text* gift = nullptr;
  plat::Text* bossfail = nullptr;

  ~HealthEnergyBar() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void AdjustCurrentEnergy(float adjust);
  void UpdateRectUI() {}

 private:
  std::vector<StoreKey> questKeys_;  // the job bars' store keys
  uikit::CaptionMemo<2> hpCaption_;
  uikit::CaptionMemo<3> manaCaption_;
  uikit::CaptionMemo<2> manaMaxCaption_;
  uikit::FixedCaption bossCaption_, giftCaption_, bossFailCaption_;
};
