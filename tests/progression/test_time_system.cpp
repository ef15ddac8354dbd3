// The login calendar and the offline income against a time server of the
// test's own on a free port, whose answers the test sets.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "attributes/runes_script.h"
#include "battle/hits.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/items_scene.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "progression/quests.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "stones/artifacts.h"
#include "text/language.h"

namespace {

// One frame at 60 per second, so 60 frames advance the game by one second.
constexpr float kDt = 1.f / 60.f;
constexpr int64_t kStart = 2200000000;  // past 2^31: the calendar must not overflow

// Answers "/timegame.php" and "/timehour.php" with whatever the test set.
class FakeTimeServer {
 public:
  // The port is bound before the thread starts, so port() has its final value as soon as the
  // constructor returns. The handlers run on the server's threads and take the mutex for each read
  // of the answers.
  FakeTimeServer() {
    server_.Get("/timegame.php", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mu_);
      res.set_content(date_, "text/plain");
    });
    server_.Get("/timehour.php", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mu_);
      res.set_content(seconds_, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // Waits for the server to be running before it stops it. A stop that came before listening had
  // begun would have no effect, and the join would then wait for ever.
  ~FakeTimeServer() {
    while (thread_.joinable() && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
    // The handlers use the mutex and the strings, which are destroyed before server_, so the
    // thread must have ended before the members go.
    thread_.join();
  }
  // Date and seconds change under one lock, but the game asks for them in two requests. Launch
  // therefore sets them before the scene loads, so that both requests get the same pair.
  void Answer(std::string date, std::string seconds) {
    std::lock_guard<std::mutex> lock(mu_);
    date_ = std::move(date);
    seconds_ = std::move(seconds);
  }
  int port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mu_;
  // Both defaults name the same moment: 2200000000 seconds are 2039-09-18 23:06:40 in UTC.
  std::string date_ = "2039-09-18-23-06-40", seconds_ = std::to_string(kStart);
  int port_ = -1;
};

// "2039-09-18-..." for server seconds `n` (only differences matter).
std::string DateFor(int64_t n) {
  const auto t = std::chrono::system_clock::time_point(std::chrono::seconds(n));
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  // UTC has no daylight shifts, so two dates differ by exactly as many seconds as the numbers they
  // were made from, whatever the zone of the machine.
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d-%H-%M-%S", &utc);
  return buf;
}

// Points the game's time service at the local server and builds a small scene with the calendar,
// the items and a pool of floating texts. A test fills the save, calls Launch and then reads the
// component through ts.
class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    engine.Reset();
    GameGPS::ReplaceData(DataState{});
    plat::Os::SetOffline(false);
    plat::Os::SetLanguageOverride("en_US");
    plat::Config::Set("services.scheme", "http");
    plat::Config::Set("services.host", "127.0.0.1");
    plat::Config::Set("services.port", server.port());
    // The game keeps these values in statics that outlive a scene, so each test has to put them
    // back. The 10 gems and the three gold amounts are starting points that the reward checks
    // count on.
    TimeSystem::doxod = 0;
    TimeSystem::offlineOpen = false;
    Quests::oversum = 0;
    spawnboss::coins = 0;
    spawnboss::gems = 10;
    spawnboss::howmuchgold = 600;
    spawnboss::howmuchgold2 = 900;
    spawnboss::howmuchgold3 = 1200;
    Artifacts::relics = 0;
    RunesScript::point = RunesScript::achivpoint = 0;
    spawnenemy::talachiev = 0;
    Inventory::countitem = 0;
    engine.RegisterTemplate("CalendarHitText", "", [] {
      auto o = std::make_unique<plat::GameObject>("CalendarHitText");
      o->isUI = true;
      o->AddComponent<plat::Text>();
      o->AddComponent<HitsComponent>();
      return o;
    });
    // Only registers the scene. It is built in Launch, which leaves a test time to put its save in
    // place first.
    engine.RegisterScene("SampleScene", [this](plat::Scene& s) {
      s.Create("BossNotes");
      auto* pool = s.CreateUI("HitsPool")->AddComponent<HitsPool>();
      pool->sample = engine.FindTemplate("CalendarHitText");
      pool->objectCount = 4;
      BuildCalendar(s);
      BuildItems(s);  // the potions land in the inventory
    });
  }
  // Clears the language override as well, since it is process-wide and would reach the tests that
  // run next.
  void TearDown() override {
    engine.Reset();
    plat::Os::SetLanguageOverride("");
  }

