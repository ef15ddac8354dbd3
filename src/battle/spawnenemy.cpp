/*
 * Turns clicks in the party list into gold spent, levels and attack power, and redraws the list
 * every frame. SpawnMob serves a slot's main button and BulkUpgrade its strip for ten or a hundred
 * levels; each checks the gold, raises the level and then rebuilds prices from it. Update times
 * the strip of the slot bought last and ends in Mobs, which sets prices and button states. Gold
 * sits in spawnboss, levels and power in MobController, while bulk prices and strip timers belong
 * to the instance and start at zero.
 */
#include "battle/spawnenemy.h"

#include <algorithm>
#include <cmath>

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
#include "battle/party_texts.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

bool IsMember(int m) { return m >= 1 && m < kPartySlots; }

// Gives null for an index outside the list, since scene lists may be shorter than kPartySlots;
// Show and SetInteractable skip that null.
template <typename T>
T* At(const std::vector<T*>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}

void Show(plat::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SetInteractable(plat::Button* b, bool on) {
  if (b) b->interactable = on;
}

// The configured game-services id numbered `number` (1-based), "" when the
// configuration has none.
std::string GameServicesId(int number) {
  const auto* ids = plat::Config::Find("gameServices.ids");
  // A number of 0 wraps to the largest size_t here and so fails the range test below.
  size_t i = static_cast<size_t>(number - 1);
  if (!ids || !ids->is_array() || i >= ids->size() || !(*ids)[i].is_string()) return {};
  return (*ids)[i].get<std::string>();
}

void Achieve(int number, int steps) { GameGPS::IncrementAchievement(GameServicesId(number), steps); }

// The price of the next `n` levels from `level`, level by level.
double BulkPrice(double start, int level, int n) {
  // For a start price of 36 at level 1, ten levels cost 36 * (1.1^1 + ... + 1.1^10), about 631.
  double sum = 0.0;
  // In double: at the largest level, level + k would overflow an int.
  for (int k = 0; k < n; ++k) sum += start * std::pow(1.1, static_cast<double>(level) + k);
  return sum;
}

// Reads the current level, so callers raise lvlmob first: a base of 36 at level 10 gives about
// 93.4.
double LevelPrice(int m) { return spawnenemy::startneedcoins[m] * std::pow(1.1, MobController::lvlmob[m]); }

// "#": the nearest whole number, empty for zero.
std::string WholeNumber(float v) { return plat::Culture::Format(v, "#"); }

std::string_view Pick(const lang::Texts& t, int language) { return t[static_cast<size_t>(language)]; }

// A number as StrScript::StringTransformation writes it into a caption: empty for zero.
void Number(std::string& s, double v) { StrScript::AppendNumber(s, v, false); }

constexpr std::string_view kNoText = "";

}  // namespace

// ------------------------------------------------------------ cost hooks

void spawnenemy::DropUpgradeCost(double m) {
  dropfactor[0] -= m;
  vsp1 += m;
  dropupgrcost -= m;
  // The pair sums to 1, so the two terms together scale the price by 1 - m whatever earlier calls
  // did: with m = 0.1 twice, 100 becomes 90 and then 81. startneedcoins needs the same cut,
  // because UpgradeNecr rebuilds needcoins from it and would otherwise undo the discount.
  needcoins[0] = needcoins[0] * dropupgrcost + needcoins[0] * (vsp1 - m);
  startneedcoins[0] = startneedcoins[0] * dropupgrcost + startneedcoins[0] * (vsp1 - m);
}

void spawnenemy::DropUpgradeCostMob(double m, int type) {
  if (m == 0) return;
  dropupgrcostmob -= m;
  vsp1mob += m;
  for (int i = 1; i < kPartySlots; ++i) {
    // Type 0 takes every member, 1 the odd slots and 2 the even ones.
    bool selected = type == 0 || (type == 1 && i % 2 == 1) || (type == 2 && i % 2 == 0);
    if (!selected) continue;
    dropfactor[i] -= m;
    needcoins[i] = needcoins[i] * dropupgrcostmob + needcoins[i] * (vsp1mob - m);
    startneedcoins[i] = startneedcoins[i] * dropupgrcostmob + startneedcoins[i] * (vsp1mob - m);
  }
}

