#pragma once
// TimeSystem: the 14-day login calendar and the offline income. Once each
// time the game scene starts it asks the services server for the date and
// the time in seconds; the seconds drive the calendar's day and the gold the
// jobs earned while the game was closed (at most 8 hours of it).
//
// Notifications: the phone's local notifications, which the desktop has no
// use for; its operations do nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/types.h"

namespace plat {
class Button;
class Image;
class Text;
}  // namespace plat

class TimeSystem : public plat::Component {
  BOSS_COMPONENT(TimeSystem)

 public:
  static constexpr int kDays = 14;
  static constexpr int64_t kDaySeconds = 86400;
  static constexpr int64_t kTwoDaysSeconds = 172800;
  static constexpr double kMaxAwaySeconds = 28800;
  // The largest server second taken as an answer (2^40 s, some 35,000 years).
  static constexpr int64_t kMaxServerSeconds = int64_t{1} << 40;

  // Gold earned by the jobs while the game was closed, as computed by the
  // last completed time check (0 until one succeeds). Kept after it is paid:
  // readers may show it.
  inline static double doxod = 0;

  // Offline income is one claim per completed check: the collect button and
  // the double-reward video both go through here, so a repeated press (or
  // both) never pays twice. Returns the amount to pay, 0 when nothing is open.
  static double TakeOfflineIncome() {
    if (!offlineOpen || !(doxod > 0)) return 0;
    offlineOpen = false;
    return doxod;
  }
  // A completed check opens the claim of the amount it computed.
  inline static bool offlineOpen = false;

  // ---- state of the check ----
  std::string time;        // the server's date text of this launch's check
  std::string timesec;     // the server's seconds text
  std::string timereward;  // the same reply
  double timeal = 0;       // server seconds of the last check plus the time played since
  double timespend = 0, timee = 0;
  double antime = 0;            // away time, seconds
  int64_t savetimereward = 0;   // server seconds at which the current day began
  int32_t countday = 0;         // 1..14 after a completed check, 0 before the first
  std::array<bool, kDays> ischeck{};
  bool isinteractable = false;

  // ---- scene references ----
  plat::Ref<plat::GameObject> Panel;        // the offline-income panel
  plat::Ref<plat::Text> Text;               // its caption, also the network error
  plat::Ref<plat::GameObject> RewardPanel;  // the calendar
  plat::Ref<plat::Text> RewardText;         // streak caption
  plat::Ref<plat::Button> Button;           // claim
  plat::Ref<plat::Text> ButtonRewardText;
  plat::Ref<plat::Button> ButtonOpen;
  std::array<plat::Ref<plat::GameObject>, kDays> CheckMark;
  std::array<plat::Ref<plat::Text>, kDays> texthow;  // reward captions
  std::array<plat::Ref<plat::Text>, kDays> textday;  // day captions
  std::array<plat::Ref<plat::Image>, kDays> ImgReward;
  std::array<plat::Ref<plat::Text>, kDays> daystext;  // day labels
  plat::Ref<plat::GameObject> WhatAddHit;
  plat::Color clear{1, 1, 1, 0.35f};
  plat::Color clear1{1, 1, 1, 1};

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void OpenPanel();
  void GetReward();
  void ExitButton();
  void CollectGold();
  plat::Routine CheckOnline();

  // Text helpers, public for the tests.
  // Decimal integer seconds, white space around allowed; nothing otherwise.
  static std::optional<int64_t> ParseSeconds(std::string_view text);
  // Seconds since 1970-01-01 of a "yyyy-MM-dd-HH-mm-ss" text; nothing when
  // the text is not such a date.
  static std::optional<int64_t> ParseDate(std::string_view text);

 private:
  void SetClaimState();
  void SetStreakCaption();
  void SetClaimCaption(int64_t d);
  void ClearMarks();
  void WriteMarks();
  void WriteDayCaptions();
  bool ClaimableDay() const { return countday >= 1 && countday <= kDays; }
};

class Notifications : public plat::Component {
  BOSS_COMPONENT(Notifications)

 public:
  void Start() override {}
  static void CreateNotificationChannel() {}
  static void SendNotification() {}
  static void SendNotificationDaily() {}
};

// Builds the calendar, the offline-income panel and their open button into
// the game scene.
void BuildCalendar(plat::Scene& scene);
