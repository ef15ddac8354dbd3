// The party manager's saves: the autosave pass spreads its store writes over
// frames (memory only); the full save persists the store every minute and
// whenever the game is paused, loses focus or quits.
#include "battle/party_info.h"
#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "progression/passive_bonus.h"
#include "progression/prestige_panel.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "screens/custom_toggle.h"
#include "stones/artifacts.h"
#include "battle/spawnenemy.h"
#include "save/gamegps.h"

// A slot's values are split over three steps so that SaveMobs can put a frame end between them.
// Each step reads the live arrays when it runs, so values from different steps of one pass may
// belong to different frames; only those within a step are sure to match.
void spawnenemy::WriteSlotStep0(int i) {
  const SlotKeys& k = Keys(i);
  GameGPS::SetBool(k.activemob, activemob[i]);
  GameGPS::SetDouble(k.needcoins, needcoins[i]);
  GameGPS::SetDouble(k.startneedcoins, startneedcoins[i]);
}

void spawnenemy::WriteSlotStep1(int i) {
  const SlotKeys& k = Keys(i);
  GameGPS::SetDouble(k.spawncoins, spawncoins[i]);
  GameGPS::SetInt(k.lvlmob, MobController::lvlmob[i]);
  GameGPS::SetDouble(k.powermob, MobController::powermob[i]);
  GameGPS::SetDouble(k.pluspower, MobController::pluspower[i]);
  GameGPS::SetDouble(k.curpower, MobController::curpower[i]);
}

void spawnenemy::WriteSlotStep2(int i) {
  const SlotKeys& k = Keys(i);
  GameGPS::SetInt(k.multilvl, multilvl[i]);
  GameGPS::SetInt(k.thiscurlvl, MultiDPS::thislvl[i]);
  GameGPS::SetDouble(k.mobfactor, MobController::mobfactor[i]);
  GameGPS::SetDouble(k.dropfactor, dropfactor[i]);
}

// Step numbers run on from slot steps 0 to 2. The strings name the store entries and some differ
// from their field, such as "talpoint" for RunesScript::point, so a renamed field has to keep its
// key for earlier saves to be found.
void spawnenemy::WriteSharedStep(int step) {
  switch (step) {
    case 4:
      GameGPS::SetInt("nextlvl", PassiveBonus::nextlvl);
      GameGPS::SetFloat("nummobs", nummobs);
      GameGPS::SetInt("nummobslevel", nummobslevel);
      GameGPS::SetDouble("oversum", Quests::oversum);
      GameGPS::SetFloat("upgfct", Quests::upgfct);
      GameGPS::SetFloat("incfct", Quests::incfct);
      break;
    case 5:
      GameGPS::SetInt("artachiev", artachiev);
      GameGPS::SetDouble("necrdps", necrdps);
      GameGPS::SetDouble("heroesdps", heroesdps);
      GameGPS::SetDouble("alldps", alldps);
      GameGPS::SetFloat("multdps", multdps);
      break;
    case 6:
      GameGPS::SetInt("instdeath", BossController::instdeath);
      GameGPS::SetFloat("dropspawnfactor", dropspawnfactor);
      GameGPS::SetInt("curlvl", PassiveBonus::curlvl);
      GameGPS::SetInt("talneedstage", RunesScript::needstage);
      break;
    case 7:
      GameGPS::SetInt("talpoint", RunesScript::point);
      GameGPS::SetInt("relics", Artifacts::relics);
      GameGPS::SetInt("useskillcount", MobController::useskillcount);
      GameGPS::SetInt("prestigecount", prestigecount);
      break;
    case 9:
      GameGPS::SetFloat("curenergy", HealthEnergyBar::_currentEnergy);
      GameGPS::SetFloat("maxenergy", HealthEnergyBar::maxEnergy);
      GameGPS::SetInt("gems", spawnboss::gems);
      GameGPS::SetFloat("TimerBoss", spawnboss::TimerBoss);
      GameGPS::SetInt("equipCount", spawnboss::equipCount);
      break;
    case 10:
      GameGPS::SetFloat("addgoldpunch", spawnboss::addgoldpunch);
      GameGPS::SetDouble("coins", spawnboss::coins);
      break;
    case 11:
      GameGPS::SetFloat("lightdps", MobController::lightdps);
      GameGPS::SetFloat("cddrop", MobController::cddrop);
      GameGPS::SetFloat("addgoldpunch", spawnboss::addgoldpunch);
      GameGPS::SetInt("onchance", spawnboss::onchance);
      GameGPS::SetInt("achivpoint", RunesScript::achivpoint);
      break;
    case 12:
      GameGPS::SetFloat("addpowerskelet", Skeleton::addpowerskelet);
      GameGPS::SetFloat("dpsmobsadd", MobController::dpsmobsadd);
      GameGPS::SetFloat("costfactor", Skills::costfactor);
      GameGPS::SetInt("curchance", Skills::curchance);
      GameGPS::SetInt("achivelvl", achivelvl);
      GameGPS::SetInt("talachiev", talachiev);
      break;
    default:  // steps 3 and 8 write nothing
      break;
  }
}