// The factor is replaced on each call, not accumulated, so cuts multiply: 0.1 and then 0.2 leave
// 0.9 * 0.8 = 0.72 of the price. dropspawnfactor instead subtracts them and ends at 0.7.
void spawnenemy::DropSpawnCost(float m) {
  dropupgrcostspawn = 1.0f - m;
  dropspawnfactor -= m;
  for (int i = 1; i < kPartySlots; ++i) spawncoins[i] *= static_cast<double>(dropupgrcostspawn);
}

// ------------------------------------------------------------ purchases

void spawnenemy::LevelStep(int m) {
  // Expects lvlmob to be raised already. With multilvl at 10, reaching level 9 adds one pluspower,
  // while reaching 10 multiplies both the power and later steps by multdps and moves the milestone
  // to 20.
  if (MobController::lvlmob[m] < multilvl[m]) {
    MobController::powermob[m] += MobController::pluspower[m];
  } else {
    MultiDPS::thislvl[m] = 0;
    // Testing against half the limit avoids overflow in the doubling; beyond it the milestone
    // stays at INT32_MAX.
    multilvl[m] = multilvl[m] > INT32_MAX / 2 ? INT32_MAX : multilvl[m] * 2;
    MobController::pluspower[m] *= static_cast<double>(multdps);
    MobController::powermob[m] *= static_cast<double>(multdps);
  }
  MobController::curpower[m] = MobController::powermob[m];
}

void spawnenemy::RecomputeBulkPrices(int m) {
  int level = MobController::lvlmob[m];
  x10add[m] = BulkPrice(startneedcoins[m], level, 10);
  x100add[m] = BulkPrice(startneedcoins[m], level, 100);
}

void spawnenemy::HideOtherStrips(int m) {
  // Update times only the strip of curmob, so the strip of a slot left behind would stay open
  // without this.
  for (int j = 0; j < static_cast<int>(Panelx.size()); ++j)
    if (j != m) Show(Panelx[static_cast<size_t>(j)], false);
}

void spawnenemy::PlaceEffect(int m) {
  plat::GameObject* place = At(spawn, m);
  if (spellup && place) plat::Engine::Get().Instantiate(*spellup, place->position());
}

