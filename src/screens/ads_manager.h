#pragma once
// AdsManager: the listener of the engine's own ad service, which this game
// does not include: nothing ever raises its events and no game code calls
// it. The offer works the same without it.
#include <string>

#include "platform/engine.h"

class AdsPlacer;
class MobController;

class AdsManager : public plat::Component {
  BOSS_COMPONENT(AdsManager)

 public:
  std::string gameId;
  std::string RewardID = "Rewarded_Android";
  plat::GameObject* NecrObj = nullptr;
  MobController* _mc = nullptr;
  AdsPlacer* _AdsPlacer = nullptr;

  void Awake() override;
  void Start() override;

  void ShowInterstitialAd() {}
  void AdChecker() {}
  void ShowRewardedVideo() {}
  void TestAdReady() { RewardID = "Rewarded_Android"; }
  void OnAdsReady(const std::string& surfacingId);
  void OnAdsDidStart(const std::string&) {}
  void OnAdsDidError(const std::string&) {}
  // A finished ad of that service restarts the offer's timer.
  void OnAdsDidFinish(const std::string& surfacingId);
};
