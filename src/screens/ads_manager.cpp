/*
 * Finds the leader's MobController and the AdsPlacer on its own object at start; a finished ad
 * resets the offer's shared state.
 */
#include "screens/ads_manager.h"

#include "battle/mob_controller.h"
#include "platform/config.h"
#include "screens/ads_placer.h"

void AdsManager::Awake() {
  gameId = plat::Config::GetString("ads.serviceGameId", "local-ad-service");
  RewardID = "Rewarded_Android";
}

void AdsManager::Start() {
  _mc = NecrObj ? NecrObj->GetComponent<MobController>() : nullptr;
  _AdsPlacer = gameObject()->GetComponent<AdsPlacer>();
}

void AdsManager::OnAdsReady(const std::string& surfacingId) {
  // The service would say which placement is ready; nothing follows.
  (void)(surfacingId == RewardID);
}

// Both fields are static, so no AdsPlacer is needed here.
void AdsManager::OnAdsDidFinish(const std::string&) {
  AdsPlacer::isadready = false;
  AdsPlacer::Timer = 0;
}
