/*
 * Pays income for the time away and runs the fourteen-day login calendar, both measured by a
 * server clock. Start loads the saved state and launches CheckOnline, which fetches a date and a
 * count of seconds, works out the offline income, moves the calendar day and only then enables
 * ButtonOpen. LateUpdate keeps adding played time to timeal, so the next check sees just the time
 * in between. GetReward and CollectGold hand out what the check has prepared. The fields countday,
 * ischeck, isinteractable and savetimereward describe the calendar together and are mirrored in
 * the store.
 */
#include "progression/time_system.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "attributes/runes_script.h"
#include "battle/hits.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "platform/culture.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/quests.h"
#include "save/gamegps.h"
#include "stones/artifacts.h"
#include "text/language.h"
#include "text/strscript.h"
#include "text/ui_kit.h"
#include "text/untrusted_text.h"

namespace {

// The calendar speaks Russian and English only (English also while no
// language is picked); other codes keep the scene's texts.
struct RuEn {
  std::string_view ru, en;
};

// Returns the address of the entry's own member, which WriteDayCaptions relies on when it compares
// addresses. The choice depends on the language alone, so after one non-null result callers
// dereference a second Pick without a test.
const std::string_view* Pick(const RuEn& t) {
  if (lang::Current() == lang::kRu) return &t.ru;
  if (lang::Current() == lang::kEn) return &t.en;
  return nullptr;
}

enum class Reward { Gems, Gold, Potion, Points, Relics };

// One calendar day. Gold days show the formatted amount (`caption` empty)
// and put it between `before` and `after` in the floating text.
struct Day {
  Reward kind;
  int amount;             // gems, points or stones
  int goldTier;           // gold days: 1, 2 or 3 (howmuchgold, 2, 3)
  // The item name GetReward hands to Inventory::AddItem; empty on days without a potion.
  std::string_view potion;
  RuEn caption;
  RuEn before, after;     // floating text around the amount (gold days) or whole (others)
};

// Row k is day k + 1. The amounts appear again inside the texts, so changing the 25 gems means
// editing the number and the captions. OpenPanel addresses the gold days by the fixed rows 1, 5
// and 10, and kPlainNumberDay names one of them, so moving a gold day touches those too.
constexpr std::array<Day, TimeSystem::kDays> kCalendar{{
    {Reward::Gems, 25, 0, {}, {"25 кристаллов", "25 gems"}, {"Получено 25 кристаллов", "Got 25 gems"}, {}},
    {Reward::Gold, 0, 1, {}, {}, {"Получено ", "Got "}, {" золота", " gold"}},
    {Reward::Potion, 0, 0, "greatbooknecr", {"Зелье", "Potion"}, {"Получено великое магическое зелье", "Got a greater magic potion"}, {}},
    {Reward::Points, 1, 0, {}, {"Очко", "1 point"}, {"Получено 1 очко характеристик", "Got 1 attribute point"}, {}},
    {Reward::Relics, 50, 0, {}, {"50 магических камней", "50 magic stones"}, {"Получено 50 магических камней", "Got 50 magic stones"}, {}},
    {Reward::Gold, 0, 2, {}, {}, {"Получено ", "Got "}, {" золота", " gold"}},
    {Reward::Potion, 0, 0, "greatbookmobs", {"Зелье", "Potion"}, {"Получено великое магическое зелье", "Got a greater magic potion"}, {}},
    {Reward::Relics, 70, 0, {}, {"70 магических камней", "70 magic stones"}, {"Получено 70 магических камней", "Got 70 magic stones"}, {}},
    {Reward::Gems, 35, 0, {}, {"35 кристаллов", "35 gems"}, {"Получено 35 кристаллов", "Got 35 gems"}, {}},
    {Reward::Points, 2, 0, {}, {"2 очка", "2 points"}, {"Получено 2 очка характеристик", "Got 2 attribute points"}, {}},
    {Reward::Gold, 0, 3, {}, {}, {"Получено ", "Got "}, {" золота", " gold"}},
    {Reward::Gems, 40, 0, {}, {"40 кристаллов", "40 gems"}, {"Получено 40 кристаллов", "Got 40 gems"}, {}},
    {Reward::Potion, 0, 0, "greatbooknecr", {"Зелье", "Potion"}, {"Получено великое магическое зелье", "Got a greater magic potion"}, {}},
    {Reward::Relics, 100, 0, {}, {"100 магических камней", "100 magic stones"}, {"Получено 100 магических камней", "Got 100 magic stones"}, {}},
}};

// Day 11's Russian floating text prints the plain number, not the suffixed one.
constexpr int kPlainNumberDay = 11;

// A day's label is the prefix, the day's number and the suffix.
constexpr RuEn kDayLabelPrefix{"", "Day "};
constexpr RuEn kDayLabelSuffix{"-й день", ""};
constexpr RuEn kStreakBefore{"<color=white>Вход в игру подряд:</color> ", "<color=white>Login streak: day</color> "};
constexpr RuEn kStreakAfter{"<color=white> -й день</color>", ""};
constexpr RuEn kClaim{"Получить", "Claim"};
constexpr RuEn kLeft{"<size=28>Осталось:\n</size>", "<size=28>Next reward in:\n</size>"};
constexpr RuEn kHours{"<size=28>ч.</size>", "<size=28>h </size>"};
constexpr RuEn kMinutes{"<size=28>мин.</size>", "<size=28>min</size>"};
constexpr RuEn kOfflineBefore{"Доход работ, пока вас не было:\n", "Extra Work income while you were away:\n"};
constexpr RuEn kOfflineAfter{" <color=yellow>золота</color>", " <color=yellow>gold</color>"};
// Covers all seven languages and is read through lang::Text, so a network failure is reported also
// where the calendar has no texts.
constexpr lang::Texts kNetworkError = {
    "<size=23>Временная ошибка сети</size>: \n",
    "<size=23>Temporary network error</size>: \n",
    "<size=23>일시적 네트워크 오류</size>: \n",
    "<size=23>一時的なネットワークエラー</size>: \n",
    "<size=23>暫時性網路錯誤</size>: \n",
    "<size=23>Error de red temporal</size>: \n",
    "<size=23>Vorübergehender Netzwerkfehler</size>: \n",
};

constexpr plat::Color kGemColor{0, 1, 1, 1};
constexpr plat::Color kRewardColor{1, 235.f / 255.f, 4.f / 255.f, 1};
constexpr int kFloatSize = 80;
constexpr float kFloatLife = 2.5f;

// Any tier other than 1 or 2 gives howmuchgold3, including the 0 of non-gold rows, so only the
// gold case may call it. The amount is read at the claim, not when the panel was opened.
double GoldOf(int tier) {
  return tier == 1 ? spawnboss::howmuchgold : tier == 2 ? spawnboss::howmuchgold2 : spawnboss::howmuchgold3;
}

using uikit::SetShown;
using uikit::SetText;

std::string TwoDigits(int64_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(v));
  return buf;
}

