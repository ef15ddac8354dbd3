/*
 * Runs the endless boss fight: it spawns a boss, counts down the time to beat it, pays gold and
 * moves the stage on. spawnboss::Cycle runs every frame and calls SpawnBoss once no boss is active
 * and the pause is over; the new boss's BossController then marks itself active, and its Death or
 * PreDeath clears that mark so the cycle can go on. The two classes share static state, mainly
 * deathnum (the stage), isactiveboss and addcoins, along with the health values in
 * HealthEnergyBar. The reward is fixed at spawn, shown at death and added to the coins at the next
 * spawn. A rebirth, signalled by spawnenemy::deathprestige, sends the stage back to 1 through
 * PreDeath.
 */
#include "battle/spawnboss.h"

#include <cmath>
#include <string>

#include "battle/battle_texts.h"
#include "battle/battle_visuals.h"
#include "battle/health_energy_bar.h"
#include "battle/hits.h"
#include "battle/mob_controller.h"
#include "battle/spawnenemy.h"
#include "platform/anim.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/ach_checker.h"
#include "progression/passive_bonus.h"
#include "progression/skills.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"
#include "screens/ask_review.h"
#include "stones/artifacts.h"
#include "text/language.h"
#include "text/strscript.h"
#include "text/ui_kit.h"

