#include "screens/ads_scene.h"

#include <algorithm>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/pictures.h"
#include "platform/ui.h"
#include "screens/ad_network_manager.h"
#include "screens/ad_network_reward.h"
#include "screens/ads_manager.h"
#include "screens/ads_placer.h"
#include "text/ui_kit.h"

namespace {

using plat::Color;
using plat::GameObject;

constexpr Color kPanelColor{0.12f, 0.15f, 0.22f, 1};
constexpr Color kAdButtonColor{0.75f, 0.25f, 0.2f, 1};
constexpr Color kCircleColor{1, 0.85f, 0.3f, 0.45f};
// At the battle's left edge under the calendar and mission buttons, clear
// of the party's places.
constexpr uikit::Box kAdButtonBox{16, 660, 150, 150};
constexpr uikit::Box kPanelBox{90, 760, 900, 760};
constexpr uikit::Box kTextBox{30, 30, 840, 470};

// A full-screen panel with its box and main text.
GameObject* ModalPanel(plat::Scene& s, const std::string& name, const std::string& textName, plat::Text** text) {
  GameObject* panel = uikit::Dimmer(s, name, nullptr);
  GameObject* box = uikit::Panel(s, name + "Box", panel, kPanelBox, kPanelColor);
  *text = uikit::Label(s, textName, box, kTextBox, "", 52);
  return box;
}

void BuildAdButton(plat::Scene& s, AdsPlacer* placer) {
  GameObject* button = uikit::Panel(s, "AdButton", nullptr, kAdButtonBox, kAdButtonColor);
  plat::Image* circle = uikit::Picture(s, "AdCircle", button, {0, 0, kAdButtonBox.w, kAdButtonBox.h}, "", kCircleColor);
  circle->filled = true;
  circle->fillMethod = plat::FillMethod::Radial;
  circle->raycastTarget = false;
  uikit::Label(s, "AdButtonText", button, {0, 0, kAdButtonBox.w, kAdButtonBox.h}, "AD", 56);
  uikit::PictureFace(button, "button_ad");
  // On the round picture the countdown sweeps a disc, not the button's square.
  if (plat::PictureFolder::Has("ad_ring")) circle->sprite = "ad_ring";
  button->AddComponent<plat::Button>()->AddListener([placer] { placer->ShowAdPanel(); });
  placer->AdButton = button;
  placer->AnimCircle = circle;
}

void BuildOfferPanel(plat::Scene& s, AdsPlacer* placer) {
  GameObject* box = ModalPanel(s, "PanelAd", "AdText", &placer->TextAd);
  placer->PanelAd = box->parent();
  placer->TextAd->SetText("Get rewards after watching AD");
  placer->ButtonOk = uikit::TextButton(s, "AdClaim", box, {60, 560, 360, 140}, "Claim", 52, &placer->okbutton)
                         ->gameObject();
  placer->ButtonCanel =
      uikit::TextButton(s, "AdCancel", box, {480, 560, 360, 140}, "Cancel", 52, &placer->nobutton)->gameObject();
  placer->ButtonOk2 = uikit::TextButton(s, "AdOk", box, {270, 560, 360, 140}, "OK", 52)->gameObject();
  placer->ButtonOk->GetComponent<plat::Button>()->AddListener([placer] { placer->Show(); });
  placer->ButtonCanel->GetComponent<plat::Button>()->AddListener([placer] { placer->CancelPanel(); });
  placer->ButtonOk2->GetComponent<plat::Button>()->AddListener([placer] { placer->ShowAd(); });
}

void BuildFixedRewardPanel(plat::Scene& s, AdNetworkReward* reward) {
  GameObject* box = ModalPanel(s, "PanelAdReward", "AdRewardText", &reward->TextAd);
  GameObject* panel = box->parent();
  reward->PanelAd = panel;
  // The panel only ever shows this result; players of the languages the
  // result has no text for read it in English.
  reward->TextAd->SetText("Reward Claimed!\n\n<color=cyan><size=30>10 Gem</size></color>");
  reward->ButtonOk2 = uikit::TextButton(s, "AdRewardOk", box, {270, 560, 360, 140}, "OK", 52)->gameObject();
  reward->ButtonOk2->GetComponent<plat::Button>()->AddListener([panel] { panel->SetActive(false); });
  panel->SetActive(false);
}

// The offline-income panel's double button asks for the double-income
// video; the collect button moves over to make room beside it.
void BuildDoubleIncomeButton(plat::Scene& s) {
  GameObject* window = s.Find("OfflineWindow");
  if (!window) return;
  if (GameObject* collect = s.Find("OfflineCollectButton")) collect->SetBox(40, 440, 400, 130);
  uikit::TextButton(s, "OfflineDoubleButton", window, {460, 440, 400, 130}, "Collect x2", 46)->AddListener([] {
    AdsPlacer::X2CoinAd();
  });
}

// The banner covers the top strip of the canvas, where the battle shows the
// gold and gem counters and the top buttons open panels. What still lies
// under the strip moves: the counters beside the stage numbers, the buttons
// to a column at the battle's right edge.
}  // namespace

