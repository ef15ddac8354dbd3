#pragma once
// Skills: the spells panel. It sells the leader's five spells (learned once
// from a stage on, then upgraded at prices growing 102-fold a level), owns
// the spell-power and spell-price hooks, rolls the free random spell at a
// boss spawn and resets the spells at rebirth. Its repeating timer shows the
// battle icons of the learned spells, gates the rebirth button and writes the
// spell keys, whether or not the panel is shown.
//
// Its start is the only load of the attribute-tree levels (keys "0".."25").
#include <array>
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "text/caption_memo.h"
#include "platform/types.h"

namespace plat {
class Button;
class Image;
class Text;
}  // namespace plat

class MobController;
class spawnboss;

class Skills : public plat::Component {
  BOSS_COMPONENT(Skills)

 public:
  static constexpr int kSlots = 5;
  static constexpr std::array<double, kSlots> kStartCost = {400, 10000, 100000, 1000000, 10000000};
  // Class defaults of the five strength values, also their base at rebirth.
  static constexpr std::array<float, kSlots> kBaseStrength = {10.0f, 1.5f, 0.1f, 1.0f, 1.5f};
  // What one upgrade adds to a strength value, times the slot's upgfactor.
  static constexpr std::array<float, kSlots> kStep = {1.5f, 0.05f, 0.025f, 0.05f, 0.05f};

  inline static std::array<int32_t, kSlots> lvl{};
  inline static std::array<bool, kSlots> isopen{};
  inline static constexpr std::array<double, kSlots> startskillcost = kStartCost;
  inline static std::array<double, kSlots> skillcost = kStartCost;
  inline static constexpr std::array<int32_t, kSlots> needstage = {5, 30, 50, 80, 100};
  inline static std::array<float, kSlots> upgfactor = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  inline static float costfactor = 1.0f;
  inline static int32_t curchance = 0;  // percent chance of a free spell at a boss spawn
  inline static int32_t chanceskill = 0;
  inline static int32_t numskill = 0;
  inline static float talentadd = 0;
  inline static float costadd = 0;
  inline static std::array<std::string, kSlots> savestr{};
  inline static float duration = 1.5f;
  inline static int32_t fontSize = 65;

  // ---- scene values ----
  plat::GameObject* Panel = nullptr;
  plat::GameObject* WhatAddHit = nullptr;
  plat::GameObject* MobObject = nullptr;
  plat::GameObject* SpawnBossObject = nullptr;
  MobController* _mc = nullptr;
  spawnboss* _sb = nullptr;
  std::array<plat::GameObject*, kSlots> skills{};  // battle icons
  std::array<plat::GameObject*, kSlots> coinimage{};
  std::array<plat::Button*, kSlots> skillupg{};
  std::array<plat::Text*, kSlots> skilltext{};
  std::array<plat::Text*, kSlots> cointext{};
  std::array<plat::Text*, kSlots> whatupgtext{};
  std::array<plat::Text*, kSlots> spawntext{};
  plat::Button* PrestigeButton = nullptr;
  plat::Text* PrestigeText = nullptr;
  plat::Text* prestigetext = nullptr;
  plat::Text* arttext = nullptr;
  plat::Text* taltext = nullptr;
  plat::Text* passtext = nullptr;
  plat::Color _color{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  void Start() override;
  void Update() override;

  // Buy button of slot m: learns or upgrades when the player may.
  void Upgrade(int m);
  // Spell-power hook: type 1..5 one slot (type - 1), 0 all five.
  static void TalentUpgrade(float m, int type);
  // Spell-price hook.
  static void CostUpgrade(float m);
  // The free random spell of a boss spawn.
  void RandSkill();
  // The rebirth reset.
  static void ResetSkill();
  // The repeating timer.
  void SaveSkill();

  // The strength value a slot raises (lightdps, cddrop, addgoldpunch,
  // addpowerskelet, dpsmobsadd).
  static float& Strength(int slot);

 private:
  static void WriteSlotKeys(int i);
  static void WriteKeys();
  void RefreshPanel();
  void CastFree(int slot);

  // The captions, per slot: the gain, the buy button, the price and the
  // description; then the four section labels and the rebirth button.
  std::array<uikit::CaptionMemo<3>, kSlots> gainText_{}, buyText_{}, costText_{}, describeText_{};
  std::array<uikit::CaptionMemo<3>, 4> sectionText_{};
  uikit::CaptionMemo<3> rebirthText_;
};
