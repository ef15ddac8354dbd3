// The banner and interstitial component and the fixed-reward video on the
// headless game scene.
#include <string>

#include "ads_fixture.h"
#include "screens/game_scenes.h"

namespace adstest {
namespace {

using plat::AdNetwork;

// Both accessors dereference the component pointers in `ads` on every call and do not check them,
// so a test launches the scene before using them. Nothing is cached, and after a reload they give
// the new scene's components.
class AdNetworkScreenTest : public AdsTest {
 protected:
  AdNetworkManager& network() const { return *ads.network; }
  AdNetworkReward& fixed() const { return *ads.fixedReward; }
  // False both when there is no video object and when one is still loading, so it can be polled
  // from the launch on and across the replacement of a shown video.
  bool FixedLoaded() const { return fixed().m_AD_RewardVideo() && fixed().m_AD_RewardVideo()->IsLoaded(); }
};

TEST_F(AdNetworkScreenTest, BannerTopsTheScreenOnceLoaded) {
  Launch();
  // The overlay object already exists while the banner loads. Only the strip's visibility tells
  // whether the load has ended, which is why both are checked.
  plat::GameObject* banner = network().bannerView()->overlay();
  ASSERT_NE(banner, nullptr) << "asked for at once";
  EXPECT_FALSE(ShownByName("AdBannerStrip"));
  Seconds(0.6f);
  ASSERT_TRUE(ShownByName("AdBannerStrip"));
  plat::Rect r = banner->CanvasRect();
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.w, plat::kCanvasWidth);
  Seconds(60);
  EXPECT_TRUE(ShownByName("AdBannerStrip")) << "never hidden while the scene lives";
}

TEST_F(AdNetworkScreenTest, NoFillMeansNoBanner) {
  ConfigureAds(0.5, 0);
  Launch();
  // Three seconds is five times the wait after which the test above sees the strip, so its absence
  // here is not just a slow load.
  Seconds(3);
  EXPECT_FALSE(ShownByName("AdBannerStrip"));
}

TEST_F(AdNetworkScreenTest, InterstitialShownOnlyOnceLoadedAndReplacedAfterClosing) {
  Launch();
  // Ids tell a replaced ad object from the same one kept. The show count tells whether a press
  // really put an ad on screen.
  const uint64_t first = network().interstitialAd()->id();
  const int shows = AdNetwork::ShowCount();
  network().ShowInterstitialAd();  // still loading: a new one instead
  EXPECT_EQ(AdNetwork::ShowCount(), shows);
  EXPECT_NE(network().interstitialAd()->id(), first);
  EXPECT_EQ(network().interstitialAd()->overlay(), nullptr);

  // The lambda asks the manager for its ad on each frame, because the object it holds may be
  // replaced while the test waits. The bound of 120 frames turns a load that never ends into a
  // failure.
  ASSERT_TRUE(FramesUntil([&] { return network().interstitialAd()->IsLoaded(); }, 120));
  const uint64_t shown = network().interstitialAd()->id();
  network().ShowInterstitialAd();
  ASSERT_NE(network().interstitialAd()->overlay(), nullptr);
  Frames(1);
  // Capturing starts after the show, so the counts below cover this one closing.
  plat::LogCapture log;
  ASSERT_TRUE(engine.Click("AdClose"));
  Frames(2);
  EXPECT_EQ(log.Count("HandleOnInterstitialAdClosed event received."), 1);
  EXPECT_NE(network().interstitialAd()->id(), shown);
  // Two frames after the close the replacement must exist but still be loading, so a wait for the
  // load has to follow before another show.
  EXPECT_FALSE(network().interstitialAd()->IsLoaded());
  EXPECT_FALSE(ShownByName("AdInterstitial"));
  ASSERT_TRUE(FramesUntil([&] { return network().interstitialAd()->IsLoaded(); }, 120));
  // Sixty further frames with the count still at 1 show that neither the new load nor later frames
  // handle the same close again.
  Frames(60);
  EXPECT_EQ(log.Count("HandleOnInterstitialAdClosed event received."), 1);
}

// The cases share one scene and their order matters. "kr" has no text of its own here and must
// leave the label as "ru" set it, and "en" must then bring back the starting text. With "kr"
// first, its expected text would be wrong.
TEST_F(AdNetworkScreenTest, FixedRewardVideoPaysTenGemsOnceAndShowsItsResult) {
  struct Case {
    std::string language;
    std::string text;
  };
  const std::string before = "Reward Claimed!\n\n<color=cyan><size=30>10 Gem</size></color>";
  const Case cases[] = {
      {"ru", "Заявлена награда!\n\n<color=cyan><size=30>10 Джем</size></color>"},
      {"kr", "Заявлена награда!\n\n<color=cyan><size=30>10 Джем</size></color>"},  // keeps what it had
      {"en", before},
  };
  plat::LogCapture log;
  // Taken before the launch, so the difference checked below counts just the objects this scene
  // creates.
  const int live = AdNetwork::LiveObjects();
  Launch();
  EXPECT_EQ(fixed().TextAd->text(), before);

  // Before the first load ends nothing shows, and nothing waits either.
  const int shows = AdNetwork::ShowCount();
  AdNetworkReward::ShowFixedRewardVideo();
  ASSERT_TRUE(FramesUntil([&] { return FixedLoaded(); }, 120));
  // The extra frames after the load give a remembered press time to start a show. The unchanged
  // show count proves that the early press was dropped.
  Frames(30);
  EXPECT_EQ(AdNetwork::ShowCount(), shows);
  EXPECT_EQ(log.Count("HandleRewardedAdLoaded event received"), 1);

  // The balance is moved forward after each case, so each one expects a gain of 10 and not 10, 20
  // and 30.
  int gems = spawnboss::gems;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SettingOpen::language = c.language;
    log.Clear();
    // A forced outcome is used up by a show, so it is set anew in each case. It also skips the
    // countdown: opening, reward and close are all handled within the single frame that follows.
    AdNetwork::ForceShows({plat::AdShowOutcome::Watched});
    AdNetworkReward::ShowFixedRewardVideo();
    Frames(1);
    EXPECT_EQ(spawnboss::gems - gems, 10);
    gems = spawnboss::gems;
    EXPECT_EQ(fixed().TextAd->text(), c.text);
    EXPECT_TRUE(Shown(fixed().PanelAd));
    EXPECT_EQ(log.Count("광고완료"), 1);
    EXPECT_EQ(log.Count("HandleRewardedAdOpening event received"), 1);
    EXPECT_EQ(log.Count("HandleRewardedAdClosed event received"), 1);
    // Still four, as the shown video is replaced and its old object released. A leak would add one
    // per case.
    EXPECT_EQ(AdNetwork::LiveObjects() - live, 4);
    ASSERT_TRUE(FramesUntil([&] { return FixedLoaded(); }, 120));
    EXPECT_EQ(spawnboss::gems, gems);
    // Closing the panel here is what lets the next case prove that its own reward opened it.
    ASSERT_TRUE(engine.Click("AdRewardOk"));
    EXPECT_FALSE(Shown(fixed().PanelAd));
  }
}

