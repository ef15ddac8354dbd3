#pragma once
// A tour of every screen of the game: the game scene as the executable
// builds it, on the headless engine (fixed step, seeded random source,
// forced ad rolls, a fresh store, the local services server on a stopped
// clock and an ad network that fills every request), with every tab and
// every panel opened in turn the way a player opens it (pop-ups and the
// dialogs inside panels too: item info, quantity, purchase receipt, the
// chosen attribute node, the ad videos' results, the rebirth). At each stop, once
// the frame has settled, a visitor is called with the stop.
//
// Use it from any test program (header only: every test program has tests/
// on its include path and links the game and its server):
//
//   #include "screens/panel_tour.h"
//
//   class MyTourTest : public paneltour::PanelTourTest {};
//   TEST_F(MyTourTest, Something) {
//     Tour("en", [&](const paneltour::Stop& stop) {
//       // stop.name: "tutorial-3", "tab-party", "missions", "item-info", ...
//       // stop.panel: the root of what the stop opened (its widgets are the
//       //             panel's own); null only for a stop that has none
//       // stop.shown: whether that panel is shown (the review prompt only
//       //             opens for "ru" and "en")
//       // the scene is live here: engine.activeScene(), Obj(name), TextOf(name)
//     });
//   }
//
// The language is one of the seven game codes ("ru", "en", "kr", "jp", "tw",
// "sp", "ge"), the device set to that language; or "" for a device whose
// language the game has no texts for (no code is picked, as under
// LANG=C.UTF-8). `TourStops()` lists the stops' names in tour order.
//
// Screenshots: with PANEL_TOUR_SHOTS naming a folder, every stop is also
// written there as <language or "none">-<NN>-<stop>.png (450 x 1000), e.g.
//   PANEL_TOUR_SHOTS=/tmp/shots build/default/test_screens --gtest_filter='Layout*'
// A tour that cannot open a panel fails with the stop's name and goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/config.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "battle/spawnboss.h"
#include "progression/prestige_panel.h"
#include "progression/time_system.h"
#include "save/gamegps.h"
#include "screens/ads_fixture.h"
#include "screens/ad_network_reward.h"
#include "screens/ads_placer.h"
#include "screens/ask_review.h"
#include "screens/screens_fixture.h"
#include "server/services_server.h"
#include "text/language.h"

namespace paneltour {

struct Stop {
  std::string name;
  std::string language;              // the code toured, "" for none
  plat::GameObject* panel = nullptr;  // the root of what this stop opened
  bool shown = false;                 // panel is shown
};
using Visitor = std::function<void(const Stop&)>;

// The device language that leads the game to a code ("" leads to none).
inline std::string DeviceLanguageFor(std::string_view code) {
  constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"ru", "ru_RU.UTF-8"}, {"en", "en_US.UTF-8"}, {"kr", "ko_KR.UTF-8"}, {"jp", "ja_JP.UTF-8"},
      {"tw", "zh_TW.UTF-8"}, {"sp", "es_ES.UTF-8"}, {"ge", "de_DE.UTF-8"}};
  for (const auto& [c, name] : kNames)
    if (c == code) return std::string(name);
  return "C.UTF-8";
}

class PanelTourTest : public screentest::ScreensTest {
 protected:
  // The services server's stopped clock, and how long ago the stored game
  // was last played (so the offline income has something to pay).
  static constexpr int64_t kServerSeconds = 2200000000;
  static constexpr int64_t kAwaySeconds = 3 * 3600;

  void SetUp() override {
    ScreensTest::SetUp();
    adstest::ResetAdStatics();
    PrestigePanel::doneRelics = PrestigePanel::donePoints = 0;
  }
  void TearDown() override {
    ScreensTest::TearDown();
    if (server_) server_->Stop();
    server_.reset();
    plat::Os::SetOffline(true);
    plat::Os::SetLanguageOverride("en_US");
    SettingOpen::language = "en";
  }

