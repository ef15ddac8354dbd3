#pragma once
// AdNetworkManager: the banner across the top of the game screen for as long
// as the scene lives, and one interstitial kept loading, shown on request.
// It grants nothing.
#include <string>

#include "platform/engine.h"
#include "screens/ad_slot.h"

class AdNetworkManager : public plat::Component {
  BOSS_COMPONENT(AdNetworkManager)

 public:
  std::string android_banner_id;
  std::string android_interstitial_id;
  std::string ios_banner_id;
  std::string ios_interstitial_id;

  void Awake() override;
  void Start() override;
  void Update() override;

  void RequestBannerAd();
  void RequestInterstitialAd();
  void ShowBannerAd();
  void ShowInterstitialAd();

  plat::AdObject* bannerView() const { return banner_.current(); }
  plat::AdObject* interstitialAd() const { return interstitial_.current(); }

 private:
  void HandleOnInterstitialAdClosed(uint64_t ad);

  AdSlot banner_;
  AdSlot interstitial_;
};