// Returns while the pass is still under way: SaveMobs waits for at least nine frame ends, and
// until it finishes the store mixes new and older values.
void spawnenemy::SaveMobsStart() { StartRoutine(SaveMobs()); }

plat::Routine spawnenemy::SaveMobs() {
  const int slots = SlotCount();
  // Each slot takes two frame ends; a slot's last step shares its frame with
  // the next slot's first.
  if (slots > 0) {
    // Slot 0 has no earlier slot to share a frame with, so its first step stands before the loop.
    // Two slots give five frames: 0 of slot 0; 1 of slot 0; 2 of slot 0 with 0 of slot 1; 1 of
    // slot 1; 2 of slot 1.
    WriteSlotStep0(0);
    co_await plat::WaitForEndOfFrame();
    for (int i = 0; i < slots; ++i) {
      WriteSlotStep1(i);
      co_await plat::WaitForEndOfFrame();
      WriteSlotStep2(i);
      // The last slot has no successor; without the check its turn would ask for keys and entries
      // past the end.
      if (i + 1 < slots) WriteSlotStep0(i + 1);
      co_await plat::WaitForEndOfFrame();
    }
  }
  for (int step = 3; step <= 12; ++step) {
    WriteSharedStep(step);
    // No wait follows step 12, so the ten shared steps add nine waits; with two slots the whole
    // pass takes 14.
    if (step < 12) co_await plat::WaitForEndOfFrame();
  }
}

// Does the work of SaveMobs in one call, so no frame passes between the first write and the last.
// GameGPS::Save is still needed to persist the result.
void spawnenemy::WritePassNow() {
  for (int i = 0; i < SlotCount(); ++i) {
    WriteSlotStep0(i);
    WriteSlotStep1(i);
    WriteSlotStep2(i);
  }
  for (int step = 3; step <= 12; ++step) WriteSharedStep(step);
}

void spawnenemy::SaveManual() { FullSave(); }

// Does not run the pass itself: apart from the few values set here, it persists what the latest
// steps left in the store.
void spawnenemy::FullSave() {
  // The leader's power comes from the last pass while the double-damage
  // record is written by the leader every frame; store both as they are now
  // so that the next launch ends a running buff against the power it doubled.
  if (SlotCount() > 0) GameGPS::SetDouble(Keys(0).powermob, MobController::powermob[0]);
  GameGPS::SetBool("isactivedps", MobController::isactivedps);
  // When _mobcont is null these three keys keep their earlier values.
  if (_mobcont) {
    GameGPS::SetFloat("attackTimerNecr", _mobcont->attackTimerNecr);
    GameGPS::SetDouble("curpowernecr", _mobcont->curpowernecr);
    GameGPS::SetDouble("diffdps", _mobcont->diffdps);
  }
  if (_actionTarget) _actionTarget->SaveSettings();
  // Comes last so that the values set above are part of what is persisted.
  GameGPS::Save();
}

void spawnenemy::OnApplicationPause(bool paused) {
  if (paused) FullSave();
}

// The flag has the opposite sense to the one in OnApplicationPause: false is the moment to save,
// and gaining focus writes nothing.
void spawnenemy::OnApplicationFocus(bool focused) {
  if (!focused) FullSave();
}

void spawnenemy::OnApplicationQuit() { FullSave(); }
