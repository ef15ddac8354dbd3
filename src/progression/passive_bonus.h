#pragma once
// PassiveBonus: the passive buff. Every 100 party levels gained since the
// last rebirth grant one milestone: a larger boss reward, and the battle's
// and the jobs' hooks with small amounts. Its panel shows the progress to
// the next milestone and what the milestones add up to.
#include <cstdint>

#include <array>

#include "platform/engine.h"
#include "text/caption_memo.h"

namespace plat {
class Text;
}
class Quests;

class PassiveBonus : public plat::Component {
  BOSS_COMPONENT(PassiveBonus)

 public:
  inline static float addgolddrop = 1.0f;  // boss-reward multiplier
  inline static float addpowernecr = 0;    // shown on the panel from here on
  inline static float addspeednecr = 0;
  inline static float addmanarate = 0;
  inline static float addnextmana = 0;  // kept with the others; nothing changes it
  inline static float addincomequest = 0;
  inline static int32_t curlvl = 0;     // party levels since the last rebirth
  inline static int32_t nextlvl = 100;  // party-level count of the next milestone

  // ---- scene values ----
  plat::GameObject* Panel = nullptr;
  plat::GameObject* QuestObj = nullptr;
  Quests* _Quests = nullptr;
  plat::Text* golddrop = nullptr;
  plat::Text* powernecr = nullptr;
  plat::Text* speednecr = nullptr;
  plat::Text* manarate = nullptr;
  plat::Text* incomequest = nullptr;
  plat::Text* whenupgrade = nullptr;
  plat::Text* slidertext = nullptr;
  plat::Text* title = nullptr;

  void Start() override;
  void Update() override;

  // Grants at most one milestone; the party manager asks after every
  // summon or level-up action.
  void AddValue();
  // The rebirth reset.
  static void ResetPass();
  void Open();
  void Close();

 private:
  static void WriteKeys();
  void RefreshPanel();

  // The panel's captions: the level bar, the next milestone, the title and
  // the five rows.
  uikit::CaptionMemo<3> levelText_, nextText_, titleText_;
  std::array<uikit::CaptionMemo<3>, 5> rowText_{};
};
