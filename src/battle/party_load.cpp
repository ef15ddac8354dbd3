// The party manager's start: the party roster and the shared game state come
// back from the store, the summoned members are re-created and the save
// timers begin.
#include <algorithm>
#include <cstdint>
#include <string>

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
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "text/strscript.h"

namespace {
// A scene reference that was never set gives a null component instead of a crash, so the
// neighbours looked up in Start may be null.
template <typename T>
T* ComponentOf(const plat::GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// The smaller of the template list and the fixed table size, so a loop up to this count stays
// inside both.
int spawnenemy::SlotCount() const { return std::min(static_cast<int>(mob.size()), kPartySlots); }

// The text of the slot's prototype, which Keys appends to each key name. A bad index, an empty
// entry or a template without prototype gives an empty text, and such slots would share the same
// bare keys. Renaming a prototype can therefore cut a member off from its stored values.
std::string spawnenemy::MemberText(int i) const {
  const plat::Template* t = i >= 0 && static_cast<size_t>(i) < mob.size() ? mob[static_cast<size_t>(i)] : nullptr;
  const plat::GameObject* proto = t ? t->Prototype() : nullptr;
  return proto ? proto->str() : std::string();
}

// The keys are built for all slots at once and kept until the slot count changes. The index must
// be below SlotCount(), and the returned reference lasts only until the next rebuild.
const spawnenemy::SlotKeys& spawnenemy::Keys(int i) {
  if (keys_.size() != static_cast<size_t>(SlotCount())) {
    keys_.clear();
    for (int k = 0; k < SlotCount(); ++k) {
      const std::string t = MemberText(k);
      const auto key = [&t](const char* name) { return StoreKey(name + t); };
      // The entries are matched to the fields of SlotKeys by position, so both orders must change
      // together.
      keys_.push_back({key("activemob"), key("needcoins"), key("spawncoins"), key("startneedcoins"), key("lvlmob"),
                       key("powermob"), key("mobfactor"), key("pluspower"), key("curpower"), key("multilvl"),
                       key("thiscurlvl"), key("dropfactor")});
    }
  }
  return keys_[static_cast<size_t>(i)];
}

// Each value passes its present table entry as the fallback, so a slot that was never stored keeps
// its starting values; thislvl falls back to 0 instead. The level has to be read before the
// milestone, because the milestone repair below compares against it.
void spawnenemy::LoadSlot(int i) {
  const SlotKeys& k = Keys(i);
  activemob[i] = GameGPS::GetBool(k.activemob);
  needcoins[i] = GameGPS::GetDouble(k.needcoins, needcoins[i]);
  spawncoins[i] = GameGPS::GetDouble(k.spawncoins, spawncoins[i]);
  startneedcoins[i] = GameGPS::GetDouble(k.startneedcoins, startneedcoins[i]);
  MobController::lvlmob[i] = GameGPS::GetInt(k.lvlmob, MobController::lvlmob[i]);
  MobController::powermob[i] = GameGPS::GetDouble(k.powermob, MobController::powermob[i]);
  MobController::mobfactor[i] = GameGPS::GetDouble(k.mobfactor, MobController::mobfactor[i]);
  MobController::pluspower[i] = GameGPS::GetDouble(k.pluspower, MobController::pluspower[i]);
  MobController::curpower[i] = GameGPS::GetDouble(k.curpower, MobController::curpower[i]);
  multilvl[i] = GameGPS::GetInt(k.multilvl, multilvl[i]);
  // With a stored milestone of 0 and level 37 the search runs 10, 20, 40 and stops at 40, the
  // first one above the level.
  if (multilvl[i] < kFirstMilestone) {
    // Milestones start at 10 and only double; a lower one would double
    // below zero. The next milestone above the level is what the game holds.
    int32_t next = kFirstMilestone;
    while (next <= MobController::lvlmob[i] && next <= INT32_MAX / 2) next *= 2;
    // Doubling ends once another step would overflow, at 1342177280 at the latest. A level of
    // 1500000000 is still above that, so its milestone becomes the largest integer.
    if (next <= MobController::lvlmob[i]) next = INT32_MAX;
    plat::Log::Warning("spawnenemy: stored level milestone " + std::to_string(multilvl[i]) + " of member " +
                       std::to_string(i) + " is below " + std::to_string(kFirstMilestone) + ": it becomes " +
                       std::to_string(next));
    // The table changes only after the warning, which still prints the bad value. Writing the
    // result back to the store spares the next load the same repair.
    multilvl[i] = next;
    GameGPS::SetInt(k.multilvl, next);
  }
  MultiDPS::thislvl[i] = GameGPS::GetInt(k.thiscurlvl, 0);
  dropfactor[i] = GameGPS::GetDouble(k.dropfactor, dropfactor[i]);
}

// Restores the values that belong to no single slot, each under one fixed key. Many of them live
// as statics in other classes, so this overwrites whatever those classes hold at that moment.
void spawnenemy::LoadShared() {
  nummobs = GameGPS::GetFloat("nummobs", 0);
  nummobslevel = GameGPS::GetInt("nummobslevel", nummobslevel);
  alldps = GameGPS::GetFloat("alldps");
  necrdps = GameGPS::GetFloat("necrdps");
  heroesdps = GameGPS::GetFloat("heroesdps");
  multdps = GameGPS::GetFloat("multdps", multdps);
  BossController::instdeath = GameGPS::GetInt("instdeath", BossController::instdeath);
  achivelvl = GameGPS::GetInt("achivelvl", achivelvl);
  dropspawnfactor = GameGPS::GetFloat("dropspawnfactor", dropspawnfactor);
  PassiveBonus::curlvl = GameGPS::GetInt("curlvl", PassiveBonus::curlvl);
  RunesScript::needstage = GameGPS::GetInt("talneedstage", RunesScript::needstage);
  RunesScript::achivpoint = GameGPS::GetInt("achivpoint", RunesScript::achivpoint);
  RunesScript::point = GameGPS::GetInt("talpoint", RunesScript::point);
  Artifacts::relics = GameGPS::GetInt("relics", Artifacts::relics);
  MobController::useskillcount = GameGPS::GetInt("useskillcount", MobController::useskillcount);
  prestigecount = GameGPS::GetInt("prestigecount", prestigecount);
  PassiveBonus::nextlvl = GameGPS::GetInt("nextlvl", PassiveBonus::nextlvl);
  spawnboss::TimerBoss = GameGPS::GetFloat("TimerBoss", spawnboss::TimerBoss);
  spawnboss::addgoldpunch = GameGPS::GetFloat("addgoldpunch", spawnboss::addgoldpunch);
  MobController::lightdps = GameGPS::GetFloat("lightdps", MobController::lightdps);
  MobController::cddrop = GameGPS::GetFloat("cddrop", MobController::cddrop);
  spawnboss::addgoldpunch = GameGPS::GetFloat("addgoldpunch", spawnboss::addgoldpunch);
  spawnboss::onchance = GameGPS::GetInt("onchance", spawnboss::onchance);
  spawnboss::equipCount = GameGPS::GetInt("equipCount", spawnboss::equipCount);
  Skeleton::addpowerskelet = GameGPS::GetFloat("addpowerskelet", Skeleton::addpowerskelet);
  MobController::dpsmobsadd = GameGPS::GetFloat("dpsmobsadd", MobController::dpsmobsadd);
  Skills::costfactor = GameGPS::GetFloat("costfactor", Skills::costfactor);
  Skills::curchance = GameGPS::GetInt("curchance", Skills::curchance);
  Quests::oversum = GameGPS::GetDouble("oversum", Quests::oversum);
  Quests::upgfct = GameGPS::GetFloat("upgfct", Quests::upgfct);
  Quests::incfct = GameGPS::GetFloat("incfct", Quests::incfct);
  HealthEnergyBar::_currentEnergy = GameGPS::GetFloat("curenergy", 100);
  HealthEnergyBar::maxEnergy = GameGPS::GetFloat("maxenergy", 100);
  spawnboss::gems = GameGPS::GetInt("gems", spawnboss::gems);

  // The leader is always summoned; the calendar's gold follows the loaded
  // boss reward, which is why the boss cycle must have started first.
  activemob[0] = true;
  // A boss reward of 10 gives 600, 900 and 1200 here. The amounts are computed once, so they do
  // not follow a later change of the reward by themselves.
  spawnboss::howmuchgold = spawnboss::addcoins * 60;
  spawnboss::howmuchgold2 = spawnboss::addcoins * 90;
  spawnboss::howmuchgold3 = spawnboss::addcoins * 120;

  Inventory::countitem = GameGPS::GetInt("countitem", Inventory::countitem);
  artachiev = GameGPS::GetInt("artachiev", artachiev);
  talachiev = GameGPS::GetInt("talachiev", talachiev);
}

// The slot loop comes first because the re-creation routine and the closed markers depend on the
// loaded activemob flags.
void spawnenemy::Start() {
  for (plat::GameObject* strip : Panelx)
    if (strip) strip->SetActive(false);
  audioSource = gameObject()->GetComponent<plat::AudioSource>();
  StrScript::StringTransformation(textinfo, MobController::lvlmob[0]);
  if (AnimLetsGo) AnimLetsGo->SetActive(false);

  // The button lists may be shorter than the slot count or hold null, as the leader's bulk buttons
  // do, so each access is checked. All purchase buttons begin disabled, whatever the stored coins
  // would allow.
  for (int i = 0; i < SlotCount(); ++i) {
    LoadSlot(i);
    for (const auto* buttons : {&buttonmob, &ButtonX, &ButtonX100})
      if (static_cast<size_t>(i) < buttons->size() && (*buttons)[static_cast<size_t>(i)])
        (*buttons)[static_cast<size_t>(i)]->interactable = false;
    // A member that was already summoned loses the marker that covers its picture.
    if (activemob[i]) {
      if (static_cast<size_t>(i) < partyOpen.size() && partyOpen[static_cast<size_t>(i)])
        partyOpen[static_cast<size_t>(i)]->SetActive(false);
      plat::Log::Info(std::string("partyOpen=") + (!activemob[i] ? "True" : "False"));
    }
  }

  _actionTarget = ComponentOf<Inventory>(TargetObj);
  _Shop = ComponentOf<InventoryShop>(TargetObj);
  _mobcont = ComponentOf<MobController>(PersObj);
  _passbonus = ComponentOf<PassiveBonus>(PassObj);
  _PrestigePanel = ComponentOf<PrestigePanel>(PrestPanel);
  _Quests = ComponentOf<Quests>(QuestObj);

  // The routine skips slots whose activemob flag is false, so started before the loop above it
  // would miss stored members.
  StartRoutine(SpawnSaveMob());
  // The delays of 2 and 60 seconds put both first saves after LoadShared at the end of this
  // method, so they find the shared state already loaded.
  InvokeRepeating([this] { SaveMobsStart(); }, 2.0f, 2.3f);
  InvokeRepeating([this] { SaveManual(); }, 60.0f, 60.0f);

  for (plat::Text* t : {alldpstext, heroestext, necrtext})
    if (t) t->SetText("0");

  LoadShared();
}

// Re-creates the summoned members that are not in the scene yet. Slot 0 is left out because the
// leader is part of the battle area.
plat::Routine spawnenemy::SpawnSaveMob() {
  plat::Engine& engine = plat::Engine::Get();
  mobfind.assign(static_cast<size_t>(SlotCount()), nullptr);
  for (int i = 1; i < SlotCount(); ++i) {
    // The tag lookup prevents a second copy of a member that already stands in the scene. A member
    // created below leaves its mobfind entry null in this routine.
    mobfind[static_cast<size_t>(i)] = engine.FindWithTag("Mob" + std::to_string(i));
    if (!activemob[i] || mobfind[static_cast<size_t>(i)]) continue;
    const plat::Template* t = mob[static_cast<size_t>(i)];
    plat::GameObject* place = static_cast<size_t>(i) < spawn.size() ? spawn[static_cast<size_t>(i)] : nullptr;
    // A summoned slot without a template or a place is passed over; its flag stays set.
    if (!t || !place) continue;
    engine.Instantiate(*t, place->position());
    // The short wait after each creation spreads the members out instead of building the whole
    // party in one go.
    co_await plat::WaitForSeconds(0.01f);
  }
}