  // Loads the scene (the check starts) and runs until the check has ended.
  void Launch(int64_t seconds, const std::string& language = "en") {
    Launch(DateFor(seconds), std::to_string(seconds), language);
  }
  void Launch(const std::string& date, const std::string& seconds, const std::string& language = "en") {
    // The answers have to be ready before the scene loads, because loading starts the check.
    server.Answer(date, seconds);
    engine.LoadScene("SampleScene");
    SettingOpen::language = language;  // after the component's own pick from the device
    ts = engine.FindObjectOfType<TimeSystem>();
    ASSERT_NE(ts, nullptr);
    // The limit is wall clock time: the reply comes over a real socket, while simulated frames can
    // run much faster than real ones.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine.RoutineCount() > 0 && std::chrono::steady_clock::now() < limit) {
      engine.Frame(kDt);
      // The pause gives the server thread time to answer. Without it many simulated frames would
      // pass during one request, and the game would count them as time played.
      if (plat::HttpInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine.RoutineCount(), 0u) << "the time check never ended";
  }

  bool CalendarShown() const { return ts->RewardPanel->activeSelf(); }
  bool ClaimEnabled() const { return ts->Button->interactable; }
  std::string Claim() const { return ts->ButtonRewardText->text(); }
  static bool FloatingShown(const std::string& text) {
    // Skips the pool's idle entries, so a text counts only while it is on screen.
    for (HitsComponent* h : Hits::sample)
      if (h->gameObject()->activeSelf() && h->getText()->text() == text) return true;
    return false;
  }

  FakeTimeServer server;
  plat::Engine& engine = plat::Engine::Get();
  TimeSystem* ts = nullptr;
};

TEST_F(CalendarTest, FirstLaunchStartsDayOneAndStoresTheCheck) {
  Launch(kStart);
  EXPECT_EQ(ts->countday, 1);
  EXPECT_TRUE(CalendarShown());
  EXPECT_TRUE(ClaimEnabled());
  EXPECT_TRUE(ts->ButtonOpen->interactable);
  EXPECT_EQ(Claim(), "Claim");
  EXPECT_EQ(ts->RewardText->text(), "<color=white>Login streak: day</color> 1");
  EXPECT_EQ(GameGPS::GetString("countday"), "1");
  // The start of the day is kept as text in server seconds, here a number beyond the 32-bit range.
  EXPECT_EQ(GameGPS::GetString("savetimereward"), "2200000000");
  EXPECT_EQ(GameGPS::GetString("isinteractable"), "1");
  EXPECT_EQ(GameGPS::GetString("time"), DateFor(kStart));
  // The open marks are written out as "0" and not just left absent.
  for (int i = 0; i < TimeSystem::kDays; ++i) EXPECT_EQ(GameGPS::GetString("ischeck" + std::to_string(i)), "0");
  // No earlier check: nothing was earned offline.
  EXPECT_EQ(TimeSystem::doxod, 0);
  EXPECT_FALSE(ts->Panel->activeSelf());
  // The current day opaque, the others faded.
  EXPECT_EQ(ts->ImgReward[0]->color.a, 1.f);
  EXPECT_FLOAT_EQ(ts->ImgReward[1]->color.a, 0.35f);
  EXPECT_EQ(ts->texthow[1]->text(), "600");
  EXPECT_EQ(ts->daystext[4]->text(), "Day 5");

  engine.RunFrames(60, kDt);
  // timeal runs on with the time played: one second of frames moves it from 2200000000 to about
  // 2200000001. A later launch measures the absence from there.
  const double timeal = GameGPS::GetDouble("timeal");
  EXPECT_GT(timeal, 2200000000.9);
  EXPECT_LT(timeal, 2200000001.1);
}

// Day boundaries, each from a save whose day 1 began at kStart and was claimed.
struct Boundary {
  // Seconds between the start of day 1 and the server's answer; negative when the clock went back.
  int64_t d;
  int day;
  bool shown, claim;
  std::string caption;
};

