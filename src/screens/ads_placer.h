#pragma once
// AdsPlacer: the rewarded-video offer. An ad button shows 10 s after launch
// and 10 s after each reward or cancelled offer; it opens an offer of a
// random reward (gold, gems, mana, a potion, or double leader damage), whose
// Claim asks for a rewarded video. The offline-income panel's double button
// (X2CoinAd) and the gem shop's free-gems button (FreeGem) ask for a video
// with a fixed reward.
//
// The reward is fixed when the video is asked for: Show takes a copy of the
// pending kind and amounts, and the reward event of the ad shown for that
// request pays the copy, once. One request waits at a time: a Show while one
// waits replaces its copy.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/routine.h"
#include "screens/ad_slot.h"

namespace plat {
class AudioSource;
class Image;
class Text;
}  // namespace plat
class AdsManager;
class MobController;

class AdsPlacer : public plat::Component {
  BOSS_COMPONENT(AdsPlacer)

 public:
  // Process-wide; a reload of the game scene continues from them.
  inline static float Timer = 0;
  inline static bool isadready = false;
  inline static int32_t numrew = 0;
  inline static double videorew = 0;
  inline static int32_t coinrew = 0;

  // Scene references.
  plat::GameObject* AdButton = nullptr;
  plat::GameObject* PanelAd = nullptr;
  plat::Text* TextAd = nullptr;
  plat::GameObject* ButtonOk = nullptr;
  plat::GameObject* ButtonCanel = nullptr;
  plat::GameObject* ButtonOk2 = nullptr;
  plat::Text* okbutton = nullptr;
  plat::Text* nobutton = nullptr;
  plat::Image* AnimCircle = nullptr;
  bool circle = true;
  std::string goldAudio = "coin";
  plat::GameObject* NecrObj = nullptr;
  plat::GameObject* AdObj = nullptr;

  // Found or set before the first frame.
  plat::AudioSource* audioSource = nullptr;
  MobController* _mc = nullptr;
  AdsManager* _AdsManager = nullptr;
  AdsPlacer* _AdsPlacer = nullptr;
  std::string videoID;
  std::string m_App_Id;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~AdsPlacer() override;

  void ShowAdPanel();
  void Show();
  void CancelPanel();
  void ShowAd();
  void AD_Initialize();
  void Load();
  void AfterAd();

  // The buttons of other panels reach the offer through these; they act on
  // the offer of the current game scene (nothing happens without one).
  static void X2CoinAd();
  static void FreeGem();
  static AdsPlacer* Instance() { return instance_; }

  // Tests and diagnostics.
  plat::AdObject* videoAd() const { return slot_.current(); }
  const AdSlot& slot() const { return slot_; }
  bool requestWaiting() const { return request_.has_value(); }

 private:
  struct Reward {
    int32_t numrew;
    double videorew;
    int32_t coinrew;
  };
  struct OnScreen {
    uint64_t ad;
    Reward reward;
    bool paid;
  };

  plat::Routine ShowRewardAd();
  void HandleEvents();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void Grant();
  void Circle();

  inline static AdsPlacer* instance_ = nullptr;
  AdSlot slot_;
  std::optional<Reward> request_;
  std::optional<OnScreen> shown_;
  bool waiting_ = false;  // the show routine is waiting for a loaded ad
  double doubleIncomePaid_ = 0;
};