// The store has no 64-bit integer; the seconds keep the plain decimal text
// that SetInt writes, so saves from before 2038 read the same either way.
int64_t GetInt64(const std::string& key, int64_t def) {
  // A missing key yields the default, but a stored text that is no number yields 0.
  if (!GameGPS::HasKey(key)) return def;
  return TimeSystem::ParseSeconds(GameGPS::GetString(key)).value_or(0);
}

void SetInt64(const std::string& key, int64_t v) { GameGPS::SetString(key, std::to_string(v)); }

// The numbers of the calendar's captions: an amount that rounds to zero
// leaves its place empty.
std::string GoldCaption(double gold) {
  std::string s;
  StrScript::AppendNumber(s, gold, false);
  return s;
}

}  // namespace

// ---------------------------------------------------------------- parsing

std::optional<int64_t> TimeSystem::ParseSeconds(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // The sign is set aside so that the loop can demand plain digits: "+-5" and a lone "-" are
  // refused.
  std::string_view digits = text;
  if (digits.front() == '-' || digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  // from_chars accepts a minus but no plus, so " +42" gives 42 only with the plus taken off.
  if (text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number beyond 64 bits, such as 9223372036854775808, sets ec and counts as no answer.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Turns a server date into seconds from 1970, so 1970-01-01-01-02-03 gives 3600 + 120 + 3 = 3723.
// No time zone is applied; CheckOnline only subtracts two such values, where a constant offset
// cancels.
std::optional<int64_t> TimeSystem::ParseDate(std::string_view text) {
  // yyyy-MM-dd-HH-mm-ss, every field of fixed width.
  static constexpr int kWidths[6] = {4, 2, 2, 2, 2, 2};
  // Four digits, five pairs and five dashes make 19, which keeps each text[pos] below inside the
  // view.
  if (text.size() != 19) return std::nullopt;
  int64_t f[6];
  size_t pos = 0;
  for (int i = 0; i < 6; ++i) {
    if (i > 0 && text[pos++] != '-') return std::nullopt;
    int64_t v = 0;
    for (int k = 0; k < kWidths[i]; ++k, ++pos) {
      char c = text[pos];
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    f[i] = v;
  }
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(f[0])),
                                          std::chrono::month(static_cast<unsigned>(f[1])),
                                          std::chrono::day(static_cast<unsigned>(f[2]))};
  // ok refuses days such as 30 February, and has to pass before sys_days converts the date.
  if (f[0] < 1 || !date.ok() || f[3] > 23 || f[4] > 59 || f[5] > 59) return std::nullopt;
  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
  return days * kDaySeconds + f[3] * 3600 + f[4] * 60 + f[5];
}

// ---------------------------------------------------------------- lifecycle

void TimeSystem::Awake() {
  lang::ApplyRussianOnlyMap();
  // The scene's texts are the English ones: the languages the calendar has
  // no texts for show them.
  for (int k = 0; k < kDays; ++k)
    if (kCalendar[k].kind != Reward::Gold) SetText(texthow[k], kCalendar[k].caption.en);
}

void TimeSystem::Start() {
  SetShown(Panel, false);
  for (int i = 0; i < kDays; ++i) {
    SetShown(CheckMark[i], false);
    ischeck[i] = GameGPS::GetBool("ischeck" + std::to_string(i), ischeck[i]);
  }
  // Stays off until CheckOnline has accepted both answers; its early returns leave it so.
  uikit::Enable(ButtonOpen, false);
  WriteDayCaptions();
  isinteractable = GameGPS::GetBool("isinteractable", isinteractable);
  SetShown(RewardPanel, false);
  savetimereward = GetInt64("savetimereward", savetimereward);
  // Only an answer the check takes becomes a day start; any other stored
  // value would lock the calendar for ever, so it starts again instead.
  if (savetimereward < 0 || savetimereward > kMaxServerSeconds) {
    plat::Log::Warning("calendar day start " + std::to_string(savetimereward) + " is outside 0.." +
                       std::to_string(kMaxServerSeconds) + ": the calendar starts again at the next check");
    savetimereward = 0;
  }
  countday = GameGPS::GetInt("countday", countday);
  timeal = GameGPS::GetDouble("timeal", 0);
  for (int i = 0; i < kDays; ++i)
    if (ischeck[i]) SetShown(CheckMark[i], true);
  // Comes last because the check reads savetimereward, countday, timeal and the marks loaded
  // above.
  StartRoutine(CheckOnline());
}

void TimeSystem::LateUpdate() {
  if (auto* p = RewardPanel.get(); p && p->activeSelf()) WriteDayCaptions();
  // Played time moves the last server second forward. After a check at 1000 and 300 seconds of
  // play timeal is 1300, so a check at 5000 counts 3700 seconds away.
  timeal += static_cast<double>(plat::Time::deltaTime);
  static const StoreKey kTimeal{"timeal"};  // written every frame
  GameGPS::SetDouble(kTimeal, timeal);
}

void TimeSystem::WriteDayCaptions() {
  // The day labels ("1-й день" .. "Day 14") of both languages, built once.
  static const auto kLabels = [] {
    std::array<std::array<std::string, kDays>, 2> l;
    for (int k = 0; k < kDays; ++k) {
      l[0][k] = std::string(kDayLabelPrefix.ru) + std::to_string(k + 1) + std::string(kDayLabelSuffix.ru);
      l[1][k] = std::string(kDayLabelPrefix.en) + std::to_string(k + 1) + std::string(kDayLabelSuffix.en);
    }
    return l;
  }();
  // Pick's choice, made once for the fourteen days.
  const std::string_view* suffix = Pick(kDayLabelSuffix);
  if (!suffix) return;
  const bool ru = suffix == &kDayLabelSuffix.ru;
  for (int k = 0; k < kDays; ++k) {
    const Day& day = kCalendar[k];
    if (day.kind != Reward::Gold) SetText(texthow[k], ru ? day.caption.ru : day.caption.en);
    // Gold days' amounts follow the boss reward; OpenPanel writes them.
    SetText(daystext[k], kLabels[ru ? 0 : 1][k]);
  }
}

// ---------------------------------------------------------------- the check

plat::Routine TimeSystem::CheckOnline() {
  plat::AsyncResult<plat::HttpResult> dateAnswer, secondsAnswer;
  plat::HttpGet(plat::ServiceUrl("/timegame.php"), [dateAnswer](plat::HttpResult r) { dateAnswer.Set(std::move(r)); });
  co_await plat::WaitFor(dateAnswer);
  plat::HttpGet(plat::ServiceUrl("/timehour.php"),
                [secondsAnswer](plat::HttpResult r) { secondsAnswer.Set(std::move(r)); });
  co_await plat::WaitFor(secondsAnswer);
  const plat::HttpResult& r1 = dateAnswer.Value();
  const plat::HttpResult& r2 = secondsAnswer.Value();

  plat::Log::Info("time server date: " + text::Untrusted(r1.body));
  if (!r1.ok) {
    plat::Log::Warning("time server unreachable: " + text::Untrusted(r1.error));
    SetText(Text, std::string(lang::Text(kNetworkError)) + text::Untrusted(r1.error));
    co_return;
  }
  std::optional<int64_t> seconds = r2.ok ? ParseSeconds(r2.body) : std::nullopt;
  // Without seconds neither income nor calendar moves, and the check stores nothing, so a later
  // one still finds the old date and day start.
  if (!seconds) {
    plat::Log::Warning(r2.ok ? "time server seconds are not a number: \"" + text::Untrusted(r2.body) + "\""
                             : "time server seconds unavailable: " + text::Untrusted(r2.error));
    co_return;
  }
  // No clock of this game's lifetime answers a negative second or one some
  // 35,000 years ahead: such an answer is as good as none.
  if (*seconds < 0 || *seconds > kMaxServerSeconds) {
    plat::Log::Warning("time server seconds " + std::to_string(*seconds) + " are outside 0.." +
                       std::to_string(kMaxServerSeconds) + ": taken as no answer");
    co_return;
  }
  time = r1.body;
  timesec = timereward = r2.body;
  const int64_t n = *seconds;

  // Offline income.
  antime = static_cast<double>(n) - timeal;
  timeal = static_cast<double>(n);
  const std::string previous = GameGPS::GetString("time", "");
  // Without a stored date this is the first accepted check: timeal then holds little more than
  // played time, and the difference would be nearly the whole server count.
  if (!previous.empty()) {
    auto from = ParseDate(previous), to = ParseDate(time);
    // The two dates feed the log line alone; the income below rests on the seconds.
    if (from && to) {
      int64_t away = *to - *from;
      const bool negative = away < 0;
      if (negative) away = -away;
      plat::Log::Info("away since the last check: " + std::string(negative ? "-" : "") + std::to_string(away / 86400) +
                      " d " + std::to_string(away / 3600 % 24) + " h " + std::to_string(away / 60 % 60) + " min " +
                      std::to_string(away % 60) + " s");
    }
    // A clock set back, a corrupt stored time or one beyond every bound
    // pays nothing rather than taking gold away.
    if (!std::isfinite(antime) || antime < 0) antime = 0;
    if (antime > kMaxAwaySeconds) antime = kMaxAwaySeconds;
    // With oversum 19 and 100 seconds away this is 19 / 1.9 * 100 = 1000 gold.
    doxod = Quests::oversum / 1.9 * antime;
    if (doxod > 0) {
      if (const std::string_view* before = Pick(kOfflineBefore)) {
        std::string caption(*before);
        StrScript::AppendNumber(caption, doxod, false);
        caption += *Pick(kOfflineAfter);
        SetText(Text, caption);
      }
    }
    // Decided apart from the caption, so the panel also opens in languages that have no text for
    // it.
    offlineOpen = doxod > 0;
  } else {
    offlineOpen = false;
  }
  SetShown(Panel, offlineOpen);
  // Stored only now, because the income part above needed the date of the previous check.
  GameGPS::SetString("time", time);

  // The calendar. A stored day start can be any 64-bit number: differences
  // with it stop at the type's limits instead of wrapping.
  auto d = [&] { return plat::SubSat(n, savetimereward); };
  // The blocks from here on run in sequence, and d reads savetimereward anew each time. A check 30
  // hours after day 3 began makes it day 4 and moves the day start to n, so d falls to 0 and the
  // next block runs as well. At exactly kDaySeconds the day does not advance yet.
  if (d() >= kDaySeconds && d() <= kTwoDaysSeconds) {
    if (d() > kDaySeconds) {
      countday = plat::AddSat(countday, 1);
      savetimereward = n;
      SetInt64("savetimereward", savetimereward);
      OpenPanel();
      Notifications::SendNotificationDaily();
    }
    SetClaimState();
    SetStreakCaption();
  }
  if (d() < kDaySeconds) {
    SetClaimState();
    SetStreakCaption();
  }
  // The day after the fourteenth begins a new round; the marks have to go, or GetReward would
  // refuse day 1 as taken.
  if (countday == kDays + 1) {
    countday = 1;
    SetStreakCaption();
    isinteractable = true;
    ClearMarks();
    WriteMarks();
  }
  // More than two days since the last day start breaks the streak and restarts at day 1. With a
  // present-day server count, the 0 that Start sets for unusable values ends up here too.
  if (d() > kTwoDaysSeconds) {
    countday = 1;
    SetStreakCaption();
    isinteractable = true;
    savetimereward = n;
    SetInt64("savetimereward", savetimereward);
    uikit::Enable(Button, true);
    ClearMarks();
    WriteMarks();
    OpenPanel();
    Notifications::SendNotificationDaily();
  }
  // Catches a damaged counter whichever block ran, so no reward is offered for a row that does not
  // exist.
  if (!ClaimableDay()) {
    plat::Log::Warning("calendar day " + std::to_string(countday) + " is outside 1..14: no claim");
    isinteractable = false;
    uikit::Enable(Button, false);
  }
  uikit::Enable(ButtonOpen, true);
  // Saved here once for all the branches above, while the day start was stored as it changed.
  GameGPS::SetInt("countday", countday);
  GameGPS::SetBool("isinteractable", isinteractable);
  SetClaimCaption(d());
}

void TimeSystem::SetClaimState() {
  // Day 15 only passes through here before it wraps to day 1: its mark is unset.
  bool claimed = countday == 0 || (ClaimableDay() && ischeck[countday - 1]);
  // Counters outside 0 to 15 count as claimed, which keeps the button off.
  if (countday < 0 || countday > kDays + 1) claimed = true;
  isinteractable = !claimed;
  uikit::Enable(Button, !claimed);
}

void TimeSystem::SetStreakCaption() {
  if (const std::string_view* before = Pick(kStreakBefore))
    SetText(RewardText, std::string(*before) + std::to_string(countday) + std::string(*Pick(kStreakAfter)));
}

void TimeSystem::SetClaimCaption(int64_t d) {
  auto* button = Button.get();
  if (button ? button->interactable : isinteractable) {
    if (const std::string_view* t = Pick(kClaim)) SetText(ButtonRewardText, std::string(*t));
    return;
  }
  // 19 hours into the day leave 18000 seconds, which read as 05h 00min in English.
  const int64_t left = plat::SubSat(kDaySeconds, d);
  // The components of the time left, as a clock shows them.
  const int64_t magnitude = left < 0 ? -left : left;
  const int64_t hours = magnitude / 3600 % 24, minutes = magnitude / 60 % 60;
  plat::Log::Info("next calendar day in " + TwoDigits(hours) + ":" + TwoDigits(minutes));
  if (const std::string_view* t = Pick(kLeft))
    SetText(ButtonRewardText, std::string(*t) + TwoDigits(hours) + std::string(*Pick(kHours)) + TwoDigits(minutes) +
                                  std::string(*Pick(kMinutes)));
}

// Changes memory and the scene; WriteMarks has to follow to make it last.
void TimeSystem::ClearMarks() {
  for (int i = 0; i < kDays; ++i) {
    SetShown(CheckMark[i], false);
    ischeck[i] = false;
  }
}

void TimeSystem::WriteMarks() {
  for (int i = 0; i < kDays; ++i) GameGPS::SetBool("ischeck" + std::to_string(i), ischeck[i]);
}

// ---------------------------------------------------------------- panels

void TimeSystem::OpenPanel() {
  // These rows are the gold days 2, 6 and 11; the amounts are taken afresh at each opening.
  SetText(texthow[1], GoldCaption(spawnboss::howmuchgold));
  SetText(texthow[5], GoldCaption(spawnboss::howmuchgold2));
  SetText(texthow[10], GoldCaption(spawnboss::howmuchgold3));
  clear = {1, 1, 1, 0.35f};
  clear1 = {1, 1, 1, 1};
  for (int k = 0; k < kDays; ++k) {
    // Today's row is drawn in full and the others at 35 percent opacity.
    const plat::Color c = k == countday - 1 ? clear1 : clear;
    if (auto* img = ImgReward[k].get()) img->color = c;
    if (auto* t = texthow[k].get()) t->color = c;
    if (auto* t = textday[k].get()) t->color = c;
  }
  SetShown(RewardPanel, true);
}

void TimeSystem::GetReward() {
  // The button's state lags a frame behind; a second click, or a day that a
  // damaged save puts outside the calendar, claims nothing.
  if (!ClaimableDay() || ischeck[countday - 1] || !isinteractable) return;
  const int index = countday - 1;
  SetShown(CheckMark[index], true);
  // Marked before anything is paid, so a second call stops at the check above.
  ischeck[index] = true;

  const Day& day = kCalendar[index];
  std::string floating;
  // Points at a ready sentence; the gold case builds its own text and sets this to null so that it
  // is not overwritten.
  const RuEn* whole = &day.before;
  switch (day.kind) {
    case Reward::Gems:
      spawnboss::gems = plat::AddSat(spawnboss::gems, day.amount);
      break;
    case Reward::Gold: {
      const double gold = GoldOf(day.goldTier);
      spawnboss::coins += gold;
      if (const std::string_view* before = Pick(day.before)) {
        floating = std::string(*before);
        if (SettingOpen::language == "ru" && countday == kPlainNumberDay)
          floating += plat::Culture::Format(gold, "#");
        else
          StrScript::AppendNumber(floating, gold, true);
        floating += *Pick(day.after);
      }
      whole = nullptr;
      break;
    }
    case Reward::Potion:
      Inventory::AddItem(std::string(day.potion), 1);
      break;
    case Reward::Points:
      RunesScript::point = plat::AddSat(RunesScript::point, day.amount);
      RunesScript::achivpoint = plat::AddSat(RunesScript::achivpoint, day.amount);
      spawnenemy::talachiev = plat::AddSat(spawnenemy::talachiev, day.amount);
      break;
    case Reward::Relics:
      Artifacts::relics = plat::AddSat(Artifacts::relics, day.amount);
      break;
  }
  if (whole) {
    if (const std::string_view* t = Pick(*whole)) floating = std::string(*t);
  }
  // Languages without calendar texts leave this empty and still receive the reward.
  if (!floating.empty()) {
    const plat::Vec3 at = WhatAddHit ? WhatAddHit->position() : plat::Vec3{};
    Hits::AddSmth(at, floating, day.kind == Reward::Gems ? kGemColor : kRewardColor, kFloatSize, kFloatLife);
  }

  uikit::Enable(Button, false);
  isinteractable = false;
  // The flag and the marks are stored together, so that a restart neither offers the day again nor
  // forgets its check mark.
  GameGPS::SetBool("isinteractable", isinteractable);
  WriteMarks();
  SetShown(RewardPanel, false);
}

// Closes without claiming: the mark and the flag stay as they are, so the day can still be taken.
void TimeSystem::ExitButton() { SetShown(RewardPanel, false); }

// CheckOnline only computes the income; the coins are credited here, when the player collects.
void TimeSystem::CollectGold() {
  spawnboss::coins += TakeOfflineIncome();
  SetShown(Panel, false);
}
