/*
 * Copies the values of the game's static members into one object and assigns them back later, so
 * that games run in turn within one process do not inherit each other's state. The first call of
 * AtStart builds the snapshot it hands out, reading each listed static through a member
 * initializer. Restore writes those values back and leaves the copy unchanged, ready for the next
 * game. A static takes part through two lines, a member in Snapshot and an assignment in Restore.
 * The benchmarks' launch code calls Restore after it has reset the engine and before it loads a
 * scene.
 */
#pragma once
// Every public class-level static of the game (its state lives in them),
// taken at the values a new process has and put back on demand, so that a
// program running many games one after another (a fuzz target, a benchmark
// with variants) starts each one as a new process would. Statics private to
// a class, and function-local ones, are not reached and must not hold game
// state. A static added to a game header belongs in this list.
#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/hits.h"
#include "battle/mob_controller.h"
#include "battle/party_info.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "boot/loader.h"
#include "items/inventory.h"
#include "items/inventory_drop.h"
#include "items/inventory_shop.h"
#include "progression/acvivments.h"
#include "progression/passive_bonus.h"
#include "progression/pers_info.h"
#include "progression/prestige_panel.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "screens/ads_placer.h"
#include "screens/custom_toggle.h"
#include "stones/artifacts.h"
#include "text/language.h"

