/*
 * Advances the income jobs' bars each frame, pays finished jobs into spawnboss::coins, and handles
 * their purchases, captions and stored state. Levels, prices and incomes are static, so the factor
 * hooks and the rebirth reset reach them without a component, while presses, strip timers and bulk
 * prices belong to the instance. Start loads the store into the statics; then Update works the
 * bulk strip and ticks the jobs, and LateUpdate refreshes prices and buttons while the panel is
 * visible. Purchases and hooks change the statics first, then write the keys and recompute
 * oversum.
 */
#include "progression/quests.h"

#include <cmath>
#include <string>

#include "battle/health_energy_bar.h"
#include "battle/spawnboss.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/quests_texts.h"
#include "progression/panel_util.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

using namespace progress;

constexpr int kJobs = Quests::kJobs;


struct JobKeys {
  StoreKey quest, upgquest, incomequest, intlvlquest, floattimerquest;
};

// The keys are built once, on the first call, so ticks and purchases don't assemble strings again.
// Job 3 gets "quest3", "upgquest3" and so on; the index is part of the stored name, so reordering
// the jobs would hand one job another's saved state.
const std::array<JobKeys, kJobs>& Keys() {
  static const auto keys = [] {
    std::array<JobKeys, kJobs> k;
    for (int i = 0; i < kJobs; ++i) {
      const std::string n = std::to_string(i);
      k[At(i)] = {StoreKey("quest" + n), StoreKey("upgquest" + n), StoreKey("incomequest" + n),
                  StoreKey("intlvlquest" + n), StoreKey("floattimerquest" + n)};
    }
    return k;
  }();
  return keys;
}

// How one level's step is formed: a float factor times a float constant
// (single) or the widened factor times a double constant (double).
struct StepPrecision {
  bool priceSingle, incomeSingle;
};
// Indexed by job, in the order of the start tables. Job 7, for example, forms its price step in
// double and its income step in float.
constexpr std::array<StepPrecision, kJobs> kPrecision = {{{true, true},
                                                          {true, true},
                                                          {true, true},
                                                          {true, true},
                                                          {false, false},
                                                          {false, true},
                                                          {false, true},
                                                          {false, true},
                                                          {false, false},
                                                          {false, false},
                                                          {false, false}}};
// The last job's steps grow with its level.
constexpr double kLastPriceExponent = 6;
constexpr double kLastIncomeExponent = 5.85;

// The float path rounds the product to 24 significant bits before widening it. With factor 1, job
// 7's start income of 6.16e10 gives a step of 61599997952, where the double path would give
// 61600000000, so the choice changes the amounts.
double Step(float factor, double constant, bool single) {
  if (single) return static_cast<double>(factor * static_cast<float>(constant));
  return static_cast<double>(factor) * constant;
}

// `level` is the level just reached, because QuestButton raises it before asking for the step.
// With upgfct at 1, the last job's step to level 2 is 1e17 * 2^6 = 6.4e18; for the other jobs the
// level has no effect.
double PriceStep(int q, int level) {
  double s = Step(Quests::upgfct, Quests::startupgquest[At(q)], kPrecision[At(q)].priceSingle);
  if (q == Quests::kNoBulkJob) s *= std::pow(static_cast<double>(level), kLastPriceExponent);
  return s;
}

double IncomeStep(int q, int level) {
  double s = Step(Quests::incfct, Quests::startincomequest[At(q)], kPrecision[At(q)].incomeSingle);
  if (q == Quests::kNoBulkJob) s *= std::pow(static_cast<double>(level), kLastIncomeExponent);
  return s;
}




// "00:0" before a value below 10, "00:" otherwise.
void AppendTimer(std::string& s, float v) {
  s += v < 10 ? "00:0" : "00:";
  s += plat::Culture::FloatText(v);
}

// Shows the timer caption of `v` on `t` through `memo`.
void ShowTimer(uikit::CaptionMemo<3>& memo, plat::Text* t, float v) {
  // A caption's key has to hold each value its text depends on; here that is v alone, so the other
  // two slots stay 0.
  memo.Show(t, {Bits(v), 0, 0}, [v](std::string& s) { AppendTimer(s, v); });
}

// Shows the big number `v` ("" for zero) on `t` through `memo`.
void ShowNumber(uikit::CaptionMemo<3>& memo, plat::Text* t, double v) {
  memo.Show(t, {Bits(v), 0, 0}, [v](std::string& s) { StrScript::AppendNumber(s, v, false); });
}

}  // namespace

// ------------------------------------------------------------- lifecycle

Quests::~Quests() {
  // Clears the pointer only if it still names this object, so destroying an older component leaves
  // a newer one registered.
  if (instance_ == this) instance_ = nullptr;
}

void Quests::Awake() { instance_ = this; }

