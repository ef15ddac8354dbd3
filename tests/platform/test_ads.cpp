// The local ad network: loads timed in game time, fill and forced outcomes,
// events raised on the worker and released frame by frame, listeners that
// stop, settings that fall back one by one.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/time.h"

namespace {

using plat::AdEvent;
using plat::AdNetwork;

// Runs the local ad network on the engine's clock in fixed steps of a sixtieth of a second, and
// checks which events reach a listener, when and on which thread. A test configures the network,
// makes an ad bound to a Recorder, starts a load or a show, runs frames and then takes what has
// arrived. Events are raised on a worker thread, so the Recorder is locked on both sides. The
// settings, the offline flag and the engine are shared by the whole process, which is why the
// fixture restores them around a test.
constexpr float kDt = 1.f / 60.f;

struct Seen {
  AdEvent kind;
  std::string message;
  // Kept so that a test can tell the worker from its own thread.
  std::thread::id thread;
  double time;  // game time when raised (the worker runs inside a frame's catch-up)
};

// Collects events as a game component would: a lock, nothing else.
struct Recorder {
  std::mutex mu;
  std::vector<Seen> events;
  // The callback holds a bare pointer to this Recorder, so the Recorder must outlive the ad; the
  // tests declare it first, and locals are destroyed in reverse order.
  plat::AdListener Listener() {
    return [this](AdEvent k, const std::string& m) {
      std::lock_guard lk(mu);
      events.push_back({k, m, std::this_thread::get_id(), 0});
    };
  }
  // Empties the list under the same lock, so an event is handed out once and the next call returns
  // only what came later.
  std::vector<Seen> Take() {
    std::lock_guard lk(mu);
    return std::exchange(events, {});
  }
};

class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Log::SetEcho(false);
    // Comes before the new settings, so loads an earlier test left pending are gone.
    engine.Reset();
    plat::Os::SetOffline(false);
    // A fill rate of 1 takes chance out: a load succeeds unless the test goes offline or forces a
    // failure.
    Configure({{"loadDelay", 2}, {"fillRate", 1}});
  }
  void TearDown() override {
    engine.Reset();
    plat::Os::SetOffline(false);
  }
  // Clears the whole configuration first, so a key of an earlier case cannot linger, and has the
  // network read its settings only after they are set.
  static void Configure(const nlohmann::json& ads) {
    plat::Config::Clear();
    plat::Config::Set("ads", ads);
    AdNetwork::Configure();
  }
  // The caller must keep the returned pointer: the network does not hold the object alive, as the
  // live count shows once one is freed.
  std::shared_ptr<plat::AdObject> Rewarded(Recorder& r) {
    auto ad = AdNetwork::CreateRewarded("unit");
    ad->SetListener(r.Listener());
    return ad;
  }
  void Frames(int n) { engine.RunFrames(n, kDt); }
  plat::Engine& engine = plat::Engine::Get();
};

TEST_F(AdNetworkTest, LoadEndsAfterItsDelayInGameTime) {
  struct Case {
    const char* name;
    double fillRate;
    bool offline;
    std::vector<plat::AdLoadOutcome> forced;
    AdEvent expected;
    std::string message;
  };
  // The rows fix the precedence: offline beats a forced outcome, and a forced outcome beats the
  // fill rate, whether that is 0 or 1.
  const Case cases[] = {
      {"filled", 1, false, {}, AdEvent::Loaded, ""},
      {"no fill", 0, false, {}, AdEvent::FailedToLoad, "No fill"},
      {"offline", 1, true, {}, AdEvent::FailedToLoad, "Network unreachable"},
      {"forced failure", 1, false, {plat::AdLoadOutcome::Failed}, AdEvent::FailedToLoad, "No fill"},
      {"forced fill", 0, false, {plat::AdLoadOutcome::Filled}, AdEvent::Loaded, ""},
      {"offline beats forcing", 1, true, {plat::AdLoadOutcome::Filled}, AdEvent::FailedToLoad, "Network unreachable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each row resets the engine itself.
    engine.Reset();
    Configure({{"loadDelay", 2}, {"fillRate", c.fillRate}});
    plat::Os::SetOffline(c.offline);
    AdNetwork::ForceLoads(c.forced);
    Recorder rec;
    auto ad = Rewarded(rec);
    ad->Load();
    // With a delay of 2 s, 1.95 s is about 117 frames and must stay silent; the further 0.1 s
    // passes the due time near frame 120.
    engine.RunSeconds(1.95f, kDt);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_FALSE(ad->IsLoaded());
    engine.RunSeconds(0.1f, kDt);
    std::vector<Seen> got = rec.Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, c.expected);
    EXPECT_EQ(got[0].message, c.message);
    EXPECT_NE(got[0].thread, std::this_thread::get_id()) << "raised on the worker";
    EXPECT_EQ(ad->IsLoaded(), c.expected == AdEvent::Loaded);
  }
}