void spawnenemy::SpawnMob(int m) {
  if (!IsMember(m)) return;
  bool summon = !activemob[m];
  // isbook waives the price of a level but not of a summon.
  bool free = !summon && InventoryShop::isbook;
  // The button is only enabled when the price is covered, but two clicks can
  // land in one frame: never spend what is not there.
  if (!free && spawnboss::coins < (summon ? spawncoins[m] : needcoins[m])) return;

  curmob = m;
  if (CustomToggle::TogleSound && audioSource) audioSource->PlayOneShot(spawnaudio, 0.7f);
  if (summon) {
    Show(At(partyOpen, m), false);
    if (RunesScript::lvl[8] > 0) MobController::AddPowerNecr(static_cast<double>(0.1f), false);
    spawnboss::coins -= spawncoins[m];
    if (m < static_cast<int>(mob.size()) && mob[static_cast<size_t>(m)] && At(spawn, m))
      plat::Engine::Get().Instantiate(*mob[static_cast<size_t>(m)], spawn[static_cast<size_t>(m)]->position());
    nummobs += 1;
    nummobslevel = plat::AddSat(nummobslevel, 1);
    for (int id : {7, 8, 9, 17}) Achieve(id, 1);
    // Clamped so that node - 1 stays inside the two three-entry tables below; 0 means a plain
    // summon with one level.
    int node = std::clamp(RunesScript::lvl[17], 0, 3);
    if (node == 0) {
      MobController::lvlmob[m] = MobController::AddLevels(MobController::lvlmob[m], 1);
      MultiDPS::thislvl[m] = plat::AddSat(MultiDPS::thislvl[m], 1);
      PassiveBonus::curlvl = plat::AddSat(PassiveBonus::curlvl, 1);
      achivelvl = plat::AddSat(achivelvl, 1);
      Achieve(18, 1);
    } else {
      static constexpr int kLevels[] = {3, 5, 7};
      static constexpr int kPowerSteps[] = {2, 4, 6};
      int k = kLevels[node - 1];
      MobController::lvlmob[m] = MobController::AddLevels(MobController::lvlmob[m], k);
      // The power steps are one fewer than the levels granted, so 3 levels add 2 steps. LevelStep
      // is not run here, and from level 0 even 7 levels stay below the first milestone of 10.
      MobController::powermob[m] += MobController::pluspower[m] * kPowerSteps[node - 1];
      needcoins[m] = LevelPrice(m);
      MultiDPS::thislvl[m] = plat::AddSat(MultiDPS::thislvl[m], k);
      PassiveBonus::curlvl = plat::AddSat(PassiveBonus::curlvl, k);
      achivelvl = plat::AddSat(achivelvl, k);
      Achieve(18, k);
    }
    MobController::curpower[m] = MobController::powermob[m];
    RecomputeBulkPrices(m);
    HideOtherStrips(m);
  } else {
    Show(At(partyOpen, m), false);
    MultiDPS::thislvl[m] = plat::AddSat(MultiDPS::thislvl[m], 1);
    PassiveBonus::curlvl = plat::AddSat(PassiveBonus::curlvl, 1);
    achivelvl = plat::AddSat(achivelvl, 1);
    Achieve(18, 1);
    // Paid at the old price, which the LevelPrice call further down replaces; charging after it
    // would take the cost of the following level.
    if (!InventoryShop::isbook) spawnboss::coins -= needcoins[m];
    MobController::lvlmob[m] = MobController::AddLevels(MobController::lvlmob[m], 1);
    RecomputeBulkPrices(m);
    HideOtherStrips(m);
    needcoins[m] = LevelPrice(m);
    LevelStep(m);
    // Two of these open the slot's bulk strip in Update, so a single level does not bring it up.
    pushupgrade[m] += 1;
  }
  PlaceEffect(m);
  activemob[m] = true;
  if (_passbonus) _passbonus->AddValue();
}

void spawnenemy::UpgradeNecr(bool q) {
  // With q false the level is free: the gold is neither checked nor taken.
  if (q && spawnboss::coins < needcoins[0]) return;
  MobController::lvlmob[0] = MobController::AddLevels(MobController::lvlmob[0], 1);
  if (q) spawnboss::coins -= needcoins[0];
  // The leader's price grows by 17.5 percent a level against 10 percent for members: a base of 100
  // gives 117.5 at level 1.
  needcoins[0] = startneedcoins[0] * std::pow(1.175, MobController::lvlmob[0]);
  MobController::AddPowerNecr(0, false);
  necrdps += MobController::powermob[0] / MobController::coolDown[0];
}

void spawnenemy::X10Upgrade(int m) { BulkUpgrade(m, 10); }
void spawnenemy::X100Upgrade(int m) { BulkUpgrade(m, 100); }