void Quests::Start() {
  for (plat::GameObject* strip : PanelX) Show(strip, false);
  if (_ScrollRect) _ScrollRect->scroll = 0;
  for (int i = 0; i < kJobs; ++i) {
    const JobKeys& k = Keys()[At(i)];
    const size_t j = At(i);
    // A missing key leaves the bought flag as it is, while price and income fall back to the job's
    // start values and level and timer to 0.
    quest[j] = GameGPS::GetBool(k.quest, quest[j]);
    upgquest[j] = GameGPS::GetDouble(k.upgquest, startupgquest[j]);
    incomequest[j] = GameGPS::GetDouble(k.incomequest, startincomequest[j]);
    intlvlquest[j] = GameGPS::GetInt(k.intlvlquest, 0);
    floattimerquest[j] = GameGPS::GetFloat(k.floattimerquest, 0);
  }
  oversum = GameGPS::GetDouble("oversum", 0);
  questcount = GameGPS::GetInt("questcount", questcount);
  questoncount = GameGPS::GetInt("questoncount", questoncount);
  upgfct = GameGPS::GetFloat("upgfct", upgfct);
  incomequestfactor = GameGPS::GetFloat("incomequestfactor", incomequestfactor);
  upgquestfactor = GameGPS::GetFloat("upgquestfactor", upgquestfactor);

  // If Pick yields null, the price caption below uses the English word.
  const std::string_view* currency = lang::Pick(queststext::kCurrency);
  for (int i = 0; i < kJobs; ++i) {
    const size_t j = At(i);
    SetText(incomeQuest[j], plat::Culture::FormatDouble(incomequest[j]));
    SetText(timerQuest[j], plat::Culture::FormatFloat(floattimerquest[j]));
    std::string price = StrScript::StringTransformation(upgquest[j]);
    price += '\n';
    price += currency ? *currency : queststext::kCurrency[lang::kEn];
    SetText(buttonQuest[j], std::move(price));
  }
}

void Quests::Update() {
  StripStep();
  Captions();
  Tick();
}

void Quests::LateUpdate() {
  // Skipping the hidden panel costs only captions and button states; the jobs themselves tick in
  // Update.
  if (!Panel || !Panel->activeInHierarchy()) return;
  const double coins = spawnboss::coins;
  for (int i = 0; i < kJobs; ++i) Enable(UpgButtons[At(i)], coins >= upgquest[At(i)]);
  const int li = lang::Current();
  for (int i = 0; i < kJobs; ++i) {
    const size_t j = At(i);
    ShowNumber(priceText_[j], buttonQuest[j], upgquest[j]);
    ShowNumber(incomeText_[j], incomeQuest[j], incomequest[j]);
  }
  const double sum = oversum;
  // The language is part of the key because the prefix and suffix change with it even when the sum
  // does not.
  totalText_.Show(overincometext, {Bits(sum), 0, Bits(li)}, [sum, li](std::string& s) {
    s += queststext::kTotalPrefix[At(li)];
    StrScript::AppendNumber(s, sum, false);
    s += queststext::kTotalSuffix[At(li)];
  });
}

// --------------------------------------------------------------- per frame

void Quests::StripStep() {
  if (curquest >= 0 && curquest < kJobs) {
    const size_t cq = At(curquest);
    Enable(X10Butt[cq], spawnboss::coins >= x10upgrade[cq]);
    Enable(X100Butt[cq], spawnboss::coins >= x100upgrade[cq]);
  }
  if (curbutton < 0 || curbutton >= kJobs) return;
  const size_t c = At(curbutton);
  // Two presses arm the strip for 3 seconds. A first press waits in the counter with no time
  // limit, since the counter is cleared only while the timer runs. A press made while the strip is
  // open is therefore wiped and does not extend it.
  if (pushupgrade[c] >= 2) timerPush[c] = 3;
  // The last job has no bulk purchase, so its strip is not opened however often it is pressed.
  if (curbutton != kNoBulkJob && timerPush[c] > 0) {
    Show(PanelX[c], true);
    timerPush[c] -= plat::Time::deltaTime;
    pushupgrade[c] = 0;
  }
  if (timerPush[c] <= 0) Show(PanelX[c], false);
}

void Quests::Captions() {
  const int li = lang::Current();
  // Runs each frame, so a language change reaches the names and the title without a reload.
  for (int i = 0; i < kJobs; ++i) nameText_[At(i)].Show(questText[At(i)], queststext::kNames[At(i)][At(li)]);
  titleText_.Show(title, queststext::kTitle[At(li)]);
}

