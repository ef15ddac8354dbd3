// The rewarded-video offer on the headless game scene: the ad button's
// timer, the offer and result texts with their grants, the reward fixed at
// the press, one waiting request, stale events, retries and the ad objects'
// lifetimes.
#include <functional>
#include <string>
#include <vector>

#include "ads_fixture.h"

namespace adstest {
namespace {

using plat::AdEvent;
using plat::AdNetwork;

// Tests press the real buttons or call the placer's static entry points, force the outcome of a
// show where the countdown does not matter, and then compare balances, texts and ad ids. Waits are
// game time in fixed steps, so limits can be checked a fraction of a second either side.
class AdsPlacerTest : public AdsTest {
 protected:
  // Claim with the next show forced, then run until the result is shown.
  void ClaimWatched() {
    // Forced before the press, because with a loaded video the press itself starts the show.
    AdNetwork::ForceShows({AdShowOutcome::Watched});
    ASSERT_TRUE(engine.Click("AdClaim"));
    ASSERT_TRUE(UntilResult());
  }
  // After a result: close it and wait for the next video to load.
  void NextVideoLoaded() {
    ASSERT_TRUE(engine.Click("AdOk"));
    // The placer may hold no ad for a moment, so the pointer is tested before its state. Without
    // this wait the next claim would become a waiting request.
    ASSERT_TRUE(FramesUntil([&] { return placer().videoAd() && placer().videoAd()->IsLoaded(); }, 120));
  }
  // Puts an event straight into the placer's queue, past the network, so a test can name any ad
  // id, including one already replaced.
  void Push(AdEvent kind, uint64_t ad) { placer().slot().queue()->Push({kind, ad, "", std::this_thread::get_id()}); }
};

TEST_F(AdsPlacerTest, ButtonWaitsTenSecondsOfGameTimeAndCancelRestartsIt) {
  Launch();
  plat::GameObject* button = placer().AdButton;
  // The limit is ten seconds: hidden at 9.9, shown at 10.1.
  Seconds(9.9f);
  EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(AdsPlacer::isadready);
  Seconds(0.2f);
  EXPECT_TRUE(Shown(button));
  EXPECT_TRUE(AdsPlacer::isadready);
  Seconds(30);
  EXPECT_TRUE(Shown(button)) << "the button stays until a cancel or a reward";

  ASSERT_TRUE(engine.Click("AdButton"));
  EXPECT_TRUE(Shown(placer().PanelAd));
  ASSERT_TRUE(engine.Click("AdCancel"));
  EXPECT_FALSE(Shown(placer().PanelAd));
  EXPECT_FALSE(AdsPlacer::isadready);
  Frames(1);
  EXPECT_FALSE(Shown(button)) << "cancel hides the button at once";
  // With the frame above this comes just short of ten seconds since the cancel, and the next 0.3
  // goes past it. A timer that had not gone back to zero would show the button here.
  Seconds(9.8f);
  EXPECT_FALSE(Shown(button));
  Seconds(0.3f);
  EXPECT_TRUE(Shown(button));

  // The other ad service's finished video restarts the timer as well.
  placer().gameObject()->GetComponent<AdsManager>()->OnAdsDidFinish("Rewarded_Android");
  // The timer is back at zero as soon as the call returns, but the button is hidden by the next
  // frame step.
  EXPECT_EQ(AdsPlacer::Timer, 0);
  Frames(1);
  EXPECT_FALSE(Shown(button));
}

TEST_F(AdsPlacerTest, AnOpenOfferIsNotRolledAgain) {
  LaunchReady();
  OpenOffer(1, 4);
  const std::string text = OfferText();
  OpenOffer(0, 8);  // the button pressed again while the offer is open
  EXPECT_EQ(OfferText(), text);
  // The first roll, kind 1 with amount 4, is still in place after the second press asked for kind
  // 0 with amount 8.
  EXPECT_EQ(AdsPlacer::numrew, 1);
  EXPECT_EQ(AdsPlacer::coinrew, 4);
  // The second press drew nothing, so its forced values are dropped before later code could draw
  // them.
  plat::Random::ClearForced();
}

// One row of the offer table: the forced kind and amount, the language, and the texts and grant
// that must come of them.
struct KindCase {
  std::string language;  // "" stands for a device language the game has no texts for
  int kind, roll;
  // Gold offers pay the roll times this value: 7 x 10 gives 70 and 6 x 1500 gives 9000, shown as
  // 9K. The gem, mana and potion rows do not depend on it.
  double bossGold;
  std::string claim, offer, result;
  // Runs after the result is shown and compares against the balances read just before the claim.
  std::function<void(AdsPlacerTest&)> expectGrant;
};

TEST_F(AdsPlacerTest, OfferTextsAndGrantsPerKindAndLanguage) {
  // The table's lambdas hold these by reference, so the values stored before each claim are the
  // ones they compare with.
  double coins = 0, mana = 0;
  int gems = 0;
  const std::vector<KindCase> cases = {
      {"en", 7, 7, 10, "Claim", "Get rewards after watching AD\n\n<color=yellow>70 Gold</color>",
       "Reward Claimed!\n\n<color=yellow><size=30>70 Gold</size></color>",
       [&](AdsPlacerTest&) { EXPECT_DOUBLE_EQ(spawnboss::coins - coins, 70); }},
      {"ge", 0, 6, 1500, "Beanspruchen",
       "Belohnungen erhalten Sie nach dem AD-Spielen.\n\n<color=yellow>9K Gold</color>",
       "Erlangt!\n\n<color=yellow><size=30>9K Gold</size></color>",
       [&](AdsPlacerTest&) { EXPECT_DOUBLE_EQ(spawnboss::coins - coins, 9000); }},
      {"ru", 1, 5, 10, "Требовать", "Получить награды после просмотра AD\n<color=cyan>5 драгоценность</color>",
       "Заявлена награда!\n<color=cyan><size=30>5 Джем</size></color>",
       [&](AdsPlacerTest&) { EXPECT_EQ(spawnboss::gems - gems, 5); }},
      {"kr", 2, 35, 10, "받기", "광고 시청후 보상 받기\n\n<color=cyan>35 마나</color>",
       "광고보상 획득 완료!\n\n<color=cyan><size=30>35 마나</size></color>",
       [&](AdsPlacerTest&) { EXPECT_NEAR(HealthEnergyBar::_currentEnergy - mana, 35, 1); }},
      {"jp", 3, 0, 10, "請求",
       "AD視聴後に報酬を獲得\n\n<color=cyan><size=30>レベルアップのヒント:リーダー</size></color>",
       "報酬請求!\n\n<color=cyan> <size=30>レベルアップのヒント:リーダー</size></color>",
       [&](AdsPlacerTest&) { EXPECT_EQ(Potions("booknecr"), 1); }},
      {"tw", 4, 0, 10, "宣稱", "觀看廣告後獲得獎勵\n\n<color=cyan><size=30>升級藥水:派對 </size></color>",
       "索償！\n\n<color=cyan><size=30>升級藥水:派對</size></color>",
       [&](AdsPlacerTest&) { EXPECT_EQ(Potions("bookmobs"), 1); }},
      {"sp", 5, 0, 10, "Afirmar",
       "Obtener recompensas después de ver AD\n\n<color=cyan><size=25>Daños x2 al líder durante 10 "
       "segundos</size></color>",
       "¡Rendición reclamada!\n\n<color=cyan><size=25>Daños x2 al líder durante 10 segundos</size></color>",
       [](AdsPlacerTest&) { EXPECT_TRUE(MobController::isactivedps); }},
      // A device language none of the seven codes matches: the amounts are
      // rolled all the same and English says what is paid.
      {"", 1, 3, 10, "Claim", "Get rewards after watching AD\n\n<color=cyan>3 Gem</color>",
       "Reward Claimed!\n\n<color=cyan><size=30>3 Gem</size></color>",
       [&](AdsPlacerTest&) { EXPECT_EQ(spawnboss::gems - gems, 3); }},
  };
  LaunchReady();
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.offer);
    // Set before the offer opens, as the offer text and the claim label are already in this
    // language.
    SettingOpen::language = c.language;
    spawnboss::addcoins = c.bossGold;
    OpenOffer(c.kind, c.roll);
    EXPECT_EQ(OfferText(), c.offer);
    EXPECT_EQ(placer().okbutton->text(), c.claim);
    EXPECT_TRUE(Shown(placer().ButtonOk));
    EXPECT_FALSE(Shown(placer().ButtonOk2));
    // The baselines are read anew for each row, because earlier rows have paid into the same
    // balances. Coins and gems must then match exactly or nearly to the last digit, while mana is
    // allowed to be off by 1.
    coins = spawnboss::coins;
    gems = spawnboss::gems;
    mana = HealthEnergyBar::_currentEnergy;
    auto* audio = plat::Audio::Recorder();
    // Emptied so that the single "coin" expected below can only come from this claim.
    audio->played.clear();
    ClaimWatched();
    EXPECT_EQ(OfferText(), c.result);
    c.expectGrant(*this);
    EXPECT_FALSE(Shown(placer().ButtonOk));
    EXPECT_FALSE(Shown(placer().ButtonCanel));
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].clip, "coin");
    EXPECT_FALSE(AdsPlacer::isadready) << "a reward restarts the offer's timer";
    EXPECT_LT(AdsPlacer::Timer, 0.1f);
    // Closing the result and waiting for a loaded video puts the scene back in the state the next
    // row starts from.
    NextVideoLoaded();
    EXPECT_FALSE(Shown(placer().PanelAd));
  }
}