TEST_F(AdNetworkTest, EventsRaisedDuringAFrameReachTheNextOne) {
  // Even with no delay the result waits for a frame, so a caller never gets its listener called
  // from within Load().
  Configure({{"loadDelay", 0}, {"fillRate", 1}});
  Recorder rec;
  auto ad = Rewarded(rec);
  AdNetwork::ForceShows({plat::AdShowOutcome::Watched});
  ad->Load();
  EXPECT_TRUE(rec.Take().empty()) << "nothing is raised inside the call";
  Frames(1);
  ASSERT_EQ(rec.Take().size(), 1u);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_FALSE(ad->IsLoaded()) << "an ad plays once";
  EXPECT_TRUE(rec.Take().empty());
  // The three are the opening, the reward and the closing, queued by Show() and released together
  // by the next frame.
  EXPECT_EQ(AdNetwork::PendingEvents(), 3u);
  Frames(1);
  std::vector<Seen> got = rec.Take();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, AdEvent::Opening);
  // The reward comes before the closing, so a listener that acts on Closed already knows whether
  // it was earned.
  EXPECT_EQ(got[1].kind, AdEvent::Rewarded);
  EXPECT_EQ(got[2].kind, AdEvent::Closed);
  EXPECT_EQ(AdNetwork::PendingEvents(), 0u);
}

TEST_F(AdNetworkTest, ShowingWhatIsNotLoadedFailsToShow) {
  Recorder rec;
  auto ad = Rewarded(rec);
  // Nothing was loaded; the failure arrives as an event one frame later, like a success would.
  ad->Show();
  Frames(1);
  std::vector<Seen> got = rec.Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, AdEvent::FailedToShow);
  EXPECT_EQ(got[0].message, "Ad not ready");
}

TEST_F(AdNetworkTest, NoEventAfterDestroyOrAClearedListenerOrALaterLoad) {
  Recorder rec;
  auto destroyed = Rewarded(rec);
  auto silenced = Rewarded(rec);
  auto reloaded = Rewarded(rec);
  const int live = AdNetwork::LiveObjects();
  destroyed->Load();
  silenced->Load();
  reloaded->Load();
  engine.RunSeconds(1, kDt);
  // Restarts the delay at 1 s, so this ad is due at 3 s. The run to 2.5 s passes the old due time
  // of 2 s and must be silent; the run to 3.5 s brings the single Loaded.
  reloaded->Load();  // the first load's end no longer counts
  destroyed->Destroy();
  silenced->SetListener({});
  // Destroy() takes the object off the count at once though the test still holds it; clearing a
  // listener does not.
  EXPECT_EQ(AdNetwork::LiveObjects(), live - 1);
  engine.RunSeconds(1.5f, kDt);
  EXPECT_TRUE(rec.Take().empty());
  EXPECT_FALSE(destroyed->IsLoaded());
  EXPECT_FALSE(reloaded->IsLoaded());
  engine.RunSeconds(1, kDt);
  std::vector<Seen> got = rec.Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].kind, AdEvent::Loaded);
  silenced.reset();
  EXPECT_EQ(AdNetwork::LiveObjects(), live - 2) << "a freed object is gone too";
}

TEST_F(AdNetworkTest, AnEngineResetDropsWhatIsPending) {
  Recorder rec;
  auto ad = Rewarded(rec);
  ad->Load();
  engine.Reset();
  EXPECT_EQ(AdNetwork::PendingEvents(), 0u);
  // Runs past the 2 s delay, so a load that survived the reset would show up here.
  engine.RunSeconds(3, kDt);
  EXPECT_TRUE(rec.Take().empty());
}