void MakeRoomForTheBanner(plat::Scene& s) {
  struct Move {
    const char* name;
    uikit::Box box;
    int fontSize;  // 0: unchanged
  };
  constexpr Move kCounters[] = {
      {"GoldIcon", {12, 142, 60, 60}, 0},
      {"GoldText", {76, 130, 154, 84}, 42},
      {"GemIcon", {856, 142, 60, 60}, 0},
      {"GemText", {920, 130, 150, 84}, 42},
  };
  for (const Move& m : kCounters) {
    GameObject* o = s.Find(m.name);
    if (!o || o->CanvasRect().y >= plat::kAdBannerHeight) continue;
    o->SetBox(m.box.x, m.box.y, m.box.w, m.box.h);
    if (auto* t = o->GetComponent<plat::Text>(); t && m.fontSize) t->fontSize = m.fontSize;
  }
  // Buttons under the strip, left to right, become a column at the right
  // edge of the battle, below the boss's bars.
  std::vector<GameObject*> buttons;
  // Only buttons of the screen itself: a panel's own buttons move with it.
  auto onScreen = [](const GameObject* o) {
    const plat::Rect p = o->parent() ? o->parent()->CanvasRect() : plat::Rect{};
    return p.x == 0 && p.y == 0 && p.w == plat::kCanvasWidth && p.h == plat::kCanvasHeight;
  };
  s.ForEach([&](GameObject* o) {
    // A retired open button (hidden for good) takes no place in the column.
    if (o->isUI && o->activeSelf() && o->GetComponent<plat::Button>() && onScreen(o) &&
        o->CanvasRect().y < plat::kAdBannerHeight)
      buttons.push_back(o);
  });
  std::sort(buttons.begin(), buttons.end(),
            [](GameObject* a, GameObject* b) { return a->CanvasRect().x < b->CanvasRect().x; });
  float y = 400;
  for (GameObject* b : buttons) {
    const plat::Rect from = b->CanvasRect();
    const plat::Rect parent = b->parent() ? b->parent()->CanvasRect() : plat::Rect{};
    b->SetBox(960 - parent.x, y - parent.y, from.w, from.h);
    y += from.h + 10;
  }
  // The party-spell caption ends left of the column.
  if (GameObject* label = s.Find("PartySpellLabel")) label->SetBox(560, 370, 390, 70);
}

AdsScene BuildAds(plat::Scene& s) {
  AdsScene out;
  GameObject* leader = s.Find("Leader");

  GameObject* adObj = s.Create("AdObj");
  adObj->AddComponent<plat::AudioSource>();
  out.placer = adObj->AddComponent<AdsPlacer>();
  out.listener = adObj->AddComponent<AdsManager>();
  out.placer->NecrObj = leader;
  out.placer->AdObj = adObj;
  out.listener->NecrObj = leader;

  out.network = s.Create("AdNetworkManager")->AddComponent<AdNetworkManager>();
  out.fixedReward = s.Create("AdNetworkReward")->AddComponent<AdNetworkReward>();

  BuildAdButton(s, out.placer);
  BuildOfferPanel(s, out.placer);
  BuildFixedRewardPanel(s, out.fixedReward);
  BuildDoubleIncomeButton(s);
  return out;
}