namespace gamestatics {

// Constructing one takes the copy: no constructor is written, and each initializer reads the live
// static at that moment. decltype gives a member the declared type of its static, so a changed
// type in a game header needs no edit here as long as it can be copied and assigned. A built-in
// array cannot initialize a member this way, and a const static could not be assigned in Restore,
// so either would stop the build.
struct Snapshot {
  // Member names join the class and the static with an underscore, which keeps apart names that
  // several classes share: lvl occurs in RunesScript, Acvivments and Skills, and vsp1 in
  // MobController, spawnenemy and InventoryShop. A static that itself begins with an underscore
  // gives two in a row, as in HealthEnergyBar__currentHealth.
  decltype(RunesScript::needstage) RunesScript_needstage = RunesScript::needstage;
  decltype(RunesScript::point) RunesScript_point = RunesScript::point;
  decltype(RunesScript::achivpoint) RunesScript_achivpoint = RunesScript::achivpoint;
  decltype(RunesScript::howmuchpoint) RunesScript_howmuchpoint = RunesScript::howmuchpoint;
  decltype(RunesScript::lvl) RunesScript_lvl = RunesScript::lvl;
  // Current and maximum values are copied one by one, and nothing here checks them against each
  // other, so both halves of a pair must be listed. The battle benchmarks set maxHealth and
  // _currentHealth to 1e300 together; with only one of them restored, the next game would start
  // with health and maximum from two different games.
  decltype(HealthEnergyBar::_currentHealth) HealthEnergyBar__currentHealth = HealthEnergyBar::_currentHealth;
  decltype(HealthEnergyBar::maxHealth) HealthEnergyBar_maxHealth = HealthEnergyBar::maxHealth;
  decltype(HealthEnergyBar::curhppercent) HealthEnergyBar_curhppercent = HealthEnergyBar::curhppercent;
  decltype(HealthEnergyBar::_currentEnergy) HealthEnergyBar__currentEnergy = HealthEnergyBar::_currentEnergy;
  decltype(HealthEnergyBar::maxEnergy) HealthEnergyBar_maxEnergy = HealthEnergyBar::maxEnergy;
  decltype(HealthEnergyBar::maxQuest) HealthEnergyBar_maxQuest = HealthEnergyBar::maxQuest;
  decltype(HealthEnergyBar::_currentQuest) HealthEnergyBar__currentQuest = HealthEnergyBar::_currentQuest;
  decltype(HealthEnergyBar::maxProgress) HealthEnergyBar_maxProgress = HealthEnergyBar::maxProgress;
  decltype(HealthEnergyBar::_currentProgress) HealthEnergyBar__currentProgress = HealthEnergyBar::_currentProgress;
  decltype(HealthEnergyBar::maxLvl) HealthEnergyBar_maxLvl = HealthEnergyBar::maxLvl;
  decltype(HealthEnergyBar::_currentLvl) HealthEnergyBar__currentLvl = HealthEnergyBar::_currentLvl;
  decltype(HealthEnergyBar::maxPass) HealthEnergyBar_maxPass = HealthEnergyBar::maxPass;
  decltype(HealthEnergyBar::_currentPass) HealthEnergyBar__currentPass = HealthEnergyBar::_currentPass;
  decltype(HealthEnergyBar::_internal) HealthEnergyBar__internal = HealthEnergyBar::_internal;
  decltype(Hits::sample) Hits_sample = Hits::sample;
  // These values belong to the class and not to a mob in a scene, so removing the mobs with
  // Engine::Reset does not bring them back to their first values. They last until something
  // assigns them, which is why an engine reset alone does not make a new game.
  decltype(MobController::powermob) MobController_powermob = MobController::powermob;
  decltype(MobController::startpower) MobController_startpower = MobController::startpower;
  decltype(MobController::pluspower) MobController_pluspower = MobController::pluspower;
  decltype(MobController::curpower) MobController_curpower = MobController::curpower;
  decltype(MobController::mobfactor) MobController_mobfactor = MobController::mobfactor;
  decltype(MobController::lvlmob) MobController_lvlmob = MobController::lvlmob;
  decltype(MobController::plusdps) MobController_plusdps = MobController::plusdps;
  decltype(MobController::coolDown) MobController_coolDown = MobController::coolDown;
  decltype(MobController::power) MobController_power = MobController::power;
  decltype(MobController::dpsnew) MobController_dpsnew = MobController::dpsnew;
  decltype(MobController::ppower) MobController_ppower = MobController::ppower;
  decltype(MobController::isactivedps) MobController_isactivedps = MobController::isactivedps;
  decltype(MobController::vsp1) MobController_vsp1 = MobController::vsp1;
  decltype(MobController::vsp2) MobController_vsp2 = MobController::vsp2;
  decltype(MobController::cdfactor) MobController_cdfactor = MobController::cdfactor;
  decltype(MobController::manaRate) MobController_manaRate = MobController::manaRate;
  decltype(MobController::manaratefactor) MobController_manaratefactor = MobController::manaratefactor;
  decltype(MobController::manaadd) MobController_manaadd = MobController::manaadd;
  decltype(MobController::lightdps) MobController_lightdps = MobController::lightdps;
  decltype(MobController::cddrop) MobController_cddrop = MobController::cddrop;
  decltype(MobController::dpsmobsadd) MobController_dpsmobsadd = MobController::dpsmobsadd;
  decltype(MobController::coolDownSpell) MobController_coolDownSpell = MobController::coolDownSpell;
  decltype(MobController::curcd) MobController_curcd = MobController::curcd;
  decltype(MobController::isactivedpsmobs) MobController_isactivedpsmobs = MobController::isactivedpsmobs;
  decltype(MobController::useskillcount) MobController_useskillcount = MobController::useskillcount;
  decltype(MobController::talentupgrademob) MobController_talentupgrademob = MobController::talentupgrademob;
  decltype(MobController::rateupgrade) MobController_rateupgrade = MobController::rateupgrade;
  decltype(MobController::vsp3) MobController_vsp3 = MobController::vsp3;
  decltype(MobController::talentupgrade) MobController_talentupgrade = MobController::talentupgrade;
  decltype(MobController::cdupgrade) MobController_cdupgrade = MobController::cdupgrade;
  // bench/battle_frame.cpp raises TimerSkeleton to 1e9 so that the skeleton is still there while
  // frames are measured. Left in place, that value would be the starting point of the next game in
  // the process.
  decltype(Skeleton::TimerSkeleton) Skeleton_TimerSkeleton = Skeleton::TimerSkeleton;
  decltype(Skeleton::addpowerskelet) Skeleton_addpowerskelet = Skeleton::addpowerskelet;
  decltype(MultiDPS::thislvl) MultiDPS_thislvl = MultiDPS::thislvl;
  decltype(spawnboss::coins) spawnboss_coins = spawnboss::coins;
  decltype(spawnboss::gems) spawnboss_gems = spawnboss::gems;
  decltype(spawnboss::addcoins) spawnboss_addcoins = spawnboss::addcoins;
  decltype(spawnboss::goldpunch) spawnboss_goldpunch = spawnboss::goldpunch;
  decltype(spawnboss::isgoldpunch) spawnboss_isgoldpunch = spawnboss::isgoldpunch;
  decltype(spawnboss::addgoldpunch) spawnboss_addgoldpunch = spawnboss::addgoldpunch;
  decltype(spawnboss::coinfactor) spawnboss_coinfactor = spawnboss::coinfactor;
  decltype(spawnboss::healthfactor) spawnboss_healthfactor = spawnboss::healthfactor;
  decltype(spawnboss::healthfactorvsp) spawnboss_healthfactorvsp = spawnboss::healthfactorvsp;
  decltype(spawnboss::timerfactor) spawnboss_timerfactor = spawnboss::timerfactor;
  decltype(spawnboss::onchance) spawnboss_onchance = spawnboss::onchance;
  // The battle benchmarks set coolDownBoss and TimerBoss to 1e9 in one statement so that the boss
  // clock does not run out. Both are captured, since a game that got back only one of them would
  // not start with the boss timing of a new process.
  decltype(spawnboss::coolDownBoss) spawnboss_coolDownBoss = spawnboss::coolDownBoss;
  decltype(spawnboss::TimerBoss) spawnboss_TimerBoss = spawnboss::TimerBoss;
  decltype(spawnboss::countdeath) spawnboss_countdeath = spawnboss::countdeath;
  decltype(spawnboss::equipCount) spawnboss_equipCount = spawnboss::equipCount;
  decltype(spawnboss::howmuchgold) spawnboss_howmuchgold = spawnboss::howmuchgold;
  decltype(spawnboss::howmuchgold2) spawnboss_howmuchgold2 = spawnboss::howmuchgold2;
  decltype(spawnboss::howmuchgold3) spawnboss_howmuchgold3 = spawnboss::howmuchgold3;
  // The LateGame variant is accepted only if deathnum has reached lategame::kStage after its
  // launch. The check is meaningful because the launch restores this static before the save is
  // loaded: a count left by an earlier game cannot pass for one that came from the save.
  decltype(BossController::deathnum) BossController_deathnum = BossController::deathnum;
  decltype(BossController::stagecount) BossController_stagecount = BossController::stagecount;
  decltype(BossController::maxstage) BossController_maxstage = BossController::maxstage;
  decltype(BossController::isactiveboss) BossController_isactiveboss = BossController::isactiveboss;
  decltype(BossController::instdeath) BossController_instdeath = BossController::instdeath;
  decltype(BossController::chanceinstdeath) BossController_chanceinstdeath = BossController::chanceinstdeath;
  // activemob is indexed by party slot, and the copy takes the whole container, so one assignment
  // in Restore brings back all the slots. bench/autosave.cpp sets the kPartySlots entries to true
  // by hand; a later game that kept them would start with flags for members its scene has not
  // created.
  decltype(spawnenemy::activemob) spawnenemy_activemob = spawnenemy::activemob;
  decltype(spawnenemy::spawncoins) spawnenemy_spawncoins = spawnenemy::spawncoins;
  decltype(spawnenemy::startspawncoins) spawnenemy_startspawncoins = spawnenemy::startspawncoins;
  decltype(spawnenemy::needcoins) spawnenemy_needcoins = spawnenemy::needcoins;
  decltype(spawnenemy::startneedcoins) spawnenemy_startneedcoins = spawnenemy::startneedcoins;
  decltype(spawnenemy::multilvl) spawnenemy_multilvl = spawnenemy::multilvl;
  decltype(spawnenemy::multdps) spawnenemy_multdps = spawnenemy::multdps;
  decltype(spawnenemy::dropfactor) spawnenemy_dropfactor = spawnenemy::dropfactor;
  decltype(spawnenemy::dropspawnfactor) spawnenemy_dropspawnfactor = spawnenemy::dropspawnfactor;
  decltype(spawnenemy::dropupgrcost) spawnenemy_dropupgrcost = spawnenemy::dropupgrcost;
  decltype(spawnenemy::vsp1) spawnenemy_vsp1 = spawnenemy::vsp1;
  decltype(spawnenemy::dropupgrcostmob) spawnenemy_dropupgrcostmob = spawnenemy::dropupgrcostmob;
  decltype(spawnenemy::vsp1mob) spawnenemy_vsp1mob = spawnenemy::vsp1mob;
  decltype(spawnenemy::dropupgrcostspawn) spawnenemy_dropupgrcostspawn = spawnenemy::dropupgrcostspawn;
  decltype(spawnenemy::nummobs) spawnenemy_nummobs = spawnenemy::nummobs;
  decltype(spawnenemy::vsp5) spawnenemy_vsp5 = spawnenemy::vsp5;
  decltype(spawnenemy::nummobslevel) spawnenemy_nummobslevel = spawnenemy::nummobslevel;
  decltype(spawnenemy::achivelvl) spawnenemy_achivelvl = spawnenemy::achivelvl;
  decltype(spawnenemy::prestigecount) spawnenemy_prestigecount = spawnenemy::prestigecount;
  decltype(spawnenemy::artachiev) spawnenemy_artachiev = spawnenemy::artachiev;
  decltype(spawnenemy::talachiev) spawnenemy_talachiev = spawnenemy::talachiev;
  decltype(spawnenemy::alldps) spawnenemy_alldps = spawnenemy::alldps;
  decltype(spawnenemy::necrdps) spawnenemy_necrdps = spawnenemy::necrdps;
  decltype(spawnenemy::heroesdps) spawnenemy_heroesdps = spawnenemy::heroesdps;
  decltype(spawnenemy::deathprestige) spawnenemy_deathprestige = spawnenemy::deathprestige;
  decltype(GameGPSLoader::requestedResolution) GameGPSLoader_requestedResolution = GameGPSLoader::requestedResolution;
  // The frame benchmark tests and follows this as a pointer. Only the pointer is copied, never the
  // inventory behind it. In a snapshot taken before any game code has run, it cannot lead to an
  // object of a game played later.
  decltype(Inventory::_internal) Inventory__internal = Inventory::_internal;
  // The InventoryShown variant returns this flag as its proof that the window opened. A true left
  // over from an earlier game would let a window that failed to open pass the same test.
  decltype(Inventory::_Active) Inventory__Active = Inventory::_Active;
  decltype(Inventory::Money) Inventory_Money = Inventory::Money;
  decltype(Inventory::countitem) Inventory_countitem = Inventory::countitem;
  decltype(InventoryDrop::_internal) InventoryDrop__internal = InventoryDrop::_internal;
  decltype(InventoryShop::_internal) InventoryShop__internal = InventoryShop::_internal;
  decltype(InventoryShop::isbook) InventoryShop_isbook = InventoryShop::isbook;
  decltype(InventoryShop::_Active) InventoryShop__Active = InventoryShop::_Active;
  decltype(InventoryShop::isShop) InventoryShop_isShop = InventoryShop::isShop;
  decltype(InventoryShop::addpowerinv) InventoryShop_addpowerinv = InventoryShop::addpowerinv;
  decltype(InventoryShop::vsp1) InventoryShop_vsp1 = InventoryShop::vsp1;
  decltype(InventoryShop::numenter) InventoryShop_numenter = InventoryShop::numenter;
  decltype(InventoryShop::img) InventoryShop_img = InventoryShop::img;
  decltype(InventoryShop::namepubl) InventoryShop_namepubl = InventoryShop::namepubl;
  decltype(Acvivments::requir) Acvivments_requir = Acvivments::requir;
  decltype(Acvivments::reward) Acvivments_reward = Acvivments::reward;
  decltype(Acvivments::lvl) Acvivments_lvl = Acvivments::lvl;
  decltype(Acvivments::maxlvl) Acvivments_maxlvl = Acvivments::maxlvl;
  decltype(Acvivments::curstateachiv) Acvivments_curstateachiv = Acvivments::curstateachiv;
  decltype(PassiveBonus::addgolddrop) PassiveBonus_addgolddrop = PassiveBonus::addgolddrop;
  decltype(PassiveBonus::addpowernecr) PassiveBonus_addpowernecr = PassiveBonus::addpowernecr;
  decltype(PassiveBonus::addspeednecr) PassiveBonus_addspeednecr = PassiveBonus::addspeednecr;
  decltype(PassiveBonus::addmanarate) PassiveBonus_addmanarate = PassiveBonus::addmanarate;
  decltype(PassiveBonus::addnextmana) PassiveBonus_addnextmana = PassiveBonus::addnextmana;
  decltype(PassiveBonus::addincomequest) PassiveBonus_addincomequest = PassiveBonus::addincomequest;
  decltype(PassiveBonus::curlvl) PassiveBonus_curlvl = PassiveBonus::curlvl;
  decltype(PassiveBonus::nextlvl) PassiveBonus_nextlvl = PassiveBonus::nextlvl;
  decltype(PersInfo::spriteStart) PersInfo_spriteStart = PersInfo::spriteStart;
  // PersInfo and spawnenemy each declare a necrdps, and the two are captured separately. Restoring
  // one does not bring back the other, so both need their lines.
  decltype(PersInfo::necrdps) PersInfo_necrdps = PersInfo::necrdps;
  decltype(PrestigePanel::doneRelics) PrestigePanel_doneRelics = PrestigePanel::doneRelics;
  decltype(PrestigePanel::donePoints) PrestigePanel_donePoints = PrestigePanel::donePoints;
  // JobsTickingWith presses QuestButton for each of the kJobs entries and then requires each entry
  // here to be true. Three variants in a row use it. Entries still true from the one before would
  // satisfy that test even if nothing had been bought, so the restored container is what makes it
  // a test of the current launch.
  decltype(Quests::quest) Quests_quest = Quests::quest;
  decltype(Quests::upgquest) Quests_upgquest = Quests::upgquest;
  decltype(Quests::incomequest) Quests_incomequest = Quests::incomequest;
  decltype(Quests::intlvlquest) Quests_intlvlquest = Quests::intlvlquest;
  decltype(Quests::floattimerquest) Quests_floattimerquest = Quests::floattimerquest;
  decltype(Quests::oversum) Quests_oversum = Quests::oversum;
  decltype(Quests::incomequestfactor) Quests_incomequestfactor = Quests::incomequestfactor;
  decltype(Quests::upgquestfactor) Quests_upgquestfactor = Quests::upgquestfactor;
  decltype(Quests::incfct) Quests_incfct = Quests::incfct;
  decltype(Quests::upgfct) Quests_upgfct = Quests::upgfct;
  decltype(Quests::questcount) Quests_questcount = Quests::questcount;
  decltype(Quests::questoncount) Quests_questoncount = Quests::questoncount;
  decltype(Skills::lvl) Skills_lvl = Skills::lvl;
  decltype(Skills::isopen) Skills_isopen = Skills::isopen;
  decltype(Skills::skillcost) Skills_skillcost = Skills::skillcost;
  decltype(Skills::upgfactor) Skills_upgfactor = Skills::upgfactor;
  decltype(Skills::costfactor) Skills_costfactor = Skills::costfactor;
  decltype(Skills::curchance) Skills_curchance = Skills::curchance;
  decltype(Skills::chanceskill) Skills_chanceskill = Skills::chanceskill;
  decltype(Skills::numskill) Skills_numskill = Skills::numskill;
  decltype(Skills::talentadd) Skills_talentadd = Skills::talentadd;
  decltype(Skills::costadd) Skills_costadd = Skills::costadd;
  decltype(Skills::savestr) Skills_savestr = Skills::savestr;
  decltype(Skills::duration) Skills_duration = Skills::duration;
  decltype(Skills::fontSize) Skills_fontSize = Skills::fontSize;
  decltype(TimeSystem::doxod) TimeSystem_doxod = TimeSystem::doxod;
  decltype(TimeSystem::offlineOpen) TimeSystem_offlineOpen = TimeSystem::offlineOpen;
  // Only flags and other statics of GameGPS are held here, not the save data itself: LaunchGame
  // empties that with ReplaceData and a default DataState. A program that calls Restore without
  // doing the same still has the data of its previous game in memory.
  decltype(GameGPS::localLoaded) GameGPS_localLoaded = GameGPS::localLoaded;
  decltype(GameGPS::enableSavedGames) GameGPS_enableSavedGames = GameGPS::enableSavedGames;
  decltype(GameGPS::complete) GameGPS_complete = GameGPS::complete;
  decltype(GameGPS::iAchievement) GameGPS_iAchievement = GameGPS::iAchievement;
  decltype(GameGPS::isInit) GameGPS_isInit = GameGPS::isInit;
  // A caller that wants its own starting value, such as the Timer of 10 in bench/ads_frame.cpp,
  // has to assign it after Restore. Set earlier, it would be overwritten with the captured value.
  decltype(AdsPlacer::Timer) AdsPlacer_Timer = AdsPlacer::Timer;
  decltype(AdsPlacer::isadready) AdsPlacer_isadready = AdsPlacer::isadready;
  decltype(AdsPlacer::numrew) AdsPlacer_numrew = AdsPlacer::numrew;
  decltype(AdsPlacer::videorew) AdsPlacer_videorew = AdsPlacer::videorew;
  decltype(AdsPlacer::coinrew) AdsPlacer_coinrew = AdsPlacer::coinrew;
  // The toggles are treated like progress, so a choice made in one game does not reach the next
  // through memory. Anything kept on disk is outside this struct; LaunchGame empties the data
  // folder for that.
  decltype(CustomToggle::TogleMusic) CustomToggle_TogleMusic = CustomToggle::TogleMusic;
  decltype(CustomToggle::TogleSound) CustomToggle_TogleSound = CustomToggle::TogleSound;
  decltype(CustomToggle::TogleFPS) CustomToggle_TogleFPS = CustomToggle::TogleFPS;
  decltype(CustomToggle::TogleModeFPS) CustomToggle_TogleModeFPS = CustomToggle::TogleModeFPS;
  decltype(Artifacts::sumart) Artifacts_sumart = Artifacts::sumart;
  // bench/bonus_panels.cpp sets relics to 1500, and the fixture's CleanUp resets the engine and
  // deletes the folder without touching statics. The 1500 therefore lasts until the next Restore.
  decltype(Artifacts::relics) Artifacts_relics = Artifacts::relics;
  decltype(Artifacts::needrelics) Artifacts_needrelics = Artifacts::needrelics;
  decltype(Artifacts::howmuchrelics) Artifacts_howmuchrelics = Artifacts::howmuchrelics;
  // Several benchmarks assign "en" to this directly, while LaunchGame restores it and then sets
  // the system language override to en_US before the first scene loads. A snapshot taken after
  // such a direct assignment would hold "en" as the starting language.
  decltype(SettingOpen::language) SettingOpen_language = SettingOpen::language;

