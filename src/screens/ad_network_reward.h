#pragma once
// AdNetworkReward: the fixed-reward video. On request it shows a loaded
// rewarded video; a video watched to its end adds 10 gems, saves and shows
// its result panel. It keeps its own ad object, for the same unit id as the
// offer, and has no timer.
#include <optional>
#include <string>

#include "platform/engine.h"
#include "screens/ad_slot.h"

namespace plat {
class Button;
class Text;
}

class AdNetworkReward : public plat::Component {
  BOSS_COMPONENT(AdNetworkReward)

 public:
  std::string m_UnitId_Reward;
  std::string m_App_Id;
  plat::GameObject* PanelAd = nullptr;
  plat::Text* TextAd = nullptr;
  plat::GameObject* ButtonOk = nullptr;
  plat::GameObject* ButtonCanel = nullptr;
  plat::GameObject* ButtonOk2 = nullptr;
  // The button that asks for the video: it can be pressed only while a
  // video is loaded, so a press never goes unanswered.
  plat::Ref<plat::Button> VideoButton;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~AdNetworkReward() override;

  void AD_Initialize();
  // Shows the video if it has loaded; otherwise does nothing (press again).
  void Show_RewardVideo();
  void AfterAd();

  // The fixed-reward video entry of other panels (the all-buttons list):
  // shows the video of the current game scene's component, if any.
  static void ShowFixedRewardVideo();
  static AdNetworkReward* Instance() { return instance_; }

  plat::AdObject* m_AD_RewardVideo() const { return slot_.current(); }
  const AdSlot& slot() const { return slot_; }

 private:
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed(uint64_t ad);

  inline static AdNetworkReward* instance_ = nullptr;
  AdSlot slot_;
  uint64_t paidFor_ = 0;  // the shown ad whose reward was granted
};
