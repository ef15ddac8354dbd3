#pragma once
// spawnboss: the boss cycle. With no boss alive it waits and spawns the next
// one, scaled to the stage; while a boss lives it runs the boss clock. It owns
// gold and gems, the gold-per-hit spell, the boss reward/health/clock hooks
// and the loot roll.
//
// BossController: the boss object. It loads the stage when it starts, dies at
// once on an instant-kill roll, plays its death when its health is gone and
// performs the kill at the end of the death animation.
#include <cstdint>
#include <string>
#include <vector>

#include "text/caption_memo.h"
#include "platform/engine.h"
#include "platform/types.h"

namespace plat {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace plat

class AchChecker;
class AskReview;
class BackChange;
class MobController;
class Skills;

class spawnboss : public plat::Component {
  BOSS_COMPONENT(spawnboss)

 public:
  // ---- currencies and the boss reward ----
  inline static double coins = 0;  // 100 is the load default
  inline static int32_t gems = 10;
  inline static double addcoins = 10.0;  // pending gold, paid at the next spawn
  inline static double goldpunch = 0;
  inline static bool isgoldpunch = false;
  inline static float addgoldpunch = 0.1f;
  inline static float coinfactor = 1.0f;
  inline static float healthfactor = 3.5f;
  inline static float healthfactorvsp = 1.0f;  // last health multiplier (1 - m)
  inline static float timerfactor = 0;
  inline static int32_t onchance = 3;
  inline static float coolDownBoss = 15.0f;
  inline static float TimerBoss = 15.0f;
  inline static int32_t countdeath = 0;
  inline static int32_t equipCount = 0;
  inline static double howmuchgold = 0;
  inline static double howmuchgold2 = 0;
  inline static double howmuchgold3 = 0;

  // ---- hooks (stones, attribute tree) ----
  static void CoinFactorAdd(float m);
  static void HealthFactorMin(float m);
  static void TimerFactorMin(float m);

  // ---- scene values ----
  std::vector<const plat::Template*> boss;  // boss templates
  std::vector<std::string> bosssprite;      // icon of each template
  plat::Image* IconBoss = nullptr;
  int32_t numboss = 0;
  plat::Slider* slidertimer = nullptr;
  plat::Text* Timertext = nullptr;
  plat::GameObject* FailedText = nullptr;
  plat::Text* MyText = nullptr;
  plat::Text* PrevLV = nullptr;
  plat::Text* NextLV = nullptr;
  int32_t prevlvint = 0;
  int32_t nextlvint = 0;
  plat::Text* textgold = nullptr;
  plat::Text* countgems = nullptr;
  plat::Image* goldp = nullptr;          // gold-per-hit icon
  plat::GameObject* skills = nullptr;    // gold-per-hit battle icon object
  plat::GameObject* charskillloot7 = nullptr;
  plat::GameObject* WhatAddHit = nullptr;
  plat::Color _color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  int32_t fontSize = 0;
  float duration = 0;
  float coolDown = 0;  // delay before the next boss
  float Timer = 0;
  float TimerGold = 10.0f;
  bool isgetask = false;
  plat::GameObject* ReviewObj = nullptr;
  plat::GameObject* TargetObj = nullptr;
  plat::GameObject* PersObj = nullptr;
  plat::GameObject* SkillsObj = nullptr;
  AskReview* _AskReview = nullptr;
  BackChange* _actionTarget = nullptr;
  MobController* _mc = nullptr;
  Skills* _skills = nullptr;
  AchChecker* _AchChecker = nullptr;

  // ---- loot ----
  int32_t addinv = 0;
  plat::GameObject* panelWhatAdd = nullptr;

  void Start() override;
  void Update() override;

  void SpawnBoss();
  void GoldPunch(bool isskill);
  void AddItemFromInv();
  void InvAct();
  // Buttons of the boss panel.
  void ShowAch();
  void ShowRating();
  void GiveReview();
  void BossHP() {}

  // The equipment id of a loot roll (1..12) at stage d, or "" when none.
  static std::string LootEquipment(int roll, int d);
  // The book of a loot roll, or "" when the roll names none.
  static std::string LootBook(int roll);
  static double BossHealth(int d);
  static double BossReward(int d);

 private:
  void Cycle();
  void ShowBossClock();  // the time left to kill the boss
  // The boss panel's number captions, each with what it was made from.
  uikit::CaptionMemo<1> gemsCaption_, goldCaption_, clockCaption_;
  uikit::CaptionMemo<1> prevCaption_, stageCaption_, nextCaption_;
};

class BossController : public plat::Component {
  BOSS_COMPONENT(BossController)

 public:
  inline static int32_t deathnum = 0;   // the stage, from 1
  inline static int32_t stagecount = 0; // bosses killed, lifetime
  inline static int32_t maxstage = 0;
  inline static bool isactiveboss = false;
  inline static int32_t instdeath = 0;  // instant-kill chance, percent
  inline static int32_t chanceinstdeath = 0;

  plat::Animator* anim = nullptr;
  plat::Color _color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  int32_t fontSize = 0;
  float duration = 0;
  plat::Ref<plat::GameObject> instdeathtext;
  bool typedeath = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Death();     // end of the death animation
  void PreDeath();  // removal at a rebirth
};