class CalendarBoundaryTest : public CalendarTest, public ::testing::WithParamInterface<Boundary> {};

TEST_P(CalendarBoundaryTest, TheDayFollowsTheServerSeconds) {
  const Boundary& b = GetParam();
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 1);
  // Day 1 is already claimed, so a button that can be clicked must come from a new day and not
  // from a reward left over.
  GameGPS::SetBool("ischeck0", true);
  GameGPS::SetString("time", DateFor(kStart));
  GameGPS::SetDouble("timeal", static_cast<double>(kStart));
  Launch(kStart + b.d);
  EXPECT_EQ(ts->countday, b.day);
  EXPECT_EQ(CalendarShown(), b.shown);
  EXPECT_EQ(ClaimEnabled(), b.claim);
  EXPECT_EQ(Claim(), b.caption);
  // The saved flag has to agree with the button after every check.
  EXPECT_EQ(GameGPS::GetBool("isinteractable"), b.claim);
}

// Exactly 86400 s is still locked, with 00:00 left; 100000 s is within the second day and moves to
// day 2; 200000 s exceeds two days (172800) and breaks the streak, back to day 1. At -5000 there
// are 91400 s left, 25 h 23 min, and since the hours are shown without whole days the caption
// reads 01 h 23 min.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarBoundaryTest,
    ::testing::Values(
        // 36400 s left: 10 h 06 min.
        Boundary{50000, 1, false, false, "<size=28>Next reward in:\n</size>10<size=28>h </size>06<size=28>min</size>"},
        Boundary{86400, 1, false, false, "<size=28>Next reward in:\n</size>00<size=28>h </size>00<size=28>min</size>"},
        Boundary{100000, 2, true, true, "Claim"},
        Boundary{200000, 1, true, true, "Claim"},
        // A clock set back keeps the day locked.
        Boundary{-5000, 1, false, false, "<size=28>Next reward in:\n</size>01<size=28>h </size>23<size=28>min</size>"}));

TEST_F(CalendarTest, LongAbsenceClearsEveryMarkAlsoInTheStore) {
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 6);
  for (int i = 0; i < 6; ++i) GameGPS::SetBool("ischeck" + std::to_string(i), true);
  // 200000 s is more than two days, so the streak of six starts over and today becomes the new day
  // 1.
  Launch(kStart + 200000);
  EXPECT_EQ(ts->countday, 1);
  for (int i = 0; i < TimeSystem::kDays; ++i) {
    EXPECT_FALSE(ts->ischeck[i]);
    EXPECT_FALSE(ts->CheckMark[i]->activeSelf());
    // The cleared marks must reach the save too, or the next launch would bring back the six old
    // ones.
    EXPECT_EQ(GameGPS::GetString("ischeck" + std::to_string(i)), "0");
  }
  EXPECT_EQ(GameGPS::GetString("savetimereward"), std::to_string(kStart + 200000));
}

TEST_F(CalendarTest, DayFourteenWrapsToDayOneWithEveryDayFaded) {
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 14);
  for (int i = 0; i < 14; ++i) GameGPS::SetBool("ischeck" + std::to_string(i), true);
  // 100000 s is one day later, so the count goes from 14 to 15, past the last day, and becomes 1
  // again with all marks cleared.
  Launch(kStart + 100000);
  EXPECT_EQ(ts->countday, 1);
  EXPECT_TRUE(CalendarShown());
  EXPECT_TRUE(ClaimEnabled());
  // The highlight was computed for day 15.
  for (int k = 0; k < TimeSystem::kDays; ++k) EXPECT_FLOAT_EQ(ts->ImgReward[k]->color.a, 0.35f) << k;
  for (int i = 0; i < TimeSystem::kDays; ++i) EXPECT_EQ(GameGPS::GetString("ischeck" + std::to_string(i)), "0");
}

TEST_F(CalendarTest, CorruptDayNeverIndexesTheCalendar) {
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 40);
  plat::LogCapture log;
  // Only 1000 s have passed, so the day does not change and the stored 40 is what the calendar has
  // to deal with.
  Launch(kStart + 1000);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_TRUE(log.Contains("calendar day 40 is outside 1..14"));
  // Called directly although the button is disabled: the method checks the day itself, so nothing
  // is paid and the gems stay at 10.
  ts->GetReward();
  EXPECT_EQ(spawnboss::gems, 10);
}

