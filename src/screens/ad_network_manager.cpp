/*
 * Runs one banner and one interstitial, each in its own AdSlot. Awake settles the unit ids that
 * the requests in Start use, so it has to come first; from then on Update drains both slots.
 */
#include "screens/ad_network_manager.h"

#include "platform/log.h"
#include "platform/time.h"

void AdNetworkManager::Awake() {
  const plat::AdSettings s = plat::AdNetwork::Settings();
  if (android_banner_id.empty()) android_banner_id = s.bannerId;
  if (android_interstitial_id.empty()) android_interstitial_id = s.interstitialId;
}

void AdNetworkManager::Start() {
  RequestBannerAd();
  RequestInterstitialAd();
  ShowBannerAd();
}

void AdNetworkManager::Update() {
  const double now = plat::Time::timeAsDouble;
  banner_.Take(now);  // only its retries matter
  // A Closed event counts only for the ad that the slot owns and has on screen, so one from
  // another ad starts no new request.
  for (const AdEventRecord& e : interstitial_.Take(now))
    if (e.kind == plat::AdEvent::Closed && interstitial_.Owns(e.ad) && e.ad == interstitial_.onScreenId())
      HandleOnInterstitialAdClosed(e.ad);
}

void AdNetworkManager::RequestBannerAd() { banner_.Make(plat::AdFormat::Banner, android_banner_id); }

void AdNetworkManager::RequestInterstitialAd() {
  interstitial_.Make(plat::AdFormat::Interstitial, android_interstitial_id);
}

void AdNetworkManager::ShowBannerAd() { banner_.ShowCurrent(); }

// With nothing loaded, this call shows no ad and only requests one.
void AdNetworkManager::ShowInterstitialAd() {
  if (interstitial_.CurrentLoaded())
    interstitial_.ShowCurrent();
  else
    RequestInterstitialAd();
}

void AdNetworkManager::HandleOnInterstitialAdClosed(uint64_t ad) {
  plat::Log::Info("HandleOnInterstitialAdClosed event received.");
  interstitial_.Release(ad);
  RequestInterstitialAd();
}