void Quests::Tick() {
  const float now = plat::Time::time;
  // The bars component owns the progress; this reference lets the tick move the bar directly.
  auto& progress = HealthEnergyBar::_currentQuest;
  const auto& duration = HealthEnergyBar::maxQuest;
  for (int i = 0; i < kJobs; ++i) {
    const size_t j = At(i);
    const int32_t level = intlvlquest[j];
    levelText_[j].Show(lvlQuest[j], {Bits(level), 0, 0}, [level](std::string& s) {
      s += queststext::kLevelPrefix;
      plat::Culture::AppendInt(s, level);
    });
    // A bought job's timer shows its progress before this tick; an unbought
    // job's shows its duration (the progress caption it used to be given
    // first was replaced before anything could see it, so only the text the
    // frame ends with is written).
    ShowTimer(timerText_[j], timerQuest[j], quest[j] ? floattimerquest[j] : duration[j]);
    floattimerquest[j] = progress[j];
    if (!quest[j]) {
      floattimerquest[j] = 0;
      continue;
    }
    // At most one step per frame, and the next one is timed from now, so a long frame is not made
    // up for by extra steps.
    if (progress[j] <= duration[j] && now > nextQuest[j]) {
      nextQuest[j] = now + questRate;
      progress[j] += 1;
      floattimerquest[j] -= 1;
      GameGPS::SetFloat(Keys()[j].floattimerquest, floattimerquest[j]);
    }
    // Runs in the same pass as the step above. With a duration of 5, the sixth step brings
    // progress to 6, which pays the income once and empties the bar.
    if (progress[j] >= duration[j] + 1) {
      spawnboss::coins += incomequest[j];
      progress[j] = 0;
      floattimerquest[j] = duration[j];
      GameGPS::SetFloat(Keys()[j].floattimerquest, floattimerquest[j]);
    }
  }
}

// -------------------------------------------------------------- purchases

void Quests::QuestButton(int q) {
  if (q < 0 || q >= kJobs) {
    plat::Log::Warning("Quests: no job " + std::to_string(q) + ", nothing bought");
    return;
  }
  const size_t j = At(q);
  // The button is the first test, but two clicks can land in one frame.
  if (spawnboss::coins < upgquest[j]) return;
  // Zero marks the bulk prices as not set, and XUpgrade refuses a zero price. They are filled in
  // again below from level 2 on, except for the last job.
  x10upgrade[j] = x100upgrade[j] = 0;
  curbutton = curquest = q;
  questcount = plat::AddSat(questcount, 1);
  questoncount = plat::AddSat(questoncount, 1);
  intlvlquest[j] = plat::AddSat(intlvlquest[j], 1);
  // The old price is charged before it is raised. At factor 1, job 0 costs 1000 for level 1 and
  // 1000 again for level 2; only then does the price become 2000 and the income 200.
  spawnboss::coins -= upgquest[j];
  quest[j] = true;
  floattimerquest[j] = HealthEnergyBar::maxQuest[j];
  if (intlvlquest[j] >= 2) {
    upgquest[j] += PriceStep(q, intlvlquest[j]);
    incomequest[j] += IncomeStep(q, intlvlquest[j]);
    if (q != kNoBulkJob) RecomputeBulk(q);
    HideOtherStrips(q);
  }
  WriteAllKeys();
  pushupgrade[j] += 1;
  OverSum();
}

void Quests::XUpgrade(bool ten) {
  const int c = curbutton;
  if (c == kNoBulkJob || c < 0 || c >= kJobs) return;
  const size_t j = At(c);
  const double price = ten ? x10upgrade[j] : x100upgrade[j];
  // A strip left open from before a rebirth, or one not priced yet, sells nothing.
  if (!quest[j] || !(price > 0) || spawnboss::coins < price) return;
  const int n = ten ? 10 : 100;
  questcount = plat::AddSat(questcount, n);
  questoncount = plat::AddSat(questoncount, n);
  intlvlquest[j] = plat::AddSat(intlvlquest[j], n);
  spawnboss::coins -= price;
  floattimerquest[j] = HealthEnergyBar::maxQuest[j];
  // Adds the flat per-level step n times. At factor 1, ten levels take job 0 from a price of 2000
  // to 12000.
  for (int k = 0; k < n; ++k) {
    upgquest[j] += startupgquest[j] * static_cast<double>(upgfct);
    incomequest[j] += startincomequest[j] * static_cast<double>(incfct);
  }
  // Has to follow the loop, since the bulk prices are derived from the price it has just raised.
  RecomputeBulk(c);
  HideOtherStrips(c);
  WriteAllKeys();
  // Sets the strip's remaining time to 2.2 seconds, whatever was left, so another bulk purchase
  // can follow.
  timerPush[j] = 2.2f;
  OverSum();
}

// Sums price + start price * k for k from 1 to 10 and to 100. For job 0 at a price of 2000 that is
// 10 * 2000 + 55 * 1000 = 75000, and 100 * 2000 + 5050 * 1000 = 5250000.
void Quests::RecomputeBulk(int q) {
  const size_t j = At(q);
  double x10 = 0, x100 = 0;
  for (int k = 1; k <= 100; ++k) {
    const double level = upgquest[j] + startupgquest[j] * k;
    x100 += level;
    if (k <= 10) x10 += level;
  }
  x10upgrade[j] = x10;
  x100upgrade[j] = x100;
}

