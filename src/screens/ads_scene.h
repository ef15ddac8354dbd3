#pragma once
// The ads of the game scene: the ad button with its circle beside the
// battle, the offer panel, the fixed-reward video's result panel, and the
// components behind them (the offer AdsPlacer with the ad-service listener
// AdsManager on the object "AdObj", the banner and interstitial
// AdNetworkManager, the fixed-reward video AdNetworkReward).
//
// Build it after the battle area (it takes the leader) and over the main
// screen's panels (its panels cover the screen while shown). Other panels
// reach it through AdsPlacer::X2CoinAd, AdsPlacer::FreeGem and
// AdNetworkReward::ShowFixedRewardVideo.
#include "platform/engine.h"

class AdNetworkManager;
class AdNetworkReward;
class AdsManager;
class AdsPlacer;

struct AdsScene {
  AdsPlacer* placer = nullptr;
  AdsManager* listener = nullptr;
  AdNetworkManager* network = nullptr;
  AdNetworkReward* fixedReward = nullptr;
};

AdsScene BuildAds(plat::Scene& scene);

// The banner covers the top strip of the canvas: moves the gold and gem
// counters and every button other builders put there out from under it.
// Call it after every builder.
void MakeRoomForTheBanner(plat::Scene& scene);