void spawnenemy::BulkUpgrade(int m, int n) {
  // The strip belongs to a summoned member: levels bought for a member not
  // summoned would leave it levelled but absent.
  if (!IsMember(m) || !activemob[m]) return;
  // A reference, so that the recompute below also updates the amount that is then checked and
  // charged.
  double& price = n == 10 ? x10add[m] : x100add[m];
  // Not priced yet since the scene started: price it now rather than for free.
  if (price <= 0) RecomputeBulkPrices(m);
  if (spawnboss::coins < price) return;

  Achieve(18, n);
  // Charged before the prices are rebuilt, because RecomputeBulkPrices writes the next bulk price
  // into the entry that price refers to.
  spawnboss::coins -= price;
  // Goes level by level so that a milestone inside the batch takes effect where it falls. Ten
  // levels from level 5, with milestone 10, power P, step p and multdps 2, give four steps, a
  // doubling and five doubled steps: 2 * (P + 4p) + 5 * 2p = 2P + 18p.
  for (int k = 0; k < n; ++k) {
    MultiDPS::thislvl[m] = plat::AddSat(MultiDPS::thislvl[m], 1);
    PassiveBonus::curlvl = plat::AddSat(PassiveBonus::curlvl, 1);
    achivelvl = plat::AddSat(achivelvl, 1);
    MobController::lvlmob[m] = MobController::AddLevels(MobController::lvlmob[m], 1);
    LevelStep(m);
  }
  RecomputeBulkPrices(m);
  needcoins[m] = LevelPrice(m);
  PlaceEffect(m);
  if (_passbonus) _passbonus->AddValue();
  HideOtherStrips(m);
  timerPush[m] = 2.0f;
}

// ------------------------------------------------------------ party list

void spawnenemy::Update() {
  using uikit::Bits;
  int c = std::clamp(curmob, 0, kPartySlots - 1);
  // Two single levels start a three-second countdown. The count is cleared while it runs, so one
  // more single level does not extend it. Another slot's remaining time stands still until curmob
  // returns to it.
  if (pushupgrade[c] >= 2) timerPush[c] = 3.0f;
  if (timerPush[c] > 0) {
    Show(At(Panelx, c), true);
    timerPush[c] -= plat::Time::deltaTime;
    pushupgrade[c] = 0;
  }
  if (timerPush[c] <= 0) Show(At(Panelx, c), false);

  vsp5 = nummobs / 10;

  if (CustomToggle::TogleFPS) {
    if (plat::Time::deltaTime > 0) fps = 1.0f / plat::Time::deltaTime;
    // The braces list every value the lambda reads, as the memo keeps what a caption was made
    // from; a value added to the text belongs in the list too.
    captions_.fps.Show(fpstext, {Bits(fps)}, [this](std::string& s) {
      s += "FPS: ";
      s += WholeNumber(fps);
    });
  } else {
    captions_.fpsOff.Show(fpstext, kNoText);
  }

  alldps = MobController::dpsnew + necrdps;
  necrdps = MobController::powermob[0] / MobController::coolDown[0];

  const int language = uikit::Language();
  const uint64_t langKey = Bits(language);
  if (language >= 0) {
    const auto li = static_cast<size_t>(language);
    const int32_t level = MobController::lvlmob[0];
    captions_.rows[0].Show(At(spawntext, 0), {Bits(necrdps), Bits(level), 1, langKey}, [&](std::string& s) {
      s += partytext::kLeaderDps[li];
      Number(s, necrdps);
      s += partytext::kLevel[li];
      plat::Culture::AppendInt(s, level);
    });
    captions_.leaderDamage.Show(necrtext2, {Bits(necrdps), langKey}, [&](std::string& s) {
      s += partytext::kLeaderDamage[li];
      Number(s, necrdps);
    });
    captions_.partyDamage.Show(alldpstext2, {Bits(alldps), langKey}, [&](std::string& s) {
      s += partytext::kPartyDamage[li];
      Number(s, alldps);
      s += partytext::kPerSecond[li];
    });
  }
  captions_.heroes.Show(heroestext, {Bits(MobController::dpsnew)},
                        [](std::string& s) { Number(s, MobController::dpsnew); });
  captions_.leader.Show(necrtext, {Bits(necrdps)}, [](std::string& s) { Number(s, necrdps); });
  captions_.all.Show(alldpstext, {Bits(alldps)}, [](std::string& s) { Number(s, alldps); });

  for (int i = 1; i < static_cast<int>(spawntext.size()) && i < kPartySlots; ++i) {
    // Every member is timed by coolDown[1], whatever its slot; the leader uses coolDown[0].
    dpsmob[i] = MobController::powermob[i] / MobController::coolDown[1];
    if (language < 0) continue;
    std::string_view b1 = partytext::kMemberDps[static_cast<size_t>(language)];
    std::string_view b2 = partytext::kLevel[static_cast<size_t>(language)];
    const bool summoned = activemob[i];
    const int32_t level = MobController::lvlmob[i];
    const double dps = dpsmob[i];
    captions_.rows[static_cast<size_t>(i)].Show(
        spawntext[static_cast<size_t>(i)], {Bits(dps), Bits(level), Bits(summoned), langKey},
        [&](std::string& s) {
          s += b1;
          if (summoned) {
            Number(s, dps);
            s += b2;
            plat::Culture::AppendInt(s, level);
          } else {
            // Written out by hand because Number leaves a zero empty.
            s += '0';
            s += b2;
            s += std::to_string(level);
          }
        });
  }
  Mobs();
}

