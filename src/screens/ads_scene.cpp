#include "screens/ads_scene.h"

#include "platform/audio.h"
#include "platform/ui.h"
#include "screens/ad_network_manager.h"
#include "screens/ad_network_reward.h"
#include "screens/ads_manager.h"
#include "screens/ads_placer.h"
#include "text/ui_kit.h"

namespace {

using plat::Color;
using plat::GameObject;

constexpr Color kPanelColor{0.12f, 0.15f, 0.22f, 0.98f};
constexpr Color kAdButtonColor{0.75f, 0.25f, 0.2f, 1};
constexpr Color kCircleColor{1, 0.85f, 0.3f, 0.45f};
// Beside the boss, clear of the party's places and the loot notice.
constexpr uikit::Box kAdButtonBox{900, 560, 160, 160};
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

}  // namespace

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
