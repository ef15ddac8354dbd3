#pragma once
// spawnenemy: the party manager. It owns the party roster (which members are
// summoned, what a summon and the next level cost, where the next milestone
// falls), performs the party list's purchases and the cost hooks, loads the
// shared game state before the first frame, runs the autosave passes and the
// full saves, and drives the party list panel.
//
// Slot 0 of every array is the leader, 1 to 18 the party members.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "text/caption_memo.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "save/store_key.h"

namespace plat {
class AudioSource;
class Button;
class Text;
}  // namespace plat

class Inventory;
class InventoryShop;
class MobController;
class PassiveBonus;
class PrestigePanel;
class Quests;

inline constexpr int kPartySlots = 19;

// Base summon and level prices of every slot; also the initial prices.
inline constexpr std::array<double, kPartySlots> kPartyCostTable = {
    100,      36,        720,        20861,      702529,     31743349,  1586076919,
    96367217359, 7.1198e12, 6.39647e14, 6.98789e16, 9.28294e18, 1.49954e21, 2.94554e23,
    7.03566e25, 2.04352e28, 7.21748e30, 3.099e33,   1.71e36};

template <typename T>
using SlotArray = std::array<T, kPartySlots>;

class spawnenemy : public plat::Component {
  BOSS_COMPONENT(spawnenemy)

 public:
  // ---- roster and prices ----
  inline static SlotArray<bool> activemob{};
  inline static SlotArray<double> spawncoins = kPartyCostTable;
  inline static SlotArray<double> startspawncoins = kPartyCostTable;
  inline static SlotArray<double> needcoins = kPartyCostTable;
  inline static SlotArray<double> startneedcoins = kPartyCostTable;
  static constexpr int32_t kFirstMilestone = 10;  // the first level milestone, doubled at each
  inline static SlotArray<int32_t> multilvl = [] {
    SlotArray<int32_t> a{};
    a.fill(kFirstMilestone);
    return a;
  }();
  inline static float multdps = 2.0f;
  inline static SlotArray<double> dropfactor = [] {
    SlotArray<double> a{};
    a.fill(1.0);
    return a;
  }();
  inline static float dropspawnfactor = 1.0f;
  // Bookkeeping pairs of the cost hooks; each pair sums to 1.
  inline static double dropupgrcost = 1.0;
  inline static double vsp1 = 0.0;
  inline static double dropupgrcostmob = 1.0;
  inline static double vsp1mob = 0.0;
  inline static float dropupgrcostspawn = 1.0f;

  // ---- counters ----
  inline static float nummobs = 0;       // summons since the last rebirth
  inline static float vsp5 = 0;          // nummobs / 10, every frame
  inline static int32_t nummobslevel = 0;  // summons ever made
  inline static int32_t achivelvl = 0;     // member levels ever gained
  inline static int32_t prestigecount = 0;
  inline static int32_t artachiev = 0;
  inline static int32_t talachiev = 0;

  // ---- damage totals ----
  inline static double alldps = 0;
  inline static double necrdps = 0;
  inline static double heroesdps = 0;

  inline static bool deathprestige = false;  // a rebirth is under way

  // ---- cost hooks (attribute tree) ----
  static void DropUpgradeCost(double m);
  static void DropUpgradeCostMob(double m, int type);
  static void DropSpawnCost(float m);

  // ---- scene references ----
  std::vector<const plat::Template*> mob;  // member templates, one per slot
  std::vector<plat::GameObject*> spawn;    // place of each slot
  std::vector<plat::GameObject*> partyOpen;  // closed-slot marker of each slot
  const plat::Template* spellup = nullptr;   // level-up effect
  plat::AudioSource* audioSource = nullptr;
  std::string spawnaudio = "summon";
  std::vector<plat::GameObject*> Panelx;  // bulk-buy strip of each slot
  plat::Text* textinfo = nullptr;
  plat::GameObject* AnimLetsGo = nullptr;