  // Boots the game scene in `language` and visits every stop in order.
  void Tour(std::string_view language, const Visitor& visit) {
    language_ = std::string(language);
    visit_ = visit;
    stopIndex_ = 0;
    Boot();
    Launched();
    Tabs();
    Entries();
    SkillPanels();
    PartyPanels();
    Overlays();
    Ads();
    Rebirth();
  }

  // The stops' names in tour order (a tour in English, visiting nothing).
  std::vector<std::string> TourStops() {
    std::vector<std::string> names;
    Tour("en", [&](const Stop& s) { names.push_back(s.name); });
    return names;
  }

  // One frame, after the HTTP answers asked for have arrived, so every
  // answer lands at the first frame after its request whatever the network
  // took (as the headless runner does).
  void Step() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (plat::HttpInFlight() > 0 && plat::MainQueue::Empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.Frame(screentest::kDt);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  bool StepsUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  // Presses a widget by name (whatever lies over it: the tour opens panels,
  // the layout test judges what covers them).
  bool Press(std::string_view name) {
    const bool ok = engine.Click(name);
    EXPECT_TRUE(ok) << "tour (" << Lang() << "): cannot press " << name;
    Step();
    return ok;
  }
  // Switches tab by its bar button (the current tab's button is disabled).
  void Tab(int button) {
    const std::string name = "TabButton" + std::to_string(button);
    auto* b = Any(name) ? Any(name)->GetComponent<plat::Button>() : nullptr;
    if (b && !b->interactable) return;
    Press(name);
  }
  // Watches a video to its end and closes it, as a player does.
  void WatchVideo() {
    EXPECT_TRUE(StepsUntil([this] { return IsShown("AdVideo"); }, 60 * 5)) << "tour (" << Lang() << "): no video";
    StepsUntil([this] { return !IsShown("AdCountdown") || Any("AdCountdown")->GetComponent<plat::Text>()->text() ==
                                                              "Reward earned"; },
               60 * 30);
    if (IsShown("AdVideo")) Press("AdClose");
    Step();
  }
  plat::GameObject* Any(std::string_view name) const { return engine.activeScene()->Find(name); }
  bool IsShown(std::string_view name) const {
    plat::GameObject* o = Any(name);
    return o && o->activeInHierarchy();
  }

  // Lets the frame settle, writes the screenshot if asked, calls the visitor.
  // `mayBeHidden`: the panel opens only under some languages.
  void Visit(const std::string& name, std::string_view panelName, bool mayBeHidden = false) {
    Steps(3);
    Stop stop;
    stop.name = name;
    stop.language = language_;
    stop.panel = panelName.empty() ? nullptr : Any(panelName);
    stop.shown = stop.panel && stop.panel->activeInHierarchy();
    if (!mayBeHidden) {
      EXPECT_TRUE(stop.shown) << "tour (" << Lang() << "): stop " << name << " did not open " << panelName;
    }
    ++stopIndex_;
    if (const char* folder = std::getenv("PANEL_TOUR_SHOTS"); folder && *folder) {
      std::filesystem::create_directories(folder);
      char number[8];
      std::snprintf(number, sizeof number, "%02d", stopIndex_);
      const std::string file = std::string(folder) + "/" + Lang() + "-" + number + "-" + name + ".png";
      EXPECT_TRUE(plat::WriteScreenshot(file)) << file;
    }
    if (visit_) visit_(stop);
  }
  std::string Lang() const { return language_.empty() ? "none" : language_; }

 private:
  void Boot() {
    plat::Os::SetLanguageOverride(DeviceLanguageFor(language_));
    SettingOpen::language = language_;
    server_ = std::make_unique<boss::ServicesServer>(boss::ServicesOptions{
        plat::Os::AppVersion(), [] { return std::chrono::system_clock::time_point(std::chrono::seconds(kServerSeconds)); }});
    const int port = server_->Start(0);
    ASSERT_GT(port, 0);
    plat::Config::Set("services.scheme", "http");
    plat::Config::Set("services.host", "127.0.0.1");
    plat::Config::Set("services.port", port);
    plat::Os::SetOffline(false);
    adstest::ConfigureAds();
    // A game played before: the jobs earn, the last check was hours ago.
    GameGPS::SetDouble("oversum", 40);
    GameGPS::SetDouble("timeal", static_cast<double>(kServerSeconds - kAwaySeconds));
    GameGPS::SetString("time", boss::ServerDateText(std::chrono::system_clock::time_point(
                                   std::chrono::seconds(kServerSeconds - kAwaySeconds))));
    // The ad button is due from the start, so it is on every screen.
    AdsPlacer::Timer = 10;
    Launch();
    auto* ts = engine.FindObjectOfType<TimeSystem>();
    ASSERT_NE(ts, nullptr);
    EXPECT_TRUE(StepsUntil([ts] { return !ts->time.empty(); }, 600)) << "tour: the time check never completed";
  }

  // What a returning player's launch shows, top first: the tutorial of a
  // store that never finished it, the calendar, the offline income.
  void Launched() {
    for (int page = 0; page < 12 && IsShown("TutorialPanel"); ++page) {
      Visit("tutorial-" + std::to_string(page), "TutorialPanel");
      if (!Press("TutorialNext")) break;
    }
    if (IsShown("CalendarPanel")) {
      Visit("calendar", "CalendarPanel");
      Press("CalendarExitButton");
    } else {
      ADD_FAILURE() << "tour (" << Lang() << "): the calendar did not open at launch";
    }
    Visit("offline-income", "OfflinePanel");
    if (IsShown("OfflinePanel")) Press("OfflineCollectButton");
  }

  void Tabs() {
    const char* names[] = {"party", "leader", "skill", "jobs", "shop"};
    const char* panels[] = {"Panel1", "Panel3", "Panel4", "Panel5", "Panel6"};
    for (int k = 0; k < 5; ++k) {
      Tab(k + 1);
      Visit(std::string("tab-") + names[k], panels[k]);
    }
    // A purchase with gems shows its receipt.
    spawnboss::gems += 1000;
    Steps(2);
    Press("GemShopBuy0");
    Visit("gem-shop-bought", "GemShopSuccess");
    Press("GemShopOk");
    Tab(1);
  }

  // Opens the "..." panel and presses one of its entries.
  void Entry(std::string_view entry) {
    if (!IsShown("PanelAllButtons")) Press("AllButtonsButton");
    Press(entry);
  }

  void Entries() {
    Press("AllButtonsButton");
    Visit("entries", "PanelAllButtons");
    Press("AllButtonsButton");

    Entry("AchievementsEntry");
    Visit("missions", "MissionsPanel");
    Press("MissionsExitButton");

    Entry("RewardsEntry");
    Visit("calendar-entry", "CalendarPanel");
    Press("CalendarExitButton");

    // An item in the grid, received as loot is (with its pop-up).
    Inventory::AddItem("helm3", 1);
    Step();
    Visit("item-received", "ItemPopUp", true);
    StepsUntil([this] { return !IsShown("ItemPopUp"); }, 60 * 10);
    Entry("InventoryEntry");
    Visit("inventory", "InventoryWindow");
    // The item info answers while the shop logic is open.
    if (auto* shop = engine.FindObjectOfType<InventoryShop>(); shop && Inventory::_internal) {
      if (!InventoryShop::_Active) shop->Open("Store-1");
      Step();
      if (InventoryIcon* icon = Inventory::_internal->grid.FirstIcon("helm3")) Inventory::Focus(icon);
      Visit("item-info", "ItemInfoPanel");
      if (InventoryIcon* icon = Inventory::_internal->grid.FirstIcon("helm3")) {
        // Carried out of the grid and let go there, as a player asks for it.
        Inventory::_internal->grid.BeginDrag(icon);
        Inventory::_internal->ShowDrop(icon);
        Inventory::_internal->grid.icon = {};
        Visit("inventory-quantity", "InventoryDropDialog");
        Press("InventoryDropCancel");
      }
      Press("ItemSellAllReveal");
      Visit("item-sell-all", "ItemSellAll");
    } else {
      ADD_FAILURE() << "tour: no inventory";
    }
    Press("InventoryClose");
  }

  void SkillPanels() {
    struct Opened {
      const char* stop;
      const char* open;
      const char* panel;
      const char* close;
    };
    const Opened panels[] = {{"passive-buff", "SkillPassiveButton", "PassivePanel", "PassiveClose"},
                             {"stones", "SkillStonesButton", "StonesPanel", "StonesClose"},
                             {"attribute-tree", "SkillTreeButton", "RunePanel", "RunesClose"}};
    for (const Opened& p : panels) {
      Tab(3);
      Press(p.open);
      Visit(p.stop, p.panel);
      // A node of the tree chosen: its description and the upgrade button.
      if (std::string_view(p.panel) == "RunePanel") {
        Press("RuneNode0");
        Visit("attribute-node", p.panel);
      }
      Press(p.close);
    }
  }

  void PartyPanels() {
    Tab(1);
    Press("PartyInfo0");
    Visit("member-info", "MemberInfoPanel");
    Press("MemberInfoClose");
  }

  void Overlays() {
    Press("SettingsButton");
    Visit("settings", "SettingsPanel");
    Press("LanguageButton");
    Visit("settings-language", "SettingsLanguagePanel");
    Press("LanguageClose");
    if (IsShown("SettingsPanel")) Press("SettingsClose");

    const char* help[] = {"HelpAttributesEntry", "HelpStonesEntry", "HelpPassiveEntry", "HelpJobsEntry"};
    const char* pages[] = {"help-attributes", "help-stones", "help-passive", "help-jobs"};
    for (int i = 0; i < 4; ++i) {
      Entry(help[i]);
      Visit(pages[i], "AboutPanel");
      Press("AboutClose");
    }

    if (auto* review = engine.FindObjectOfType<AskReview>()) {
      review->OpenAskReview();
      Visit("review-prompt", "ReviewPanel", true);
      review->Cancel();
    } else {
      ADD_FAILURE() << "tour: no review prompt";
    }
  }

  void Ads() {
    auto* placer = engine.FindObjectOfType<AdsPlacer>();
    ASSERT_NE(placer, nullptr);
    EXPECT_TRUE(StepsUntil([&] { return IsShown("AdButton") && placer->videoAd() && placer->videoAd()->IsLoaded(); },
                           60 * 20))
        << "tour (" << Lang() << "): the ad button never showed";
    // A gem reward of the first amount.
    plat::Random::ForceInt(1);
    plat::Random::ForceInt(0);
    Press("AdButton");
    Visit("ad-offer", "PanelAd");
    if (Press("AdClaim")) {
      WatchVideo();
      EXPECT_TRUE(StepsUntil([&] { return IsShown("AdOk"); }, 60 * 20)) << "tour: the offer's video never ended";
      Visit("ad-result", "PanelAd");
      Press("AdOk");
    }
    EXPECT_TRUE(StepsUntil(
        [] {
          auto* reward = AdNetworkReward::Instance();
          return reward && reward->m_AD_RewardVideo() && reward->m_AD_RewardVideo()->IsLoaded();
        },
        60 * 20))
        << "tour: no free-gems video";
    Entry("FreeVideoEntry");
    WatchVideo();
    EXPECT_TRUE(StepsUntil([&] { return IsShown("AdRewardOk"); }, 60 * 20)) << "tour: the free gems never came";
    Visit("free-gems-result", "PanelAdReward");
    if (IsShown("AdRewardOk")) Press("AdRewardOk");
  }

  void Rebirth() {
    BossController::deathnum = PrestigePanel::kRebirthStage;
    Tab(3);
    Steps(40);  // the rebirth button follows the stage within half a second
    Press("SkillRebirthButton");
    Visit("rebirth-confirm", "RebirthConfirm");
    if (Press("RebirthYesButton")) {
      EXPECT_TRUE(StepsUntil([this] { return IsShown("RebirthOkButton") && !IsShown("AnimLetsGo"); }, 60 * 20))
          << "tour: no rebirth result";
      Visit("rebirth-result", "RebirthDone");
      Press("RebirthOkButton");
    }
  }

  std::string language_;
  Visitor visit_;
  int stopIndex_ = 0;
  std::unique_ptr<boss::ServicesServer> server_;
};

}  // namespace paneltour