TEST_F(AdsPlacerTest, RewardLogLinesNameTheKindAndAmountAndTheStoreIsSaved) {
  LaunchReady();
  spawnboss::addcoins = 12.5;
  // Kind 6 pays gold as well: a roll of 8 times 12.5 gives the 100 in the log line.
  OpenOffer(6, 8);
  plat::LogCapture log;
  ClaimWatched();
  EXPECT_EQ(log.Count("광고 유형 : 6"), 1);
  EXPECT_EQ(log.Count("골드 : 100"), 1);
  EXPECT_TRUE(plat::Prefs::Has("profile"));
}

TEST_F(AdsPlacerTest, TheRewardIsTheOneAskedForWhateverIsOpenedMeanwhile) {
  LaunchReady();
  // Free gems asked for; while the video plays a gem offer is opened.
  const int gems = spawnboss::gems;
  AdsPlacer::FreeGem();
  ASSERT_NE(placer().videoAd()->overlay(), nullptr);
  // This overwrites the current roll with 5 gems while the free-gems video plays. The grant must
  // still be 10 and the kind 9, so the reward cannot be read from the current roll when the video
  // ends.
  OpenOffer(1, 5);
  // The countdown ends about five seconds after the show, so half a second more is enough for the
  // reward to be paid.
  Seconds(5.5f);
  EXPECT_EQ(spawnboss::gems - gems, 10);
  EXPECT_EQ(AdsPlacer::numrew, 9);
  EXPECT_EQ(OfferText(), "Reward Claimed!\n\n<color=cyan><size=30>10 Gem</size></color>");
  ASSERT_TRUE(engine.Click("AdClose"));
  NextVideoLoaded();

  // An open gem offer, then the offline panel's double button: double income.
  TimeSystem::doxod = 100;
  // Double income is paid only while this flag is set.
  TimeSystem::offlineOpen = true;
  const double coins = spawnboss::coins;
  OpenOffer(1, 6);
  AdNetwork::ForceShows({AdShowOutcome::Watched});
  AdsPlacer::X2CoinAd();
  ASSERT_TRUE(UntilResult());
  // Twice the income of 100. The open offer of 6 gems adds nothing, so the gem gain stays at the
  // 10 from the first part.
  EXPECT_DOUBLE_EQ(spawnboss::coins - coins, 200);
  EXPECT_EQ(spawnboss::gems - gems, 10) << "the gem roll is lost";
  EXPECT_EQ(OfferText(), "Reward Claimed!: 200 <color=yellow> Gold</color>");
}