  // Party list panel.
  plat::Text* title = nullptr;
  plat::Text* textdpsall = nullptr;
  plat::Text* textdpsnecr = nullptr;
  plat::Text* textdpsheroes = nullptr;
  plat::Text* alldpstext = nullptr;
  plat::Text* necrtext = nullptr;
  plat::Text* heroestext = nullptr;
  plat::Text* alldpstext2 = nullptr;
  plat::Text* necrtext2 = nullptr;
  std::vector<plat::Text*> nametext;
  std::vector<plat::Text*> spawntext;
  std::vector<plat::Text*> UpgradeCost;
  std::vector<plat::Text*> cointext;
  std::vector<plat::Text*> textmob;
  std::vector<plat::Button*> buttonmob;
  std::vector<plat::Button*> ButtonX;
  std::vector<plat::Button*> ButtonX100;
  plat::Text* fpstext = nullptr;
  float fps = 0;
  SlotArray<double> dpsmob{};

  // ---- per-instance purchase state ----
  SlotArray<double> x10add{};
  SlotArray<double> x100add{};
  SlotArray<int32_t> pushupgrade{};
  SlotArray<float> timerPush{};
  int curmob = 0;

  // ---- objects whose components are taken at start ----
  plat::GameObject* TargetObj = nullptr;   // inventory and equipment
  plat::GameObject* PersObj = nullptr;     // the leader
  plat::GameObject* PassObj = nullptr;     // the passive buff
  plat::GameObject* PrestPanel = nullptr;  // the rebirth panels
  plat::GameObject* QuestObj = nullptr;    // the income jobs

  // ---- components found at start ----
  std::vector<plat::GameObject*> mobfind;
  Inventory* _actionTarget = nullptr;
  InventoryShop* _Shop = nullptr;
  MobController* _mobcont = nullptr;
  PassiveBonus* _passbonus = nullptr;
  PrestigePanel* _PrestigePanel = nullptr;
  Quests* _Quests = nullptr;

  // ---- purchases ----
  void SpawnMob(int m);
  void UpgradeNecr(bool q);
  void X10Upgrade(int m);
  void X100Upgrade(int m);

  // ---- load, autosave, full save ----
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // Re-creates summoned members that have no object yet.
  plat::Routine SpawnSaveMob();
  void SaveMobsStart();
  plat::Routine SaveMobs();
  void SaveManual();
  // ---- rebirth (progression/rebirth.cpp) ----
  void StartAnimPrestige();
  void StopAnimPrestige();
  // The reset; runs once per confirmation (StartAnimPrestige).
  void Prestige();
  bool prestigeConfirmed = false;

  // Every write of an autosave pass at once, in the pass's order: for
  // changes that must not wait for the next pass (a rebirth, a bought bonus)
  // before a save or a hard kill finds the store.
  void WritePassNow();

  // The text that names slot i's store keys: the slot template's object text.
  // The load and the autosave both build their keys from it.
  std::string MemberText(int i) const;

  // Party list captions and button states.
  void Mobs();

  // The store keys of one slot, each a prefix followed by the member text.
  struct SlotKeys {
    StoreKey activemob, needcoins, spawncoins, startneedcoins, lvlmob, powermob, mobfactor, pluspower, curpower,
        multilvl, thiscurlvl, dropfactor;
  };
  // Slots with a member template (at most 19).
  int SlotCount() const;
  const SlotKeys& Keys(int i);

 private:
  void LevelStep(int m);
  void RecomputeBulkPrices(int m);
  void HideOtherStrips(int m);
  void PlaceEffect(int m);
  void LoadSlot(int i);
  void LoadShared();
  void WriteSlotStep0(int i);
  void WriteSlotStep1(int i);
  void WriteSlotStep2(int i);
  void WriteSharedStep(int step);
  void BulkUpgrade(int m, int n);
  void FullSave();

  std::vector<SlotKeys> keys_;

  // The party list's captions, each with what it was made from.
  struct ListCaptions {
    uikit::CaptionMemo<1> fps;
    uikit::FixedCaption fpsOff, totalDps, leaderDps, partyDps, title;
    uikit::CaptionMemo<2> leaderDamage, partyDamage;
    uikit::CaptionMemo<1> heroes, leader, all;
    SlotArray<uikit::CaptionMemo<4>> rows;   // damage per second and level
    SlotArray<uikit::CaptionMemo<2>> gains;  // the next level's gain
    SlotArray<uikit::CaptionMemo<1>> prices;
    SlotArray<uikit::FixedCaption> names, buttons;
  };
  ListCaptions captions_;
};
