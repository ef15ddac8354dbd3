#pragma once
// Rebirth. From stage 100 the spells panel's rebirth button opens the
// confirm panel (PrestigePanel), which shows the rebirth stones and attribute
// points the rebirth grants. Yes plays the rebirth animation on the party
// manager's AnimLetsGo object; its event SetPrestige (LetsGoScript) runs the
// reset, spawnenemy::Prestige, which ends by showing the result panel.
#include <cstdint>

#include "platform/engine.h"

namespace plat {
class Animator;
class Text;
}  // namespace plat
class spawnenemy;

class PrestigePanel : public plat::Component {
  BOSS_COMPONENT(PrestigePanel)

 public:
  static constexpr int32_t kRebirthStage = 100;

  inline static int32_t doneRelics = 0;  // stones granted by the last rebirth
  inline static int32_t donePoints = 0;  // points granted by the last rebirth

  // ---- scene references ----
  plat::Ref<plat::GameObject> Panel;      // confirm panel
  plat::Ref<plat::GameObject> PanelDone;  // result panel
  plat::Ref<plat::Text> PrestText, Title1, Title2, yesbutt, nobutt, PrestDoneText;
  plat::GameObject* spawnenemyobj = nullptr;
  spawnenemy* _spawnenemy = nullptr;

  void Start() override;

  void OpenPrestigePanel();
  void YesButton();
  void NoButton();
  void OkButton();
  void PrestigeDone();

  // A rebirth may start: the stage is high enough and none is under way
  // (the animation is showing or the live boss has not yet seen the last one).
  bool MayRebirth() const;
};

// Relays the rebirth animation's events to the party manager.
class LetsGoScript : public plat::Component {
  BOSS_COMPONENT(LetsGoScript)

 public:
  plat::Animator* anim = nullptr;
  plat::GameObject* SpawnEnemyObj = nullptr;
  spawnenemy* _spawnenemy = nullptr;

  void Start() override;
  // The platform's animator starts its clip again whenever its object is shown.
  void OnEnable() override;
  void SetPrestige();
  void StopAnimLetsGo();
};

// Builds the confirm and result panels and the rebirth animation, binds the
// spells panel's rebirth button and sets the party manager's references.
void BuildRebirth(plat::Scene& scene);