namespace {

constexpr int kReviewStage = 54;
constexpr int kLeaderboardId = 10;

// A missing object counts as the zero position, so effects can be placed without a check at the
// call.
plat::Vec3 PositionOf(const plat::GameObject* o) { return o ? o->position() : plat::Vec3{}; }

// Shows nothing when the language has no text or an empty one. A missing anchor object still shows
// the note, at the zero position.
void ShowNote(const lang::Texts& texts, const plat::GameObject* at, plat::Color color, int fontSize, float life) {
  const std::string_view* t = lang::Pick(texts);
  if (t && !t->empty()) Hits::AddSmth(PositionOf(at), *t, color, fontSize, life);
}

void SetActive(plat::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// ------------------------------------------------------------ the formulas

// The exponent in double: a stored stage may be the lowest int.
double spawnboss::BossHealth(int d) {
  // Health grows by 10.745 percent per stage from a base of 150: with a factor of 1, stage 1 has
  // 150 and stage 2 about 166.1.
  return std::pow(1.10745, static_cast<double>(d) - 1) * 150.0 * static_cast<double>(healthfactor);
}

// Gold grows by 10.4 percent per stage, a little slower than health. With both factors at 1, stage
// 1 gives 10 and stage 2 gives 11.04.
double spawnboss::BossReward(int d) {
  return std::pow(1.104, static_cast<double>(d) - 1) * 10.0 * static_cast<double>(coinfactor) *
         static_cast<double>(PassiveBonus::addgolddrop);
}

// ------------------------------------------------------------------ start

void spawnboss::Start() {
  _AskReview = ReviewObj ? ReviewObj->GetComponent<AskReview>() : nullptr;
  // The current value is passed as the fallback, so a key that was never saved leaves the field's
  // preset value in place. The other loads below that pass their own field work the same way.
  coinfactor = GameGPS::GetFloat("coinfactor", coinfactor);
  addgoldpunch = GameGPS::GetFloat("addgoldpunch", addgoldpunch);
  countdeath = 0;
  coins = GameGPS::GetDouble("coins", 100.0);
  SetActive(panelWhatAdd, false);
  duration = 2.0f;
  fontSize = 70;
  coolDown = 0.6f;
  Timer = 0;
  coolDownBoss = GameGPS::GetFloat("coolDownBoss", coolDownBoss);
  addcoins = GameGPS::GetDouble("addcoins", addcoins);
  healthfactor = GameGPS::GetFloat("healthfactor", healthfactor);
  timerfactor = GameGPS::GetFloat("timerfactor", timerfactor);
  _actionTarget = TargetObj ? TargetObj->GetComponent<BackChange>() : nullptr;
  if (_actionTarget) _actionTarget->ChangeTheDamnSprite();
  _mc = PersObj ? PersObj->GetComponent<MobController>() : nullptr;
  _skills = SkillsObj ? SkillsObj->GetComponent<Skills>() : nullptr;
  _AchChecker = gameObject()->GetComponent<AchChecker>();
  SetActive(FailedText, false);
  isgetask = GameGPS::GetBool("isgetask", isgetask);
  if (boss.empty()) plat::Log::Error("spawnboss: no boss templates in the scene, no boss can appear");
}

// ------------------------------------------------------------------ cycle

void spawnboss::ShowBossClock() {
  // The key is in tenths to match the one decimal that the format prints.
  const float left = TimerBoss;
  clockCaption_.Show(Timertext, {uikit::TenthsKey(left)},
                     [left](std::string& s) { s += plat::Culture::Format(left, "#.#"); });
}

void spawnboss::Update() { Cycle(); }

void spawnboss::Cycle() {
  const float dt = plat::Time::deltaTime;
  // Health and its maximum can both be infinite late in the game; the bar
  // then shows full (or empty once the boss is down) instead of not-a-number.
  float share = static_cast<float>(HealthEnergyBar::_currentHealth / HealthEnergyBar::maxHealth);
  if (!std::isfinite(share)) share = HealthEnergyBar::_currentHealth > 0 ? 1.f : 0.f;
  HealthEnergyBar::curhppercent = share * 100;

  using uikit::Bits;
  gemsCaption_.Show(countgems, {Bits(gems)},
                    [](std::string& s) { plat::Culture::AppendInt(s, gems); });
  ShowBossClock();
  goldpunch = addcoins * static_cast<double>(addgoldpunch);

  int32_t& d = BossController::deathnum;
  if (d == 0) d = 1;
  // BossController::Start loads maxstage from the save again for each boss; this line lifts it
  // back to the current stage if the saved one is lower.
  if (d >= BossController::maxstage) BossController::maxstage = d;

  auto whole = [](int32_t v) { return [v](std::string& s) { s += std::to_string(v); }; };
  // A zero draws an empty caption, because stage 1 has no stage before it.
  prevCaption_.Show(PrevLV, {Bits(prevlvint)}, [v = prevlvint](std::string& s) {
    if (v != 0) s += std::to_string(v);
  });
  prevlvint = plat::SubSat(d, 1);
  nextlvint = plat::AddSat(d, 1);
  stageCaption_.Show(MyText, {Bits(d)}, whole(d));
  nextCaption_.Show(NextLV, {Bits(nextlvint)}, whole(nextlvint));
  if (prevlvint < 0) prevlvint = 0;

  if (!BossController::isactiveboss) {
    if (Timer > 0) Timer -= dt;
    if (Timer <= 0) {
      // Has to come before SpawnBoss, which sets Timer to the pause that follows this boss. Timer
      // runs down only while no boss is active, so that pause waits until the boss is gone.
      Timer = 0;
      SpawnBoss();
      // Set after SpawnBoss, since the spawn may have put TimerBoss back to the full time.
      if (slidertimer) {
        slidertimer->SetMax(TimerBoss);
        slidertimer->SetValue(TimerBoss);
      }
      plat::Log::Info("maxValue" + plat::Culture::FormatFloat(TimerBoss));
    }
  }

  if (isgoldpunch) {
    if (TimerGold > 0) {
      TimerGold -= dt;
      // The icon refills by a tenth per second, in step with the 10 seconds of TimerGold.
      if (goldp) goldp->SetFill(goldp->fillAmount() + dt / 10.f);
    } else {
      isgoldpunch = false;
      // Restored here for the next use, because GoldPunch starts the effect without setting the
      // time.
      TimerGold = 10;
      // Sums of dt / 10 need not land on exactly 1, and the check below compares with exactly 1.
      SnapFullIcon(goldp);
    }
  }
  // While the skills panel is open, a full icon starts the effect without a tap, at the normal
  // mana price.
  if (skills && skills->activeSelf() && goldp && goldp->fillAmount() == 1.f) GoldPunch(false);

  // The clock stands still while health is 0, which covers the dying boss and the pause after it.
  if (HealthEnergyBar::_currentHealth > 0) {
    if (TimerBoss > 0) {
      TimerBoss -= dt;
      if (slidertimer) slidertimer->SetValue(slidertimer->value() - dt);
    } else {
      // Time ran out: the same boss gets its full health and a fresh clock, and the stage stays as
      // it is.
      SetActive(FailedText, true);
      HealthEnergyBar::_currentHealth = HealthEnergyBar::maxHealth;
      TimerBoss = coolDownBoss;
      ShowBossClock();
      if (slidertimer) slidertimer->SetValue(TimerBoss);
    }
  }

  // Drawn last so that gold paid by SpawnBoss in this frame already shows.
  goldCaption_.Show(textgold, {Bits(coins)},
                    [](std::string& s) { StrScript::AppendNumber(s, coins, false); });
}

// ------------------------------------------------------------------ spawn

void spawnboss::SpawnBoss() {
  // A rebirth that lands while no boss is alive leaves the stage to the next
  // boss's removal; until then this spawn is the first of the new run.
  const bool rebirth = spawnenemy::deathprestige;
  const int d = rebirth ? 1 : BossController::deathnum;

  // The saved flag makes this a one-time request, even if a rebirth brings the player to this
  // stage again.
  if (d == kReviewStage && !isgetask) {
    if (_AskReview) _AskReview->OpenAskReview();
    isgetask = true;
    GameGPS::SetBool("isgetask", true);
  }
  // A stored stage past about 1.3e9 gives more stones than an int holds.
  Artifacts::howmuchrelics = plat::ToInt32Sat(std::pow(static_cast<float>(d), 1.025f));

  // Stage 1 skips this block: no boss of this run has been beaten, so nothing is paid, and after a
  // rebirth PreDeath has already set the health.
  if (d != 1) {
    // The roll is 1 to 100 inclusive, so onchance reads as a percentage. A damage boost that is
    // still running blocks a new one.
    int r = plat::Random::Int(1, 100);
    if (r <= onchance && !spawnenemy::deathprestige && !MobController::isactivedps) {
      ShowNote(battletext::kDoubleDamage, WhatAddHit, _color, fontSize, duration);
      if (_mc) _mc->PlusDpsNecr();
    }
    HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = BossHealth(d);
    Timer = coolDown;
    // The old reward must be paid before it is replaced. With factors of 1, spawning stage 4 pays
    // about 12.19 for stage 3 and then sets addcoins to about 13.46.
    coins += addcoins;
    addcoins = BossReward(d);
    GameGPS::SetDouble("addcoins", addcoins);
    countdeath += 1;
  }
  // countdeath starts at 0 in every session and grows only with spawns above stage 1, so the drop,
  // the random skill and the fresh clock wait for the first of those.
  if (countdeath >= 1 && !rebirth) {
    AddItemFromInv();
    if (_skills) _skills->RandSkill();
    TimerBoss = coolDownBoss;
  }

  if (!boss.empty()) {
    // Both ends of the range are included, hence the size minus 1. The same index picks the icon
    // below, so the two lists must be in the same order.
    numboss = plat::Random::Int(0, static_cast<int>(boss.size()) - 1);
    if (const plat::Template* t = boss[static_cast<size_t>(numboss)])
      plat::Engine::Get().Instantiate(*t, gameObject()->position());
  }
  if (_actionTarget) _actionTarget->ChangeTheDamnSprite();
  if (IconBoss && static_cast<size_t>(numboss) < bosssprite.size())
    IconBoss->sprite = bosssprite[static_cast<size_t>(numboss)];
  if (_AchChecker) _AchChecker->AchCheck();
}

// ------------------------------------------------------------ gold per hit

void spawnboss::GoldPunch(bool isskill) {
  const float fill = goldp ? goldp->fillAmount() : 0.f;
  // A start by skill costs no mana, does not count as a used skill and spawns no effect. It is
  // ignored while the effect is running.
  if (isskill) {
    if (isgoldpunch) return;
    isgoldpunch = true;
    if (goldp) goldp->SetFill(0);
    return;
  }
  float& mana = HealthEnergyBar::_currentEnergy;
  if (!isgoldpunch && mana >= 2 && fill >= 1.f) {
    mana -= 2;
    isgoldpunch = true;
    // Needs no null check: a missing icon gives a fill of 0, which fails the condition above.
    goldp->SetFill(0);
    MobController::useskillcount = plat::AddSat(MobController::useskillcount, 1);
    plat::Engine& e = plat::Engine::Get();
    if (const plat::Template* t = e.FindTemplate("CharSkill7")) e.Instantiate(*t, PositionOf(charskillloot7));
  }
  // Cannot follow a start made in the same call, since that has just set isgoldpunch.
  if (!isgoldpunch && mana < 25 && goldp && goldp->fillAmount() >= 1.f)
    ShowNote(battletext::kGoldNoMana, WhatAddHit, _color, fontSize, duration);
}

// ------------------------------------------------------------------ hooks

void spawnboss::CoinFactorAdd(float m) {
  // Takes effect with the next BossReward; the reward already held in addcoins keeps its amount.
  coinfactor += m;
  GameGPS::SetFloat("coinfactor", coinfactor);
  plat::Log::Info("보스코인잘옴");
}

void spawnboss::HealthFactorMin(float m) {
  // Steps are subtracted, not multiplied: two calls with 0.1 take a factor of 1 to 0.8, not 0.81.
  // The living boss keeps its health.
  healthfactor -= m;
  healthfactorvsp = 1 - m;
  GameGPS::SetFloat("healthfactor", healthfactor);
}

// Both values rise by m, so a positive m gives more seconds per boss, starting with the next reset
// of the clock.
void spawnboss::TimerFactorMin(float m) {
  timerfactor += m;
  coolDownBoss += m;
  GameGPS::SetFloat("timerfactor", timerfactor);
  GameGPS::SetFloat("coolDownBoss", coolDownBoss);
}

// ---------------------------------------------------------------- buttons

void spawnboss::ShowAch() { GameGPS::ShowAchievementsUI(); }

void spawnboss::ShowRating() { GameGPS::ShowLeaderboardsUI(GameServicesId(kLeaderboardId)); }

void spawnboss::GiveReview() { uikit::OpenConfiguredPage("urls.gamePage"); }

// ------------------------------------------------------------------- boss

void BossController::Start() {
  // Until this line runs the cycle still sees no active boss.
  isactiveboss = true;
  anim = gameObject()->GetComponent<plat::Animator>();
  duration = 1.0f;
  fontSize = 55;
  // The stage is read from the save for every boss, so a change of deathnum that is not also saved
  // is lost here. Death and PreDeath both save it for that reason.
  deathnum = GameGPS::GetInt("deathnum", 1);
  if (deathnum < 0) {
    // No stage is below 1 (a 0 is the unset stage the boss cycle makes 1).
    plat::Log::Warning("BossController: stored stage " + std::to_string(deathnum) +
                       " is below 1: the game goes on at stage 1");
    deathnum = 1;
    GameGPS::SetInt("deathnum", deathnum);
  }
  stagecount = GameGPS::GetInt("stagecount", stagecount);
  maxstage = GameGPS::GetInt("maxstage", maxstage);
  instdeathtext = plat::Engine::Get().Find("InstDeathText");
  Artifacts::howmuchrelics = plat::ToInt32Sat(std::pow(static_cast<float>(deathnum), 1.011f));
}

void BossController::Update() {
  // A 0 means no roll has been made yet; without that check it would pass for any instdeath of 0
  // or more. With instdeath at 5, rolls of 1 to 5 kill.
  if (chanceinstdeath != 0 && chanceinstdeath <= instdeath) {
    HealthEnergyBar::_currentHealth = 0;
    typedeath = true;
  }
  if (spawnenemy::deathprestige) PreDeath();
}

void BossController::LateUpdate() {
  // Zero health only starts the animation; the stage moves on in Death. An instant kill from
  // Update is seen here in the same frame.
  if (HealthEnergyBar::_currentHealth <= 0 && anim) anim->SetTrigger("die");
}

void BossController::Death() {
  // With a rebirth pending the boss is left to PreDeath; going on would save a higher stage just
  // before the reset.
  if (spawnenemy::deathprestige) return;
  // This only shows the amount; the next SpawnBoss adds it to the coins.
  Hits::AddGold(gameObject()->position(), StrScript::StringTransformation(spawnboss::addcoins), _color, fontSize,
                duration);
  plat::Engine::Get().Destroy(gameObject());
  // Stops at the largest int instead of wrapping to a negative stage.
  deathnum = plat::AddSat(deathnum, 1);
  stagecount = plat::AddSat(stagecount, 1);
  chanceinstdeath = plat::Random::Int(1, 100);
  if (typedeath) {
    ShowNote(battletext::kInstantDeath, instdeathtext.get(), {1, 0, 0, 1}, 80, 1.5f);
    typedeath = false;
  }
  GameGPS::SetInt("deathnum", deathnum);
  GameGPS::SetInt("stagecount", stagecount);
  GameGPS::SetInt("maxstage", maxstage);
  isactiveboss = false;
}

void BossController::PreDeath() {
  // Cleared first so the reset runs once and the next spawn counts as a normal one.
  spawnenemy::deathprestige = false;
  plat::Engine::Get().Destroy(gameObject());
  deathnum = 1;
  // Equals BossHealth(1). It must be set here because SpawnBoss leaves health alone at stage 1.
  HealthEnergyBar::maxHealth = HealthEnergyBar::_currentHealth = static_cast<double>(spawnboss::healthfactor * 150.0f);
  HealthEnergyBar::_currentEnergy = HealthEnergyBar::maxEnergy;
  GameGPS::SetInt("deathnum", 1);
  isactiveboss = false;
}