// Stocks a damaged save may hold at the int limit stay there when a day
// pays into them.
TEST_F(CalendarTest, StocksAtTheIntLimitStayThere) {
  // One more on top of this value would overflow a signed int, so the payment has to stop at the
  // limit.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int day;
    int32_t* stock;
  };
  // Pairs each stock with a day that pays into it. Day 10 appears twice because its points go to
  // more than one stock and each one is checked at the limit.
  for (const Case& c : {Case{1, &spawnboss::gems}, Case{4, &RunesScript::point}, Case{10, &RunesScript::achivpoint},
                        Case{10, &spawnenemy::talachiev}, Case{14, &Artifacts::relics}}) {
    SCOPED_TRACE(c.day);
    // Every pass launches again, so the scene and the save of the pass before, with its claimed
    // day, have to go first.
    engine.Reset();
    GameGPS::ReplaceData(DataState{});
    GameGPS::SetString("savetimereward", std::to_string(kStart));
    GameGPS::SetInt("countday", c.day);
    *c.stock = kMax;
    // Ten seconds into an unclaimed day, so the reward is open without any change of day.
    Launch(kStart + 10);
    ASSERT_TRUE(ClaimEnabled());
    ts->GetReward();
    EXPECT_EQ(*c.stock, kMax);
  }
}

// Every day's reward, as the day's claim pays it.
struct DayReward {
  int day;
  // points is a single number because the same amount goes into three stocks: point, achivpoint
  // and talachiev.
  int gems, relics, points, potions;
  double coins;
  std::string en;  // floating text
};

class CalendarRewardTest : public CalendarTest, public ::testing::WithParamInterface<DayReward> {};

TEST_P(CalendarRewardTest, ClaimPaysTheDayOnce) {
  const DayReward& r = GetParam();
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", r.day);
  Launch(kStart + 10);
  ASSERT_TRUE(ClaimEnabled());
  ts->OpenPanel();
  // The first claim pays, disables the button, closes the calendar and stores the mark. The second
  // call finds the day claimed, so every amount below is expected once.
  ts->GetReward();
  ts->GetReward();  // a second click of the same frame
  EXPECT_EQ(spawnboss::gems, 10 + r.gems);
  EXPECT_EQ(Artifacts::relics, r.relics);
  EXPECT_EQ(RunesScript::point, r.points);
  EXPECT_EQ(RunesScript::achivpoint, r.points);
  EXPECT_EQ(spawnenemy::talachiev, r.points);
  EXPECT_EQ(Inventory::countitem, r.potions);
  EXPECT_EQ(spawnboss::coins, r.coins);
  EXPECT_FALSE(ClaimEnabled());
  EXPECT_FALSE(CalendarShown());
  // Days count from 1, the marks from 0, so day 14 has mark 13.
  EXPECT_TRUE(ts->CheckMark[r.day - 1]->activeSelf());
  EXPECT_EQ(GameGPS::GetString("ischeck" + std::to_string(r.day - 1)), "1");
  EXPECT_EQ(GameGPS::GetString("isinteractable"), "0");
  EXPECT_TRUE(FloatingShown(r.en)) << r.en;
}

// Gold on days 2, 6 and 11 is the 600, 900 and 1200 from SetUp. The note shortens only the last
// one, to 1.2K, and day 4 has the singular "point" where day 10 has "points".
INSTANTIATE_TEST_SUITE_P(Days, CalendarRewardTest,
                         ::testing::Values(DayReward{1, 25, 0, 0, 0, 0, "Got 25 gems"},
                                           DayReward{2, 0, 0, 0, 0, 600, "Got 600 gold"},
                                           DayReward{3, 0, 0, 0, 1, 0, "Got a greater magic potion"},
                                           DayReward{4, 0, 0, 1, 0, 0, "Got 1 attribute point"},
                                           DayReward{5, 0, 50, 0, 0, 0, "Got 50 magic stones"},
                                           DayReward{6, 0, 0, 0, 0, 900, "Got 900 gold"},
                                           DayReward{7, 0, 0, 0, 1, 0, "Got a greater magic potion"},
                                           DayReward{8, 0, 70, 0, 0, 0, "Got 70 magic stones"},
                                           DayReward{9, 35, 0, 0, 0, 0, "Got 35 gems"},
                                           DayReward{10, 0, 0, 2, 0, 0, "Got 2 attribute points"},
                                           DayReward{11, 0, 0, 0, 0, 1200, "Got 1.2K gold"},
                                           DayReward{12, 40, 0, 0, 0, 0, "Got 40 gems"},
                                           DayReward{13, 0, 0, 0, 1, 0, "Got a greater magic potion"},
                                           DayReward{14, 0, 100, 0, 0, 0, "Got 100 magic stones"}));