TEST_F(AdNetworkScreenTest, FixedRewardVideoClosedEarlyPaysNothing) {
  Launch();
  ASSERT_TRUE(FramesUntil([&] { return FixedLoaded(); }, 120));
  const int gems = spawnboss::gems;
  AdNetworkReward::ShowFixedRewardVideo();
  // With no forced outcome the video plays on an overlay, which has to exist before its close
  // button can be clicked.
  ASSERT_NE(fixed().m_AD_RewardVideo()->overlay(), nullptr);
  Seconds(2);
  ASSERT_TRUE(engine.Click("AdClose"));
  Seconds(1);
  EXPECT_EQ(spawnboss::gems, gems);
  EXPECT_FALSE(Shown(fixed().PanelAd));
  EXPECT_TRUE(FixedLoaded()) << "a new video loaded";
}

TEST_F(AdNetworkScreenTest, FailedToShowIsLoggedWithItsMessage) {
  Launch();
  ASSERT_TRUE(FramesUntil([&] { return FixedLoaded(); }, 120));
  plat::LogCapture log;
  // A failed show does not use up the video: one frame later it is still loaded.
  AdNetwork::ForceShows({plat::AdShowOutcome::FailedToShow});
  AdNetworkReward::ShowFixedRewardVideo();
  Frames(1);
  EXPECT_TRUE(log.Contains("HandleRewardedAdFailedToShow event received with message: "));
  EXPECT_TRUE(FixedLoaded());
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

// The whole game scene as the executable builds it.
class AdsInGameTest : public ::testing::Test {
 protected:
  // Tests start offline with an empty store in their own temporary folder. No scene is loaded
  // here, because each test first decides whether the network is reachable.
  void SetUp() override {
    plat::Log::SetEcho(false);
    plat::Engine::Get().Reset();
    ASSERT_TRUE(plat::Config::LoadDefaults(plat::Config::DefaultPath()));
    ConfigureAds();
    plat::Os::SetDataDir(tmp_.str());
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
    plat::Prefs::Open(tmp_.str());
    ResetAdStatics();
    RegisterGameScenes();
  }
  // The engine is reset while the temporary folder still exists, since members are destroyed after
  // TearDown. The offline flag is static and would otherwise carry over into later tests.
  void TearDown() override {
    plat::Engine::Get().Reset();
    plat::Os::SetOffline(false);
  }
  TempFolder tmp_{"boss-ads-game"};
};

TEST_F(AdsInGameTest, NothingClickableHidesUnderTheBanner) {
  plat::Engine& e = plat::Engine::Get();
  plat::Os::SetOffline(false);
  e.LoadScene("SampleScene");
  // Eleven seconds takes the scene past the ten-second wait of the ad button, so that button is
  // among those checked.
  e.RunSeconds(11, kDt);
  plat::GameObject* strip = e.FindIncludingInactive("AdBannerStrip");
  ASSERT_TRUE(strip && strip->activeInHierarchy());
  int buttons = 0;
  e.ForEachObject([&](plat::GameObject* o) {
    if (!o->activeInHierarchy() || !o->GetComponent<plat::Button>()) return;
    const plat::Rect r = o->CanvasRect();
    if (r.y >= kBattleAreaBottom) return;  // the tabs' lists scroll under each other
    ++buttons;
    // Canvas y grows downwards from the top edge, so a button is clear of the banner when its top
    // is at least the banner's height.
    EXPECT_GE(r.y, plat::kAdBannerHeight) << o->str();
    plat::GameObject* hit = e.HitTest(r.Center());
    bool reached = false;
    // The hit may be a child of the button, such as its label, so the walk climbs the parents
    // until it meets the button. With no hit the loop does not run and the button counts as
    // covered.
    for (plat::GameObject* h = hit; h; h = h->parent()) reached |= h == o;
    EXPECT_TRUE(reached) << o->str() << " is covered by " << (hit ? hit->str() : std::string("nothing"));
  });
  // Keeps the test from passing on a walk that found hardly any buttons.
  EXPECT_GT(buttons, 5);
}

TEST_F(AdsInGameTest, TheFreeGemsEntryCanBePressedOnlyWhileAVideoIsLoaded) {
  plat::Engine& e = plat::Engine::Get();
  // Looked up on every call, because the scene is loaded twice and a kept pointer would belong to
  // the first one.
  auto entry = [&e] { return e.FindIncludingInactive("FreeVideoEntry")->GetComponent<plat::Button>(); };
  auto loaded = [] {
    AdNetworkReward* r = AdNetworkReward::Instance();
    return r && r->m_AD_RewardVideo() && r->m_AD_RewardVideo()->IsLoaded();
  };
  // Offline no video loads: greyed out, and a press shows nothing.
  e.LoadScene("SampleScene");
  e.RunSeconds(3, kDt);
  EXPECT_FALSE(entry()->interactable);
  const int shows = AdNetwork::ShowCount();
  ASSERT_TRUE(e.Click("AllButtonsButton"));
  // The click's result is not asserted, since what matters is that no show follows it.
  e.Click("FreeVideoEntry");
  e.RunFrames(2, kDt);
  EXPECT_EQ(AdNetwork::ShowCount(), shows);

  // Online: pressable once loaded, greyed out again while the next one loads.
  plat::Os::SetOffline(false);
  e.LoadScene("SampleScene");
  EXPECT_FALSE(entry()->interactable) << "nothing has loaded yet";
  for (int i = 0; i < 120 && !loaded(); ++i) e.Frame(kDt);
  ASSERT_TRUE(loaded());
  // One more frame lets the entry follow the video's state.
  e.Frame(kDt);
  EXPECT_TRUE(entry()->interactable);
  AdNetwork::ForceShows({plat::AdShowOutcome::Watched});
  ASSERT_TRUE(e.Click("AllButtonsButton"));
  ASSERT_TRUE(e.Click("FreeVideoEntry"));
  e.Frame(kDt);
  EXPECT_EQ(AdNetwork::ShowCount(), shows + 1);
  EXPECT_FALSE(loaded());
  EXPECT_FALSE(entry()->interactable);
  for (int i = 0; i < 120 && !loaded(); ++i) e.Frame(kDt);
  e.Frame(kDt);
  EXPECT_TRUE(entry()->interactable);
}

}  // namespace
}  // namespace adstest
