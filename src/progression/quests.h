#pragma once
// Quests: the eleven income jobs ("Extra Work"). A bought job fills its bar
// one step a tick and pays its income into the gold each time the bar passes
// its duration; levels are bought one at a time or ten and a hundred at once
// from a strip that opens on the second press. It owns the job-income and
// job-price hooks and the jobs' rebirth reset.
//
// The job bars and durations live in the bars component (HealthEnergyBar).
#include <array>
#include <cstdint>

#include "platform/engine.h"
#include "text/caption_memo.h"

namespace plat {
class Button;
class ScrollView;
class Text;
}  // namespace plat

class Quests : public plat::Component {
  BOSS_COMPONENT(Quests)

 public:
  static constexpr int kJobs = 11;
  static constexpr int kNoBulkJob = 10;  // the last job has no bulk purchase
  template <typename T>
  using JobArray = std::array<T, kJobs>;

  static constexpr JobArray<double> kStartPrice = {1000,  25000,   43000,    95000,  1.2e6, 1.0045e8,
                                                   1.087e10, 4.3022e11, 2.4e13, 8.9e14, 1e17};
  static constexpr JobArray<double> kStartIncome = {100,  4000,   8000,    28000,   4.8e6, 2.1e7,
                                                    7.2e8, 6.16e10, 3.52e12, 3e14, 4.8e16};

  inline static JobArray<bool> quest{};
  inline static JobArray<double> upgquest = kStartPrice;
  inline static constexpr JobArray<double> startupgquest = kStartPrice;
  inline static JobArray<double> incomequest = kStartIncome;
  inline static constexpr JobArray<double> startincomequest = kStartIncome;
  inline static JobArray<int32_t> intlvlquest{};
  inline static JobArray<float> floattimerquest{};
  inline static double oversum = 0;  // gold per second of the bought jobs
  inline static float incomequestfactor = 1.0f;  // permanent, survives rebirth
  inline static float upgquestfactor = 1.0f;     // permanent, survives rebirth
  inline static float incfct = 1.0f;  // per-level income step factor
  inline static float upgfct = 1.0f;  // per-level price step factor
  inline static int32_t questcount = 0;    // job levels ever bought
  inline static int32_t questoncount = 0;  // job levels bought this run

  // ---- scene values ----
  JobArray<float> nextQuest{};  // game time of each job's next tick
  float questRate = 1.0f;       // seconds per tick
  JobArray<plat::Text*> questText{};
  JobArray<plat::Text*> buttonQuest{};
  JobArray<plat::Text*> timerQuest{};
  JobArray<plat::Text*> incomeQuest{};
  JobArray<plat::Text*> lvlQuest{};
  plat::Text* title = nullptr;
  plat::Text* overincometext = nullptr;
  JobArray<plat::Button*> UpgButtons{};
  plat::GameObject* Panel = nullptr;
  plat::ScrollView* _ScrollRect = nullptr;
  JobArray<plat::GameObject*> PanelX{};
  JobArray<plat::Button*> X10Butt{};
  JobArray<plat::Button*> X100Butt{};
  JobArray<int32_t> pushupgrade{};
  JobArray<float> timerPush{};
  JobArray<double> x10upgrade{};
  JobArray<double> x100upgrade{};
  int curquest = 0;
  int curbutton = 0;

  ~Quests() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // Buy button of job q: buys the job or one more level.
  void QuestButton(int q);
  // Bulk buttons of the strip: 10 (true) or 100 (false) levels of `curbutton`.
  void XUpgrade(bool ten);
  // Job-income hook; `q` also raises the permanent income factor.
  static void IncomeQuestFactor(float m, bool q);
  // Job-price hook.
  static void UpgradeQuestFactor(float m);
  // Multiplies every job's income by m.
  static void IncomeAdd(float m);
  // The rebirth reset.
  static void ResetQuest();
  // Recomputes `oversum` over the bought jobs.
  static void OverSum();

 private:
  inline static Quests* instance_ = nullptr;
  static void WriteJobKeys(int i);
  static void WriteAllKeys();
  void RecomputeBulk(int q);
  void HideOtherStrips(int q);
  void StripStep();
  void Captions();
  void Tick();

  // The captions, per job: name, level, timer, price and income; the title
  // and the total income.
  JobArray<uikit::CaptionMemo<3>> nameText_{}, levelText_{}, timerText_{}, priceText_{}, incomeText_{};
  uikit::CaptionMemo<3> titleText_, totalText_;
};