// A language without these texts must still get the reward: the potion arrives, while no floating
// text appears and the captions stay as the scene has them.
TEST_F(CalendarTest, OtherLanguagesGetTheRewardWithoutTexts) {
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 3);
  Launch(kStart + 10, "kr");
  EXPECT_EQ(ts->ButtonRewardText->text(), "Claim") << "the scene's caption stays";
  EXPECT_EQ(ts->texthow[0]->text(), "25 gems") << "the scene's reward captions are English";
  EXPECT_EQ(ts->texthow[13]->text(), "100 magic stones");
  EXPECT_EQ(ts->daystext[13]->text(), "Day 14");
  ts->GetReward();
  EXPECT_EQ(Inventory::countitem, 1);
  for (HitsComponent* h : Hits::sample) EXPECT_FALSE(h->gameObject()->activeSelf());
}

TEST_F(CalendarTest, RussianDayElevenPrintsThePlainNumber) {
  // Large enough for a short form to show: the Russian note prints all six digits, where the
  // English one turns 1200 into 1.2K.
  spawnboss::howmuchgold3 = 123456;
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 11);
  Launch(kStart + 10, "ru");
  EXPECT_EQ(Claim(), "Получить");
  ts->GetReward();
  EXPECT_TRUE(FloatingShown("Получено 123456 золота"));
  EXPECT_EQ(spawnboss::coins, 123456);
}

// Extreme answers and stored values: the calendar neither wraps nor trusts them.
struct Extreme {
  const char* name;
  // Sent as raw text, so that a row can hold numbers beyond any range the game accepts.
  std::string answer;
  // An empty optional leaves its key out of the save, which is not the same as storing a zero.
  std::optional<std::string> savetimereward, countday;  // stored before the launch
  bool claimed;                                         // day 1's mark stored
  bool completed;  // false: taken as no answer, nothing stored
  int day;
  bool claim;  // completed checks only
  std::string logged;
};

class CalendarExtremeTest : public CalendarTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(CalendarExtremeTest, ExtremesNeitherWrapNorCountAsAnAnswer) {
  const Extreme& x = GetParam();
  if (x.savetimereward) GameGPS::SetString("savetimereward", *x.savetimereward);
  // Stored as text, so the number reaches the game exactly as the row spells it.
  if (x.countday) GameGPS::SetString("countday", *x.countday);
  if (x.claimed) GameGPS::SetBool("ischeck0", true);
  plat::LogCapture log;
  // The date stays valid in every row, so a refusal can only come from the seconds.
  Launch(DateFor(kStart), x.answer);
  EXPECT_TRUE(log.Contains(x.logged)) << x.logged;
  EXPECT_EQ(ts->ButtonOpen->interactable, x.completed);
  EXPECT_EQ(GameGPS::HasKey("time"), x.completed);
  EXPECT_EQ(GameGPS::HasKey("isinteractable"), x.completed);
  // Also checked for refused answers, where the day keeps the 0 it had before any check.
  EXPECT_EQ(ts->countday, x.day);
  if (x.completed) {
    EXPECT_EQ(ClaimEnabled(), x.claim);
  }
}