TEST_F(AdsPlacerTest, OneRequestWaitsAtATimeAndTheLastPressDecides) {
  // Starting at the limit offers the button right after the launch, while the first video is still
  // loading. That is the state in which a claim has to wait.
  AdsPlacer::Timer = 10;
  Launch();
  ASSERT_FALSE(placer().videoAd()->IsLoaded());
  const int shows = AdNetwork::ShowCount();
  const int gems = spawnboss::gems;
  OpenOffer(1, 4);
  ASSERT_TRUE(engine.Click("AdClaim"));
  EXPECT_TRUE(placer().requestWaiting());
  // The first claim no longer holds the offer open, so this one is rolled afresh and its 6 gems
  // replace the waiting 4.
  OpenOffer(1, 6);
  ASSERT_TRUE(engine.Click("AdClaim"));
  // Two outcomes are queued although one show is expected. If both claims were kept, the second
  // would be watched and paid too, and the counts below would show it.
  AdNetwork::ForceShows({AdShowOutcome::Watched, AdShowOutcome::Watched});
  ASSERT_TRUE(UntilResult());
  EXPECT_EQ(AdNetwork::ShowCount() - shows, 1);
  EXPECT_EQ(spawnboss::gems - gems, 6);
  EXPECT_FALSE(placer().requestWaiting());
  Seconds(2);
  EXPECT_EQ(AdNetwork::ShowCount() - shows, 1) << "no request is left over";
  // Clears the outcome that no show used, so it cannot decide a show in a later test.
  AdNetwork::ForceShows({});
}

