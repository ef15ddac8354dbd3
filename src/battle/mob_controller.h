#pragma once
// MobController: every fighting unit (the leader "Necromancer", the party
// members "Mob1".."Mob18" and the summoned "Skeleton") hits the current boss
// on its own attack timer. The statics are the damage model of the whole
// party; the leader's component also runs its spells, the mana regeneration
// and the automatic casts.
//
// Skeleton: the summoned skeleton's own clock; it follows the leader's power.
#include <array>
#include <cstdint>
#include <string>

#include "text/caption_memo.h"
#include "battle/spawnenemy.h"
#include "save/store_key.h"
#include "platform/engine.h"
#include "platform/types.h"

namespace plat {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace plat

// Base power of every slot: the leader first, then the members in order.
inline constexpr SlotArray<double> kPowerTable = {
    100,       48,          752,        14142,      323306,     8981461,     3.03e8,
    1.25e10,   6.23e11,     3.79e13,    2.8e15,     2.51e17,    2.75e19,     3.64688e21,
    5.89108e23, 1.158e26,   2.76402e28, 8.02e30,    2.83546e33};

// Icons that refill only while their spell runs stop a hair below full at
// common frame rates (0.9999991 at 60 fps); when the spell ends through its
// timer a fill this close to full becomes exactly full, so it casts again.
inline constexpr float kIconFullEnough = 1e-4f;
void SnapFullIcon(plat::Image* icon);

class MobController : public plat::Component {
  BOSS_COMPONENT(MobController)

 public:
  // ---- damage model (shared by all units) ----
  inline static SlotArray<double> powermob = kPowerTable;
  inline static SlotArray<double> startpower = kPowerTable;
  inline static SlotArray<double> pluspower = kPowerTable;
  inline static SlotArray<double> curpower{};
  inline static SlotArray<double> mobfactor = [] {
    SlotArray<double> a{};
    a.fill(1.0);
    return a;
  }();
  inline static SlotArray<int32_t> lvlmob{};
  // `level` raised by `n` levels, held at the largest level there is: a
  // damaged save may store that one already.
  static constexpr int32_t AddLevels(int32_t level, int32_t n) {
    return level > INT32_MAX - n ? INT32_MAX : level + n;
  }
  inline static SlotArray<double> plusdps{};
  inline static std::array<double, 2> coolDown = {2.0, 2.0};  // [0] leader and skeleton, [1] party
  inline static double power = 0;   // the power of the unit about to hit
  inline static double dpsnew = 0;  // half the sum of curpower
  inline static double ppower = 0;  // the skeleton's power
  inline static bool isactivedps = false;  // the leader's double damage runs
  inline static double vsp1 = 1.0;  // cumulative leader power multiplier
  inline static double vsp2 = 0;
  inline static float cdfactor = 1.0f;
  inline static float manaRate = 10.0f;  // seconds per mana gain
  inline static float manaratefactor = 1.0f;
  inline static float manaadd = 1.0f;

  // ---- spells ----
  inline static float lightdps = 10.0f;
  inline static float cddrop = 1.5f;
  inline static float dpsmobsadd = 1.5f;
  inline static float coolDownSpell = 0;  // set to 11 by every unit's start
  inline static float curcd = 0;
  inline static bool isactivedpsmobs = false;
  inline static int32_t useskillcount = 0;

  // ---- hook bookkeeping ----
  inline static double talentupgrademob = 1.0;
  inline static float rateupgrade = 1.0f;
  inline static float vsp3 = 0;
  inline static double talentupgrade = 1.0;  // last leader multiplier (1 + m)
  inline static float cdupgrade = 1.0f;      // last leader-interval multiplier (1 - m)

  // ---- hooks (stones, attribute tree, passive buff, party manager) ----
  static void AddPowerNecr(double m, bool q);
  static void AddPowerMob(double m, int type, bool q);
  static void TalentCoolDown(float m, bool q);
  static void TalentManaRate(float m, bool q);
  // The rebirth reset, on the leader's component.
  void ResetMobs();

  // ---- unit (scene values) ----
  std::string typemob;
  double attackTimer = 0;
  plat::Ref<plat::GameObject> bossfind;  // "SpawnBoss", found at creation
  plat::Animator* anim = nullptr;
  plat::AudioSource* audioSource = nullptr;
  std::string punchaudio = "punch";
  std::string handGun = "gun";
  plat::Color color{1, 1, 1, 1};
  int32_t fontSize = 0;
  float duration = 0;
  const plat::Template* bullet = nullptr;
  plat::GameObject* gunPoint = nullptr;
  float speed = 9.0f;
  plat::GameObject* charskillloot = nullptr;
  plat::GameObject* charskillloot2 = nullptr;
  plat::GameObject* charskillloot3 = nullptr;
  float attackTimerNecr = 10.0f;
  double curpowernecr = 0;
  double diffdps = 0;

  // ---- leader's spells (scene values) ----
  plat::Image* Lightning = nullptr;
  plat::Image* DropCD = nullptr;
  plat::Image* plusdpsimg = nullptr;
  plat::Image* SkeletIm = nullptr;
  std::array<plat::GameObject*, 5> skills{};  // battle icons by spell slot
  bool isactivedrop = false;
  float attackTimerSpell = 11;
  float attackTimerMobs = 10.0f;
  plat::Text* x = nullptr;  // the party spell's label
  double nextMana = 0;
  float manatime = 0;
  plat::Text* manatimer = nullptr;
  const plat::Template* light = nullptr;
  const plat::Template* skeleton = nullptr;
  plat::Ref<plat::GameObject> skeletfind;
  plat::Color color2{0.4f, 0.8f, 1, 1};
  int32_t fontSizeSpell = 0;
  float durationSpell = 0;
  plat::GameObject* WhatAddHit = nullptr;
  plat::Color _color{1, 0, 0, 1};
  std::string spellAudio = "spell";
  plat::GameObject* charskillloot5 = nullptr;

  // ---- lifecycle ----
  ~MobController() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void AnimAtack();   // attack animation event: the projectile
  void Punch();       // one hit
  void PlusDpsNecr(); // the leader's double damage

  // ---- spells (isskill: the free random spell, no mana) ----
  void SpawnLight(bool isskill);
  void DropCoolDown(bool isskill);
  void PlusDpsMobs(bool isskill);
  void AnimSpawn(bool isskill);
  void SpawnSKelet();  // summoning animation event

  // The slot of a kind text: 0 for the leader, N for "MobN", -1 otherwise.
  static int SlotOfKind(const std::string& kind);
  // The leader's interval as stored: without the attack-speed spell's share.
  static double StoredLeaderInterval();

 private:
  void LeaderStep();
  void LeaderLoad();
  void ManaStep();
  void AutoCasts();
  void NoManaNote();
  void HitNumber();
  void GoldPerHit();
  void WriteLeaderSlotKeys();
  void WriteSharedUnitKeys();
  void WriteBuffRecord();
  void PaidCast(plat::Image* icon);
  void PartySpeedEffect();
  int slot_ = -2;  // resolved from typemob at start
  StoreKey leaderPowerKey_;  // the party load's key of the leader's power
  uikit::CaptionMemo<2> manaRateCaption_;
};

class Skeleton : public plat::Component {
  BOSS_COMPONENT(Skeleton)

 public:
  inline static float TimerSkeleton = 30.0f;
  inline static float addpowerskelet = 1.0f;
  plat::Animator* anim = nullptr;

  void Start() override;
  void Update() override;
  void DieSkelet();  // end of the dying animation
};