// The accepted range is 0 to 2^40 with both ends included: 1099511627776 passes and one more does
// not. A stored start outside it is dropped and the calendar begins again at day 1, open even
// though that day was marked. Day 2147483647 stays as it is after a day, since adding 1 would
// overflow. The two rows for it share their input because a row checks one log line. In the last
// row 2200086400 s are left, and without whole days that is 83200 s, or 23:06.
INSTANTIATE_TEST_SUITE_P(
    Answers, CalendarExtremeTest,
    ::testing::Values(
        Extreme{"far below zero", "-9223372036854775800", {}, {}, false, false, 0, false, "are outside 0.."},
        Extreme{"one below zero", "-1", {}, {}, false, false, 0, false, "are outside 0.."},
        Extreme{"past 2^40", "1099511627777", {}, {}, false, false, 0, false, "are outside 0.."},
        Extreme{"2^40 itself", "1099511627776", {}, {}, false, true, 1, true, "time server date"},
        Extreme{"the last day counted, a day later", std::to_string(kStart + 100000), std::to_string(kStart),
                "2147483647", false, true, 2147483647, false, "calendar day 2147483647 is outside 1..14"},
        Extreme{"the last day counted, a day later: the countdown", std::to_string(kStart + 100000),
                std::to_string(kStart), "2147483647", false, true, 2147483647, false, "next calendar day in 00:00"},
        Extreme{"a day start below zero", std::to_string(kStart), "-9223372036854775808", "3", true, true, 1, true,
                "calendar day start -9223372036854775808 is outside 0..1099511627776"},
        Extreme{"a day start past 2^40", std::to_string(kStart), "9223372036854775807", "1", true, true, 1, true,
                "calendar day start 9223372036854775807 is outside 0..1099511627776"},
        // A day that began after the answer (a clock set far back) stays locked.
        Extreme{"a day start after the answer", "0", std::to_string(kStart), "1", true, true, 1, false,
                "next calendar day in 23:06"}),
    [](const ::testing::TestParamInfo<Extreme>& i) {
      // GoogleTest allows only letters, digits and underscores in a test name, so other characters
      // become underscores. The cast is needed because isalnum is undefined for negative char
      // values.
      std::string n;
      for (const char* c = i.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return n;
    });

// The calendar's gold captions use the caption form: an amount that rounds
// to zero leaves the caption empty.
TEST_F(CalendarTest, GoldCaptionsOfAmountsThatRoundToZeroAreEmpty) {
  struct Case {
    double gold;
    std::string caption;
  };
  // The border lies at one half: 0.3 rounds to 0 and gives no caption, 0.5 rounds up to 1.
  const Case cases[] = {{0.3, ""}, {0, ""}, {0.5, "1"}, {1500, "1.5K"}};
  Launch(kStart);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    spawnboss::howmuchgold = spawnboss::howmuchgold2 = spawnboss::howmuchgold3 = c.gold;
    // Opening the panel writes the captions again, so one launch serves all rows. The indices 1, 5
    // and 10 belong to the gold days 2, 6 and 11.
    ts->OpenPanel();
    EXPECT_EQ(ts->texthow[1]->text(), c.caption);
    EXPECT_EQ(ts->texthow[5]->text(), c.caption);
    EXPECT_EQ(ts->texthow[10]->text(), c.caption);
  }
}

// ---------------------------------------------------------------- offline income

class OfflineTest : public CalendarTest {
 protected:
  // Leaves the save as a check at that moment would have left it. The income is measured from
  // timeal, while the date serves the logged line about the time away.
  void StoreEarlierCheck(int64_t seconds) {
    GameGPS::SetString("time", DateFor(seconds));
    GameGPS::SetDouble("timeal", static_cast<double>(seconds));
    GameGPS::SetString("savetimereward", std::to_string(seconds));
    GameGPS::SetInt("countday", 1);
  }
};

TEST_F(OfflineTest, TenHoursAwayPayEightHoursOnce) {
  Quests::oversum = 19;
  StoreEarlierCheck(kStart);
  // An oversum of 19 earns 10 gold a second. The 36000 s away are cut to 8 hours, 28800 s, which
  // makes 288000.
  Launch(kStart + 36000);
  EXPECT_DOUBLE_EQ(TimeSystem::doxod, 288000);
  EXPECT_TRUE(ts->Panel->activeSelf());
  EXPECT_EQ(ts->Text->text(), "Extra Work income while you were away:\n288K <color=yellow>gold</color>");
  // The first call pays and closes the panel; the second finds nothing left to take, and so does
  // TakeOfflineIncome below. doxod itself keeps its value, so it cannot serve as a sign that gold
  // is still due.
  ts->CollectGold();
  ts->CollectGold();
  EXPECT_DOUBLE_EQ(spawnboss::coins, 288000);
  EXPECT_FALSE(ts->Panel->activeSelf());
  EXPECT_EQ(TimeSystem::TakeOfflineIncome(), 0) << "the double reward finds nothing left";
  EXPECT_DOUBLE_EQ(TimeSystem::doxod, 288000) << "kept for readers";
}