TEST_F(AdsPlacerTest, StaleAndRepeatedEventsPayNothing) {
  LaunchReady();
  const uint64_t shownId = placer().videoAd()->id();
  OpenOffer(1, 5);
  const int gems = spawnboss::gems;
  ClaimWatched();
  ASSERT_EQ(spawnboss::gems - gems, 5);
  // The shown ad has already been replaced by the time the result is up, which gives the test one
  // id that is out of date and one that has never been shown.
  const uint64_t nextId = placer().videoAd()->id();
  ASSERT_NE(nextId, shownId);

  Push(AdEvent::Rewarded, shownId);  // a repeat from the replaced object
  Push(AdEvent::Closed, shownId);
  Push(AdEvent::Rewarded, nextId);  // the new object was never shown
  // The events are taken in the frame step, so the checks mean something only after frames have
  // run.
  Frames(3);
  EXPECT_EQ(spawnboss::gems - gems, 5);
  EXPECT_EQ(placer().videoAd()->id(), nextId) << "a stale close makes no new object";
}

TEST_F(AdsPlacerTest, EventsAfterTheComponentIsGoneDoNothing) {
  const int live = AdNetwork::LiveObjects();
  LaunchReady();
  // The shared pointer keeps the queue alive after its component is destroyed, so a late push
  // lands in a closed queue and not in freed memory.
  std::shared_ptr<AdEventQueue> oldQueue = placer().slot().queue();
  const uint64_t oldId = placer().videoAd()->id();
  AdsPlacer::FreeGem();  // a video on screen
  Frames(2);
  // A reload in the middle of the video, and again while the new scene's
  // loads are in flight.
  engine.LoadScene("SampleScene");
  EXPECT_TRUE(oldQueue->closed());
  Frames(5);
  engine.LoadScene("SampleScene");
  // An event for the first scene's video, pushed after two reloads. The closed queue drops it.
  oldQueue->Push({AdEvent::Rewarded, oldId, "", std::this_thread::get_id()});
  const int gems = spawnboss::gems;
  Seconds(2);
  EXPECT_EQ(spawnboss::gems, gems);
  // Objects of the two discarded scenes must be gone, including those whose loads were still
  // running at the second reload. Eight or twelve here would mean that a scene left its ads
  // behind.
  EXPECT_EQ(AdNetwork::LiveObjects() - live, 4) << "the offer, banner, interstitial and fixed-reward video";
  ASSERT_TRUE(placer().videoAd()->IsLoaded());
  // The instance pointer has to name the newest component, even though older ones were destroyed
  // around its creation.
  EXPECT_EQ(AdsPlacer::Instance(), &placer());
}

TEST_F(AdsPlacerTest, FailedLoadsAreTriedAgainAfterGrowingWaits) {
  ConfigureAds(0);
  plat::Os::SetOffline(true);
  Launch();
  // The launch has already made the first load, so its time opens the list and each later change
  // of the count adds one.
  std::vector<double> loads{plat::Time::timeAsDouble};
  int count = AdNetwork::LoadCount();
  // The six waits add up to 195 seconds, so 200 leaves room for all of them and for the frame each
  // failure takes.
  while (plat::Time::timeAsDouble < 200) {
    engine.Frame(kDt);
    if (AdNetwork::LoadCount() != count) {
      count = AdNetwork::LoadCount();
      loads.push_back(plat::Time::timeAsDouble);
    }
  }
  // Each try fails at the next frame; the wait starts there.
  const std::vector<double> waits = {5, 10, 20, 40, 60, 60};
  ASSERT_GE(loads.size(), waits.size() + 1);
  // A gap is the wait plus the frame in which the load failed, so the first is 5 seconds and one
  // step. The tolerance of one and a half steps covers rounding to whole frames.
  for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(loads[i + 1] - loads[i], waits[i] + kDt, 1.5 * kDt) << i;

  plat::Os::SetOffline(false);
  // The next try can be up to 60 seconds away, hence a far larger bound than the 120 frames used
  // for a plain load.
  ASSERT_TRUE(FramesUntil([&] { return placer().videoAd()->IsLoaded(); }, 60 * 70));
  EXPECT_EQ(placer().slot().nextRetryDelay(), 5) << "a filled load starts the waits again";
}

