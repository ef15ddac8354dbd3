#pragma once
// The battle area (with the items) and the ads on the headless engine: fixed
// step, forced rolls, a local ad network whose loads take `loadDelay` s and
// whose outcomes a test can force.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "battle/battle_fixture.h"
#include "battle/party_fixture.h"
#include "items/inventory.h"
#include "platform/ads.h"
#include "platform/prefs.h"
#include "progression/time_system.h"
#include "screens/ad_network_manager.h"
#include "screens/ad_network_reward.h"
#include "screens/ads_manager.h"
#include "screens/ads_placer.h"
#include "screens/ads_scene.h"
#include "temp_folder.h"

namespace adstest {

using battletest::kDt;
using plat::AdShowOutcome;

inline void ResetAdStatics() {
  AdsPlacer::Timer = 0;
  AdsPlacer::isadready = false;
  AdsPlacer::numrew = 0;
  AdsPlacer::videorew = 0;
  AdsPlacer::coinrew = 0;
  TimeSystem::doxod = 0;
  TimeSystem::offlineOpen = false;
}

// Ad settings of the tests: quick loads, everything filled.
inline void ConfigureAds(double loadDelay = 0.5, double fillRate = 1) {
  plat::Config::Set("ads", {{"loadDelay", loadDelay},
                            {"fillRate", fillRate},
                            {"videoSeconds", 5},
                            {"retryFirst", 5},
                            {"retryMax", 60},
                            {"rewarded", "test-rewarded"},
                            {"banner", "test-banner"},
                            {"interstitial", "test-interstitial"}});
  plat::AdNetwork::Configure();
}

class AdsTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    battletest::BattleTest::SetUp();
    partytest::ConfigureGame();
    ConfigureAds();
    plat::Os::SetOffline(false);
    plat::Os::SetDataDir(tmp_.str());
    plat::Prefs::Open(tmp_.str());
    ResetAdStatics();
    extraBuilder = [this](plat::Scene& s) { ads = BuildAds(s); };
  }
  void TearDown() override {
    battletest::BattleTest::TearDown();
    plat::Os::SetOffline(false);
  }

  AdsPlacer& placer() const { return *ads.placer; }
  // Launches with the ad button due and runs until the offer's video loaded.
  void LaunchReady() {
    AdsPlacer::Timer = 10;
    Launch();
    ASSERT_TRUE(FramesUntil([&] { return placer().videoAd() && placer().videoAd()->IsLoaded(); }, 120));
  }
  // Opens the offer with the kind and amount rolls forced.
  void OpenOffer(int kind, int amountRoll = 0) {
    plat::Random::ForceInt(kind);
    if (kind <= 2 || kind >= 6) plat::Random::ForceInt(amountRoll);
    placer().ShowAdPanel();
  }
  std::string OfferText() const { return placer().TextAd->text(); }
  bool Shown(plat::GameObject* o) const { return o && o->activeInHierarchy(); }
  bool ShownByName(const std::string& name) const {
    plat::GameObject* o = engine.FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  // Runs until the offer's result is on its panel.
  bool UntilResult(int maxFrames = 60 * 10) {
    return FramesUntil([&] { return Shown(placer().ButtonOk2) && Shown(placer().PanelAd); }, maxFrames);
  }
  int Potions(const std::string& id) const { return items.inventory->CountItem(id); }

  AdsScene ads;
  TempFolder tmp_{"boss-ads"};
};

}  // namespace adstest