TEST_F(OfflineTest, IncomeThatRoundsToZeroLeavesTheNumberOut) {
  Quests::oversum = 0.0019;  // 0.001 gold a second: 0.1 for 100 s
  StoreEarlierCheck(kStart);
  Launch(kStart + 100);
  EXPECT_GT(TimeSystem::doxod, 0);
  EXPECT_LT(TimeSystem::doxod, 0.5);
  EXPECT_TRUE(ts->Panel->activeSelf());
  EXPECT_FALSE(ts->Text->text().empty());
  // Not a single digit may appear, so neither a "0" nor a fraction is shown for income below one
  // half.
  EXPECT_EQ(ts->Text->text().find_first_of("0123456789"), std::string::npos) << ts->Text->text();
}

TEST_F(OfflineTest, ClockSetBackPaysNothing) {
  Quests::oversum = 19;
  StoreEarlierCheck(kStart);
  // The time away comes out negative and counts as none, so the panel stays closed and collecting
  // adds nothing.
  Launch(kStart - 5000);
  EXPECT_EQ(TimeSystem::doxod, 0);
  EXPECT_FALSE(ts->Panel->activeSelf());
  ts->CollectGold();
  EXPECT_EQ(spawnboss::coins, 0);
}

TEST_F(OfflineTest, SecondCheckNeverPaysTheEarlierAbsenceAgain) {
  Quests::oversum = 19;
  StoreEarlierCheck(kStart);
  Launch(kStart + 1900);  // 1900 s away: 19000 gold
  // The tolerance of 100 gold equals ten seconds of play, room for the frames that pass while the
  // requests are under way.
  EXPECT_NEAR(TimeSystem::doxod, 19000, 100);
  ts->CollectGold();
  // The scene loads again a moment later: the new check sees only the new absence.
  engine.RunFrames(60, kDt);
  // One more second by the server, and about as much was played in between, so almost no absence
  // is left. The bound of 19 gold is less than two seconds of income; paying the earlier absence
  // again would bring 19000.
  Launch(kStart + 1901);
  EXPECT_LT(TimeSystem::doxod, 19);
  ts->CollectGold();
  EXPECT_LT(spawnboss::coins, 19000 + 19);
  EXPECT_GT(spawnboss::coins, 18900);
}

// ---------------------------------------------------------------- failures

struct BadAnswer {
  std::string seconds;
};

class BadSecondsTest : public CalendarTest, public ::testing::WithParamInterface<BadAnswer> {};

// Seconds that cannot be read end the check before anything is written. Every key is still absent
// afterwards, so the next launch starts from the same save.
TEST_P(BadSecondsTest, StoresNothingAndKeepsTheCalendarClosed) {
  plat::LogCapture log;
  Launch(DateFor(kStart), GetParam().seconds);
  EXPECT_FALSE(GameGPS::HasKey("countday"));
  EXPECT_FALSE(GameGPS::HasKey("savetimereward"));
  EXPECT_FALSE(GameGPS::HasKey("time"));
  EXPECT_FALSE(GameGPS::HasKey("isinteractable"));
  EXPECT_FALSE(CalendarShown());
  EXPECT_FALSE(ts->ButtonOpen->interactable);
  EXPECT_TRUE(log.Contains("time server seconds are not a number"));
}

// The whole text has to be one plain decimal number: digits after a gap, an exponent and a value
// too long for 64 bits are all refused.
INSTANTIATE_TEST_SUITE_P(Answers, BadSecondsTest,
                         ::testing::Values(BadAnswer{"abc"}, BadAnswer{""}, BadAnswer{"12 34"}, BadAnswer{"1e9"},
                                           BadAnswer{"99999999999999999999999"}));