TEST_F(AdNetworkTest, TheSeedDecidesTheFills) {
  Configure({{"loadDelay", 0}, {"fillRate", 0.5}});
  // Seeding at the start of a run restarts the sequence, so equal seeds must give the same 24
  // letters, one per load.
  auto run = [&](uint64_t seed) {
    AdNetwork::Seed(seed);
    Recorder rec;
    auto ad = Rewarded(rec);
    std::string fills;
    for (int i = 0; i < 24; ++i) {
      ad->Load();
      Frames(1);
      for (const Seen& s : rec.Take()) fills += s.kind == AdEvent::Loaded ? 'F' : '-';
    }
    return fills;
  };
  const std::string a = run(11), b = run(11), c = run(12);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Both letters have to occur, or equal strings would prove nothing about the seed.
  EXPECT_NE(a.find('F'), std::string::npos);
  EXPECT_NE(a.find('-'), std::string::npos);
}

TEST_F(AdNetworkTest, BadSettingsLogOneLineEachAndKeepTheirDefaults) {
  struct Case {
    nlohmann::json ads;
    // The number of log lines expected, one for each setting refused.
    int lines;
    plat::AdSettings expected;
  };
  // Starts from the defaults and changes only what a row expects to be accepted, so the
  // expectations follow the defaults.
  auto with = [](auto change) {
    plat::AdSettings s;
    change(s);
    return s;
  };
  // Settings are judged one by one: a bad neighbour does not undo a good value. With retryFirst 10
  // and retryMax 8 both are valid alone, but the maximum lies below the first, so only retryMax
  // falls back and one line is logged.
  const Case cases[] = {
      {nlohmann::json::object(), 0, {}},
      {{{"fillRate", 0.25}, {"loadDelay", 1}, {"videoSeconds", 3}}, 0,
       with([](plat::AdSettings& s) { s.fillRate = 0.25, s.loadDelay = 1, s.videoSeconds = 3; })},
      {{{"fillRate", 2}}, 1, {}},
      {{{"fillRate", "all"}, {"loadDelay", -1}}, 2, {}},
      {{{"videoSeconds", 0}, {"retryFirst", nullptr}}, 2, {}},
      {{{"retryFirst", 10}, {"retryMax", 8}}, 1, with([](plat::AdSettings& s) { s.retryFirst = 10; })},
      {{{"rewarded", ""}, {"banner", 7}, {"interstitial", "i"}}, 2,
       with([](plat::AdSettings& s) { s.interstitialId = "i"; })},
      {"ads", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads.dump());
    // Made anew for each row, so the count covers this row's settings alone.
    plat::LogCapture log;
    Configure(c.ads);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines);
    plat::AdSettings s = AdNetwork::Settings();
    EXPECT_EQ(s.fillRate, c.expected.fillRate);
    EXPECT_EQ(s.loadDelay, c.expected.loadDelay);
    EXPECT_EQ(s.videoSeconds, c.expected.videoSeconds);
    EXPECT_EQ(s.retryFirst, c.expected.retryFirst);
    EXPECT_EQ(s.retryMax, c.expected.retryMax);
    EXPECT_EQ(s.rewardedId, c.expected.rewardedId);
    EXPECT_EQ(s.bannerId, c.expected.bannerId);
    EXPECT_EQ(s.interstitialId, c.expected.interstitialId);
  }
  plat::LogCapture log;
  Configure({{"fillRate", 5}});
  EXPECT_TRUE(log.Contains("ads.fillRate: 5 is not a number from 0 to 1; using 1"));
}

TEST_F(AdNetworkTest, ShownValuesAreEscapedAndCutAfterWholeCharacters) {
  std::string korean;
  // Fifty characters of three bytes make 150 bytes, long enough for the shown value to be cut.
  for (int i = 0; i < 50; ++i) korean += "\xea\xb0\x80";
  plat::LogCapture log;
  Configure({{"banner", nlohmann::json::array({"\x7f\xc2\x9b" + korean})}});
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string line = log.Lines()[0];
  // Searching from position 0 tests how the line starts. The control bytes appear as written-out
  // escapes while the Korean text stays as it is.
  EXPECT_EQ(line.rfind("ads.banner: [\"\\x7f\\xc2\\x9b\xea\xb0\x80", 0), 0u) << line;
  // The dots must follow a complete three-byte character; a cut inside one would leave broken
  // UTF-8 in the log.
  EXPECT_NE(line.find("\xea\xb0\x80... is not a unit id"), std::string::npos) << line;
}

}  // namespace