  // Call it between two games: after Engine::Reset, so that anything the old scene writes while it
  // is torn down is replaced here, and before LoadScene, because values that a new scene computes
  // or reads from a save would be overwritten. It only assigns statics. The engine, sound, random
  // seed, preferences and data folder are separate steps in LaunchGame. Being const, it leaves the
  // snapshot as it was and can be called before any number of games.
  void Restore() const {
    // The assignments follow the order of the members above, so the two lists can be compared line
    // by line. Each one reads its value from the snapshot and not from another static, so no
    // assignment depends on an earlier one having run.
    RunesScript::needstage = RunesScript_needstage;
    RunesScript::point = RunesScript_point;
    RunesScript::achivpoint = RunesScript_achivpoint;
    RunesScript::howmuchpoint = RunesScript_howmuchpoint;
    RunesScript::lvl = RunesScript_lvl;
    HealthEnergyBar::_currentHealth = HealthEnergyBar__currentHealth;
    HealthEnergyBar::maxHealth = HealthEnergyBar_maxHealth;
    HealthEnergyBar::curhppercent = HealthEnergyBar_curhppercent;
    HealthEnergyBar::_currentEnergy = HealthEnergyBar__currentEnergy;
    HealthEnergyBar::maxEnergy = HealthEnergyBar_maxEnergy;
    HealthEnergyBar::maxQuest = HealthEnergyBar_maxQuest;
    HealthEnergyBar::_currentQuest = HealthEnergyBar__currentQuest;
    HealthEnergyBar::maxProgress = HealthEnergyBar_maxProgress;
    HealthEnergyBar::_currentProgress = HealthEnergyBar__currentProgress;
    HealthEnergyBar::maxLvl = HealthEnergyBar_maxLvl;
    HealthEnergyBar::_currentLvl = HealthEnergyBar__currentLvl;
    HealthEnergyBar::maxPass = HealthEnergyBar_maxPass;
    HealthEnergyBar::_currentPass = HealthEnergyBar__currentPass;
    HealthEnergyBar::_internal = HealthEnergyBar__internal;
    Hits::sample = Hits_sample;
    // A member that is captured but has no assignment in this function still compiles. The static
    // would then silently keep the value of the last game, so a new member and its line here have
    // to be added together.
    MobController::powermob = MobController_powermob;
    MobController::startpower = MobController_startpower;
    MobController::pluspower = MobController_pluspower;
    MobController::curpower = MobController_curpower;
    MobController::mobfactor = MobController_mobfactor;
    MobController::lvlmob = MobController_lvlmob;
    MobController::plusdps = MobController_plusdps;
    MobController::coolDown = MobController_coolDown;
    MobController::power = MobController_power;
    MobController::dpsnew = MobController_dpsnew;
    MobController::ppower = MobController_ppower;
    MobController::isactivedps = MobController_isactivedps;
    MobController::vsp1 = MobController_vsp1;
    MobController::vsp2 = MobController_vsp2;
    MobController::cdfactor = MobController_cdfactor;
    MobController::manaRate = MobController_manaRate;
    MobController::manaratefactor = MobController_manaratefactor;
    MobController::manaadd = MobController_manaadd;
    MobController::lightdps = MobController_lightdps;
    MobController::cddrop = MobController_cddrop;
    MobController::dpsmobsadd = MobController_dpsmobsadd;
    MobController::coolDownSpell = MobController_coolDownSpell;
    MobController::curcd = MobController_curcd;
    MobController::isactivedpsmobs = MobController_isactivedpsmobs;
    MobController::useskillcount = MobController_useskillcount;
    MobController::talentupgrademob = MobController_talentupgrademob;
    MobController::rateupgrade = MobController_rateupgrade;
    MobController::vsp3 = MobController_vsp3;
    MobController::talentupgrade = MobController_talentupgrade;
    MobController::cdupgrade = MobController_cdupgrade;
    Skeleton::TimerSkeleton = Skeleton_TimerSkeleton;
    Skeleton::addpowerskelet = Skeleton_addpowerskelet;
    MultiDPS::thislvl = MultiDPS_thislvl;
    // For example, the FullParty variant sets coins to 1e40 and buys the party with them. When the
    // next variant launches, this line replaces whatever is left with the amount captured by the
    // first AtStart call, so its game does not begin rich.
    spawnboss::coins = spawnboss_coins;
    spawnboss::gems = spawnboss_gems;
    spawnboss::addcoins = spawnboss_addcoins;
    spawnboss::goldpunch = spawnboss_goldpunch;
    spawnboss::isgoldpunch = spawnboss_isgoldpunch;
    spawnboss::addgoldpunch = spawnboss_addgoldpunch;
    spawnboss::coinfactor = spawnboss_coinfactor;
    spawnboss::healthfactor = spawnboss_healthfactor;
    spawnboss::healthfactorvsp = spawnboss_healthfactorvsp;
    spawnboss::timerfactor = spawnboss_timerfactor;
    spawnboss::onchance = spawnboss_onchance;
    spawnboss::coolDownBoss = spawnboss_coolDownBoss;
    spawnboss::TimerBoss = spawnboss_TimerBoss;
    spawnboss::countdeath = spawnboss_countdeath;
    spawnboss::equipCount = spawnboss_equipCount;
    spawnboss::howmuchgold = spawnboss_howmuchgold;
    spawnboss::howmuchgold2 = spawnboss_howmuchgold2;
    spawnboss::howmuchgold3 = spawnboss_howmuchgold3;
    BossController::deathnum = BossController_deathnum;
    BossController::stagecount = BossController_stagecount;
    BossController::maxstage = BossController_maxstage;
    BossController::isactiveboss = BossController_isactiveboss;
    BossController::instdeath = BossController_instdeath;
    BossController::chanceinstdeath = BossController_chanceinstdeath;
    spawnenemy::activemob = spawnenemy_activemob;
    spawnenemy::spawncoins = spawnenemy_spawncoins;
    spawnenemy::startspawncoins = spawnenemy_startspawncoins;
    spawnenemy::needcoins = spawnenemy_needcoins;
    spawnenemy::startneedcoins = spawnenemy_startneedcoins;
    spawnenemy::multilvl = spawnenemy_multilvl;
    spawnenemy::multdps = spawnenemy_multdps;
    spawnenemy::dropfactor = spawnenemy_dropfactor;
    spawnenemy::dropspawnfactor = spawnenemy_dropspawnfactor;
    spawnenemy::dropupgrcost = spawnenemy_dropupgrcost;
    spawnenemy::vsp1 = spawnenemy_vsp1;
    spawnenemy::dropupgrcostmob = spawnenemy_dropupgrcostmob;
    spawnenemy::vsp1mob = spawnenemy_vsp1mob;
    spawnenemy::dropupgrcostspawn = spawnenemy_dropupgrcostspawn;
    spawnenemy::nummobs = spawnenemy_nummobs;
    spawnenemy::vsp5 = spawnenemy_vsp5;
    spawnenemy::nummobslevel = spawnenemy_nummobslevel;
    spawnenemy::achivelvl = spawnenemy_achivelvl;
    spawnenemy::prestigecount = spawnenemy_prestigecount;
    spawnenemy::artachiev = spawnenemy_artachiev;
    spawnenemy::talachiev = spawnenemy_talachiev;
    spawnenemy::alldps = spawnenemy_alldps;
    spawnenemy::necrdps = spawnenemy_necrdps;
    spawnenemy::heroesdps = spawnenemy_heroesdps;
    spawnenemy::deathprestige = spawnenemy_deathprestige;
    GameGPSLoader::requestedResolution = GameGPSLoader_requestedResolution;
    // The frame benchmark takes a null pointer to mean that there is no inventory. An address kept
    // from before Engine::Reset would pass that test although the scene it came from is gone, so
    // the pointer is put back along with the plain values.
    Inventory::_internal = Inventory__internal;
    Inventory::_Active = Inventory__Active;
    Inventory::Money = Inventory_Money;
    Inventory::countitem = Inventory_countitem;
    InventoryDrop::_internal = InventoryDrop__internal;
    InventoryShop::_internal = InventoryShop__internal;
    InventoryShop::isbook = InventoryShop_isbook;
    InventoryShop::_Active = InventoryShop__Active;
    InventoryShop::isShop = InventoryShop_isShop;
    InventoryShop::addpowerinv = InventoryShop_addpowerinv;
    InventoryShop::vsp1 = InventoryShop_vsp1;
    InventoryShop::numenter = InventoryShop_numenter;
    InventoryShop::img = InventoryShop_img;
    InventoryShop::namepubl = InventoryShop_namepubl;
    Acvivments::requir = Acvivments_requir;
    Acvivments::reward = Acvivments_reward;
    Acvivments::lvl = Acvivments_lvl;
    Acvivments::maxlvl = Acvivments_maxlvl;
    Acvivments::curstateachiv = Acvivments_curstateachiv;
    PassiveBonus::addgolddrop = PassiveBonus_addgolddrop;
    PassiveBonus::addpowernecr = PassiveBonus_addpowernecr;
    PassiveBonus::addspeednecr = PassiveBonus_addspeednecr;
    PassiveBonus::addmanarate = PassiveBonus_addmanarate;
    PassiveBonus::addnextmana = PassiveBonus_addnextmana;
    PassiveBonus::addincomequest = PassiveBonus_addincomequest;
    PassiveBonus::curlvl = PassiveBonus_curlvl;
    PassiveBonus::nextlvl = PassiveBonus_nextlvl;
    PersInfo::spriteStart = PersInfo_spriteStart;
    PersInfo::necrdps = PersInfo_necrdps;
    PrestigePanel::doneRelics = PrestigePanel_doneRelics;
    PrestigePanel::donePoints = PrestigePanel_donePoints;
    Quests::quest = Quests_quest;
    Quests::upgquest = Quests_upgquest;
    Quests::incomequest = Quests_incomequest;
    Quests::intlvlquest = Quests_intlvlquest;
    Quests::floattimerquest = Quests_floattimerquest;
    Quests::oversum = Quests_oversum;
    Quests::incomequestfactor = Quests_incomequestfactor;
    Quests::upgquestfactor = Quests_upgquestfactor;
    Quests::incfct = Quests_incfct;
    Quests::upgfct = Quests_upgfct;
    Quests::questcount = Quests_questcount;
    Quests::questoncount = Quests_questoncount;
    Skills::lvl = Skills_lvl;
    Skills::isopen = Skills_isopen;
    Skills::skillcost = Skills_skillcost;
    Skills::upgfactor = Skills_upgfactor;
    Skills::costfactor = Skills_costfactor;
    Skills::curchance = Skills_curchance;
    Skills::chanceskill = Skills_chanceskill;
    Skills::numskill = Skills_numskill;
    Skills::talentadd = Skills_talentadd;
    Skills::costadd = Skills_costadd;
    Skills::savestr = Skills_savestr;
    Skills::duration = Skills_duration;
    Skills::fontSize = Skills_fontSize;
    TimeSystem::doxod = TimeSystem_doxod;
    TimeSystem::offlineOpen = TimeSystem_offlineOpen;
    GameGPS::localLoaded = GameGPS_localLoaded;
    GameGPS::enableSavedGames = GameGPS_enableSavedGames;
    GameGPS::complete = GameGPS_complete;
    GameGPS::iAchievement = GameGPS_iAchievement;
    // LaunchGame sets isInit and localLoaded to false once more after Restore, so for its games
    // these two end up false whatever was captured. LateSave calls Restore directly before it
    // makes its save, and at that point has only the captured values.
    GameGPS::isInit = GameGPS_isInit;
    AdsPlacer::Timer = AdsPlacer_Timer;
    AdsPlacer::isadready = AdsPlacer_isadready;
    AdsPlacer::numrew = AdsPlacer_numrew;
    AdsPlacer::videorew = AdsPlacer_videorew;
    AdsPlacer::coinrew = AdsPlacer_coinrew;
    CustomToggle::TogleMusic = CustomToggle_TogleMusic;
    CustomToggle::TogleSound = CustomToggle_TogleSound;
    CustomToggle::TogleFPS = CustomToggle_TogleFPS;
    CustomToggle::TogleModeFPS = CustomToggle_TogleModeFPS;
    Artifacts::sumart = Artifacts_sumart;
    Artifacts::relics = Artifacts_relics;
    Artifacts::needrelics = Artifacts_needrelics;
    Artifacts::howmuchrelics = Artifacts_howmuchrelics;
    SettingOpen::language = SettingOpen_language;
  }
};

// The values at the first call; call it before any game code has run.
inline const Snapshot& AtStart() {
  // Built on the first call and not again; C++ guarantees a single construction even when threads
  // arrive together, though not that the game statics stay still while they are read. The moment
  // of that first call decides what a new game means: had a game already raised spawnboss::coins
  // to 1e40, every later Restore would bring back 1e40. RunVariant therefore calls AtStart near
  // its top and ignores the result, just to fix the values before its first launch.
  static const Snapshot start;
  // Callers share this one object by const reference, so AtStart().Restore() makes no second
  // snapshot and cannot alter the stored values. Do not call it from the initializer of a global:
  // statics of other source files that are set up at run time may not have their values yet, and
  // the snapshot would keep what it found.
  return start;
}

}  // namespace gamestatics