// White space is allowed at both ends, such as the line break a server may add, but not between
// digits.
TEST_F(CalendarTest, SecondsWithWhiteSpaceAroundAreRead) {
  Launch(DateFor(kStart), "  2200000000\n");
  EXPECT_EQ(GameGPS::GetString("savetimereward"), "2200000000");
}

TEST_F(CalendarTest, UnreachableServerShowsTheErrorAndStoresNothing) {
  plat::Os::SetOffline(true);
  Launch(kStart);
  // rfind with position 0 tests only the beginning, since the text that follows the line break is
  // the error's own detail.
  EXPECT_EQ(ts->Text->text().rfind("<size=23>Temporary network error</size>: \n", 0), 0u) << ts->Text->text();
  EXPECT_FALSE(GameGPS::HasKey("countday"));
  EXPECT_FALSE(ts->ButtonOpen->interactable);
  plat::Os::SetOffline(false);
}

TEST_F(CalendarTest, TheNetworkErrorIsInThePlayersLanguage) {
  plat::Os::SetOffline(true);
  const std::pair<const char*, const char*> rows[] = {
      {"ru", "Временная ошибка сети"},        {"en", "Temporary network error"},
      {"kr", "일시적 네트워크 오류"},         {"jp", "一時的なネットワークエラー"},
      {"tw", "暫時性網路錯誤"},               {"sp", "Error de red temporal"},
      {"ge", "Vorübergehender Netzwerkfehler"}, {"", "Temporary network error"}};
  // One launch per language in the same test; a failed check stores nothing, so every row meets
  // the same save. The last row has no language code and reads English.
  for (const auto& [code, error] : rows) {
    Launch(kStart, code);
    EXPECT_EQ(ts->Text->text().rfind("<size=23>" + std::string(error) + "</size>: \n", 0), 0u)
        << code << ": " << ts->Text->text();
  }
  plat::Os::SetOffline(false);
}

TEST_F(CalendarTest, MalformedDateSkipsOnlyTheAwayLine) {
  Quests::oversum = 19;
  GameGPS::SetString("time", "yesterday");
  GameGPS::SetDouble("timeal", static_cast<double>(kStart));
  GameGPS::SetString("savetimereward", std::to_string(kStart));
  GameGPS::SetInt("countday", 1);
  plat::LogCapture log;
  // Neither date can be parsed, so there is no away line, but the seconds are good and the check
  // completes. The income comes from the 100 s since timeal, at 10 gold each.
  Launch("not a date <b>", std::to_string(kStart + 100));
  EXPECT_FALSE(log.Contains("away since the last check"));
  // The time played while the answer was on its way counts as played.
  EXPECT_NEAR(TimeSystem::doxod, 1000, 10);
  // The date is stored just as it was answered, without having been parsed first.
  EXPECT_EQ(GameGPS::GetString("time"), "not a date <b>");
}

TEST(CalendarText, ParsesSecondsAndDates) {
  // Above the 32-bit range, so the result must be 64 bits wide.
  EXPECT_EQ(TimeSystem::ParseSeconds("2200000000"), 2200000000);
  EXPECT_EQ(TimeSystem::ParseSeconds("-5"), -5);
  // A sign needs digits after it, and a hexadecimal prefix is no number here.
  EXPECT_FALSE(TimeSystem::ParseSeconds("+"));
  EXPECT_FALSE(TimeSystem::ParseSeconds("0x10"));
  auto a = TimeSystem::ParseDate("2024-02-28-23-59-59"), b = TimeSystem::ParseDate("2024-03-01-00-00-00");
  ASSERT_TRUE(a && b);
  // One second to midnight and then the whole of 29 February, together 86401 s.
  EXPECT_EQ(*b - *a, 86400 + 1);  // 2024 is a leap year
  // A day that does not exist is refused instead of rolling over to 1 March. The separators must
  // be dashes throughout, so the space in the last date fails too.
  EXPECT_FALSE(TimeSystem::ParseDate("2023-02-29-00-00-00"));
  EXPECT_FALSE(TimeSystem::ParseDate("2024-13-01-00-00-00"));
  EXPECT_FALSE(TimeSystem::ParseDate("2024-01-01 00-00-00"));
}

}  // namespace