TEST_F(AdsPlacerTest, WatchedSkippedAndFailedVideosLeaveOneLiveObjectEach) {
  const int live = AdNetwork::LiveObjects();
  LaunchReady();
  EXPECT_EQ(AdNetwork::LiveObjects() - live, 4);
  const int gems = spawnboss::gems;

  // Reward and closed arrive together: handled in one frame, reward first.
  OpenOffer(1, 3);
  uint64_t id = placer().videoAd()->id();
  AdNetwork::ForceShows({AdShowOutcome::Watched});
  ASSERT_TRUE(engine.Click("AdClaim"));
  Frames(1);
  EXPECT_EQ(spawnboss::gems - gems, 3);
  EXPECT_TRUE(Shown(placer().ButtonOk2));
  EXPECT_NE(placer().videoAd()->id(), id);
  EXPECT_FALSE(placer().videoAd()->IsLoaded()) << "the next ad is loading";
  EXPECT_EQ(AdNetwork::LiveObjects() - live, 4);
  NextVideoLoaded();

  // Skipped: nothing paid, the button stays, a new ad loads.
  AdsPlacer::Timer = 10;
  OpenOffer(1, 6);
  id = placer().videoAd()->id();
  AdNetwork::ForceShows({AdShowOutcome::Skipped});
  ASSERT_TRUE(engine.Click("AdClaim"));
  Frames(2);
  EXPECT_EQ(spawnboss::gems - gems, 3);
  EXPECT_TRUE(Shown(placer().AdButton));
  // A skipped video is used up like a watched one: the id changes although nothing was paid.
  EXPECT_NE(placer().videoAd()->id(), id);
  EXPECT_EQ(AdNetwork::LiveObjects() - live, 4);
  ASSERT_TRUE(FramesUntil([&] { return placer().videoAd()->IsLoaded(); }, 120));

  // Failed to show: the same ad stays and the next press shows it.
  OpenOffer(1, 4);
  id = placer().videoAd()->id();
  AdNetwork::ForceShows({AdShowOutcome::FailedToShow});
  ASSERT_TRUE(engine.Click("AdClaim"));
  Frames(2);
  EXPECT_EQ(spawnboss::gems - gems, 3);
  // Unlike after a skip, the object is kept and still loaded, so the next claim needs no wait.
  EXPECT_EQ(placer().videoAd()->id(), id);
  EXPECT_TRUE(placer().videoAd()->IsLoaded());
  OpenOffer(1, 4);
  ClaimWatched();
  // 3 from the first claim and 4 from this one. Neither the skipped 6 nor the 4 whose show failed
  // was paid.
  EXPECT_EQ(spawnboss::gems - gems, 7);
  EXPECT_EQ(AdNetwork::LiveObjects() - live, 4);
}

TEST_F(AdsPlacerTest, EventsComeFromTheWorkerAndArePaidInTheFrameStep) {
  LaunchReady();
  OpenOffer(1, 4);
  const int gems = spawnboss::gems;
  AdNetwork::ForceShows({AdShowOutcome::Watched});
  ASSERT_TRUE(engine.Click("AdClaim"));
  // Raise what is due without running a frame: the events wait in the
  // component's queue, raised on the network's worker; nothing is paid.
  AdNetwork::CatchUp(plat::Time::timeAsDouble);
  // Taking the events by hand empties the queue before any frame step sees them, so their thread
  // ids can be read while the gems are still unpaid.
  std::vector<AdEventRecord> raised = placer().slot().queue()->Take();
  ASSERT_EQ(raised.size(), 3u);
  for (const AdEventRecord& e : raised) EXPECT_NE(e.raisedOn, std::this_thread::get_id());
  EXPECT_EQ(spawnboss::gems, gems);
  // Put back whole and in the order taken, so the frame step meets the reward before the close,
  // just as if the test had not looked.
  for (AdEventRecord& e : raised) placer().slot().queue()->Push(std::move(e));
  Frames(1);
  EXPECT_EQ(spawnboss::gems - gems, 4);
}