void spawnenemy::Mobs() {
  using uikit::Bits;
  const int language = uikit::Language();
  const uint64_t langKey = Bits(language);
  if (language >= 0) {
    captions_.totalDps.Show(textdpsall, Pick(partytext::kTotalDps, language));
    captions_.leaderDps.Show(textdpsnecr, Pick(partytext::kLeaderDpsLabel, language));
    captions_.partyDps.Show(textdpsheroes, Pick(partytext::kPartyDpsLabel, language));
    captions_.title.Show(title, Pick(partytext::kTitle, language));
    for (int i = 0; i < static_cast<int>(nametext.size()) && i < kPartySlots; ++i)
      captions_.names[static_cast<size_t>(i)].Show(nametext[static_cast<size_t>(i)],
                                                   Pick(partytext::kNames[static_cast<size_t>(i)], language));
  }
  const double gold = spawnboss::coins;
  for (int i = 0; i < kPartySlots; ++i) {
    const auto slot = static_cast<size_t>(i);
    if (language >= 0) {
      if (plat::Text* t = At(UpgradeCost, i)) {
        double gain;
        std::string_view suffix;
        if (i == 0) {
          gain = MobController::pluspower[0] / MobController::coolDown[0];
          suffix = partytext::kLeaderGainSuffix[static_cast<size_t>(language)];
        } else {
          // The same test LevelStep will make after the purchase: when the next level is the
          // milestone, the caption previews the multiplied power instead of a plain step. With
          // power 80 and multdps 2 the gain shown is 80 * 0.5 * 1 = 40.
          if (MobController::AddLevels(MobController::lvlmob[i], 1) == multilvl[i])
            gain = MobController::powermob[i] * 0.5 * static_cast<double>(multdps - 1.0f);
          else
            gain = MobController::plusdps[i];
          suffix = partytext::kMemberGainSuffix[static_cast<size_t>(language)];
        }
        captions_.gains[slot].Show(t, {Bits(gain), langKey}, [&](std::string& s) {
          s += '+';
          Number(s, gain);
          s += suffix;
        });
      }
    }
    const bool summoned = activemob[i];
    const double price = summoned ? needcoins[i] : spawncoins[i];
    captions_.prices[slot].Show(At(cointext, i), {Bits(price)}, [&](std::string& s) { Number(s, price); });
    if (language >= 0) {
      std::string_view caption = (summoned ? partytext::kLevelButton : partytext::kSummonButton)[static_cast<size_t>(language)];
      if (!caption.empty()) captions_.buttons[slot].Show(At(textmob, i), caption);
    }
    SetInteractable(At(buttonmob, i), gold >= price);
    // A bulk price not yet computed is 0 and enables the button of a summoned member; BulkUpgrade
    // then works out the real price before it charges.
    SetInteractable(At(ButtonX, i), summoned && x10add[i] <= gold);
    SetInteractable(At(ButtonX100, i), summoned && x100add[i] <= gold);
  }
}