// StripStep counts down only the strip of `curbutton`, so one left open on another job would not
// close by itself.
void Quests::HideOtherStrips(int q) {
  for (int i = 0; i < kJobs; ++i)
    if (i != q) Show(PanelX[At(i)], false);
}

// ------------------------------------------------------------------ keys

void Quests::WriteJobKeys(int i) {
  const JobKeys& k = Keys()[At(i)];
  const size_t j = At(i);
  GameGPS::SetBool(k.quest, quest[j]);
  GameGPS::SetDouble(k.upgquest, upgquest[j]);
  GameGPS::SetDouble(k.incomequest, incomequest[j]);
  GameGPS::SetInt(k.intlvlquest, intlvlquest[j]);
  GameGPS::SetFloat(k.floattimerquest, floattimerquest[j]);
}

void Quests::WriteAllKeys() {
  for (int i = 0; i < kJobs; ++i) WriteJobKeys(i);
  GameGPS::SetInt("questcount", questcount);
  GameGPS::SetInt("questoncount", questoncount);
}

// ----------------------------------------------------------------- hooks

void Quests::OverSum() {
  // Each bought job adds its income divided by its duration: 100 gold over a duration of 5 counts
  // as 20. It has to run after each change to incomes or bought flags, or the total caption goes
  // stale.
  double sum = 0;
  for (int i = 0; i < kJobs; ++i)
    if (quest[At(i)]) sum += incomequest[At(i)] / static_cast<double>(HealthEnergyBar::maxQuest[At(i)]);
  oversum = sum;
}

// `m` is a fraction: 0.1 multiplies the current incomes by 1.1 and sets incfct to 1.1, replacing
// its earlier value. With `q`, the permanent factor grows by addition, from 1.0 to 1.1. Without
// it, the raise of the incomes ends at the next ResetQuest, which rebuilds them from the permanent
// factor.
void Quests::IncomeQuestFactor(float m, bool q) {
  if (q) {
    incomequestfactor += m;
    GameGPS::SetFloat("incomequestfactor", incomequestfactor);
  }
  incfct = 1 + m;
  for (int i = 0; i < kJobs; ++i) {
    incomequest[At(i)] *= static_cast<double>(incfct);
    GameGPS::SetDouble(Keys()[At(i)].incomequest, incomequest[At(i)]);
  }
  OverSum();
}

// `m` is the fraction taken off: 0.1 lowers the permanent factor from 1.0 to 0.9 and multiplies
// the current prices and future single steps by 0.9.
void Quests::UpgradeQuestFactor(float m) {
  upgquestfactor -= m;
  GameGPS::SetFloat("upgquestfactor", upgquestfactor);
  upgfct = 1 - m;
  for (int i = 0; i < kJobs; ++i) {
    upgquest[At(i)] *= static_cast<double>(upgfct);
    GameGPS::SetDouble(Keys()[At(i)].upgquest, upgquest[At(i)]);
  }
  GameGPS::SetFloat("upgfct", upgfct);
  OverSum();
}

// Here `m` is the whole multiplier, so 2 doubles the incomes. The permanent factor is untouched,
// so ResetQuest drops the gain.
void Quests::IncomeAdd(float m) {
  for (int i = 0; i < kJobs; ++i) {
    incomequest[At(i)] *= static_cast<double>(m);
    GameGPS::SetDouble(Keys()[At(i)].incomequest, incomequest[At(i)]);
  }
  OverSum();
}

void Quests::ResetQuest() {
  oversum = 0;
  for (int i = 0; i < kJobs; ++i) {
    const size_t j = At(i);
    quest[j] = false;
    // The permanent factors carry over: at a price factor of 0.9, job 0 starts the new run at 900.
    // They must not be reset here.
    upgquest[j] = startupgquest[j] * static_cast<double>(upgquestfactor);
    incomequest[j] = startincomequest[j] * static_cast<double>(incomequestfactor);
    intlvlquest[j] = 0;
    floattimerquest[j] = 0;
    HealthEnergyBar::_currentQuest[j] = 0;
    questoncount = 0;
    WriteJobKeys(i);
    GameGPS::SetInt("questoncount", questoncount);
  }
  // Presses and strips of the old run would sell the new run's first
  // levels at the old bulk prices, or for nothing.
  if (Quests* self = instance_) {
    self->pushupgrade = {};
    self->timerPush = {};
    self->x10upgrade = {};
    self->x100upgrade = {};
    for (plat::GameObject* strip : self->PanelX) Show(strip, false);
  }
  OverSum();
}
