/*
 * Keeps a rewarded ad requested and pays 10 gems when the one on screen reports its reward. Awake
 * reads the unit id needed by the request in Start and registers the instance that the static
 * ShowFixedRewardVideo forwards to. Update drains the slot's events, pays or releases, then sets
 * the button by whether an ad is loaded.
 */
#include "screens/ad_network_reward.h"

#include "battle/spawnboss.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "save/gamegps.h"
#include "screens/ads_texts.h"
#include "text/language.h"

void AdNetworkReward::Awake() {
  const plat::AdSettings s = plat::AdNetwork::Settings();
  m_UnitId_Reward = s.rewardedId;
  m_App_Id = s.appId;
  instance_ = this;
}

void AdNetworkReward::OnDestroy() {
  // Clears the pointer only if it is still this object: a newer instance may have registered in
  // its own Awake.
  if (instance_ == this) instance_ = nullptr;
}

AdNetworkReward::~AdNetworkReward() {
  if (instance_ == this) instance_ = nullptr;
}

void AdNetworkReward::Start() { AD_Initialize(); }

void AdNetworkReward::AD_Initialize() { slot_.Make(plat::AdFormat::Rewarded, m_UnitId_Reward); }

void AdNetworkReward::Show_RewardVideo() {
  if (slot_.CurrentLoaded()) slot_.ShowCurrent();
}

void AdNetworkReward::ShowFixedRewardVideo() {
  if (instance_) instance_->Show_RewardVideo();
}

void AdNetworkReward::Update() {
  for (const AdEventRecord& e : slot_.Take(plat::Time::timeAsDouble)) {
    if (!slot_.Owns(e.ad)) continue;
    switch (e.kind) {
      case plat::AdEvent::Loaded: plat::Log::Info("HandleRewardedAdLoaded event received"); break;
      case plat::AdEvent::Opening: plat::Log::Info("HandleRewardedAdOpening event received"); break;
      case plat::AdEvent::FailedToShow:
        plat::Log::Info("HandleRewardedAdFailedToShow event received with message: " + e.message);
        break;
      case plat::AdEvent::Rewarded:
        // Only the ad on screen pays, and only once.
        if (e.ad == slot_.onScreenId() && paidFor_ != e.ad) {
          // Marked before paying, because the ad stays on screen after its reward and a second
          // Rewarded event would otherwise pay again.
          paidFor_ = e.ad;
          HandleUserEarnedReward();
        }
        break;
      case plat::AdEvent::Closed:
        if (e.ad == slot_.onScreenId()) HandleRewardedAdClosed(e.ad);
        break;
      default: break;
    }
  }
  if (auto* b = VideoButton.get()) b->interactable = slot_.CurrentLoaded();
}

void AdNetworkReward::HandleUserEarnedReward() {
  spawnboss::gems = plat::AddSat(spawnboss::gems, 10);
  // Saved right after the gems are added, before the next ad and the panel are dealt with.
  GameGPS::Save();
  plat::Log::Info("광고완료");
  AD_Initialize();  // the shown ad stays on screen until it closes
  AfterAd();
}

void AdNetworkReward::HandleRewardedAdClosed(uint64_t ad) {
  plat::Log::Info("HandleRewardedAdClosed event received");
  slot_.Release(ad);
  // Also covers an ad closed without a reward, for which no successor was requested yet.
  AD_Initialize();
}

// Swaps ButtonOk and ButtonCanel for ButtonOk2 and shows the panel last; a widget that is not set
// is skipped.
void AdNetworkReward::AfterAd() {
  if (ButtonOk2) ButtonOk2->SetActive(true);
  if (ButtonOk) ButtonOk->SetActive(false);
  if (ButtonCanel) ButtonCanel->SetActive(false);
  if (TextAd) {
    if (lang::Current() == lang::kRu)
      TextAd->SetText(std::string(adtext::kFixedRewardHeadRu) + "10" + std::string(adtext::kFixedRewardSuffixRu));
    else if (lang::Current() == lang::kEn)
      TextAd->SetText(std::string(adtext::kFixedRewardHeadEn) + "10" + std::string(adtext::kFixedRewardSuffixEn));
  }
  if (PanelAd) PanelAd->SetActive(true);
}