TEST_F(AdsPlacerTest, DoubleIncomeIsOneClaim) {
  LaunchReady();
  TimeSystem::doxod = 50;
  TimeSystem::offlineOpen = true;
  const double coins = spawnboss::coins;
  // A skip comes first to show that the claim is closed by the payment and not by the press.
  AdNetwork::ForceShows({AdShowOutcome::Skipped});
  AdsPlacer::X2CoinAd();
  Frames(2);
  EXPECT_TRUE(TimeSystem::offlineOpen) << "a skipped video leaves the claim open";
  ASSERT_TRUE(FramesUntil([&] { return placer().videoAd()->IsLoaded(); }, 120));

  AdNetwork::ForceShows({AdShowOutcome::Watched});
  AdsPlacer::X2CoinAd();
  ASSERT_TRUE(UntilResult());
  // Twice the income of 50, after which the claim is closed.
  EXPECT_DOUBLE_EQ(spawnboss::coins - coins, 100);
  EXPECT_FALSE(TimeSystem::offlineOpen);
  NextVideoLoaded();

  AdNetwork::ForceShows({AdShowOutcome::Watched});
  AdsPlacer::X2CoinAd();
  ASSERT_TRUE(UntilResult());
  // The total is still 100, so the third video paid nothing, and the result text has a gap where
  // the amount would stand.
  EXPECT_DOUBLE_EQ(spawnboss::coins - coins, 100);
  EXPECT_EQ(OfferText(), "Reward Claimed!:  <color=yellow> Gold</color>");
}

TEST_F(AdsPlacerTest, OnlyAVideoWatchedToItsEndPays) {
  LaunchReady();
  const int gems = spawnboss::gems;
  OpenOffer(1, 5);
  ASSERT_TRUE(engine.Click("AdClaim"));
  // No outcome is forced in this test, so both videos run their real countdown on an overlay.
  plat::GameObject* overlay = placer().videoAd()->overlay();
  ASSERT_NE(overlay, nullptr);
  Frames(1);
  // The overlay takes every pointer event, the ad button's too.
  EXPECT_EQ(engine.HitTest(placer().AdButton->CanvasRect().Center()), overlay);
  // Three seconds is short of the five-second countdown, so this close counts as a skip.
  Seconds(3);
  ASSERT_TRUE(engine.Click("AdClose"));
  Frames(2);
  EXPECT_EQ(spawnboss::gems, gems);
  EXPECT_TRUE(Shown(placer().AdButton));
  EXPECT_EQ(placer().videoAd()->overlay(), nullptr);
  ASSERT_TRUE(FramesUntil([&] { return placer().videoAd()->IsLoaded(); }, 120));

  OpenOffer(1, 5);
  ASSERT_TRUE(engine.Click("AdClaim"));
  // 4.9 seconds is just before the end of the countdown and the 0.2 that follows carries it past.
  // The payment comes while the video is still on screen, before the close.
  Seconds(4.9f);
  EXPECT_EQ(spawnboss::gems, gems);
  Seconds(0.2f);
  EXPECT_EQ(spawnboss::gems - gems, 5) << "paid when the countdown ends";
  ASSERT_TRUE(engine.Click("AdClose"));
  Frames(2);
  // The close after a paid countdown must not pay a second time.
  EXPECT_EQ(spawnboss::gems - gems, 5);
  EXPECT_FALSE(Shown(placer().AdButton));
}

TEST_F(AdsPlacerTest, CircleEmptiesClockwiseThenFillsBack) {
  Launch();
  plat::Image* c = placer().AnimCircle;
  // Seven seconds is half of a pass, so a full pass from one end to the other takes fourteen.
  Seconds(7);
  EXPECT_NEAR(c->fillAmount(), 0.5f, 0.01f);
  EXPECT_TRUE(c->fillClockwise);
  // Now at 14.1 seconds, just past the turn, where only the direction can be told apart.
  Seconds(7.1f);
  EXPECT_FALSE(c->fillClockwise);
  // At 21.1 seconds the circle is 7.1 seconds into filling back, about 0.507 of the way, and the
  // tolerance is twice that of the first check.
  Seconds(7);
  EXPECT_NEAR(c->fillAmount(), 0.5f, 0.02f);
  EXPECT_FALSE(c->fillClockwise);
}

}  // namespace
}  // namespace adstest
