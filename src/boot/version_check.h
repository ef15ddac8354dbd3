#pragma once
// The version-check loading screen: preloads the game scene held back, asks
// the services server for the current version and lets the game scene in
// only when it matches this build. It does not start the save store.
#include <memory>

#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/ui.h"

class InternetAccess : public plat::Component {
  BOSS_COMPONENT(InternetAccess)
 public:
  std::shared_ptr<plat::AsyncOperation> op;  // the held-back game scene
  plat::Ref<plat::Text> Text;                // caption
  plat::Ref<plat::Image> image;              // progress, filled
  plat::Ref<plat::Image> image1;             // emptied with `image` on failure
  plat::Ref<plat::GameObject> ButtonObn;     // update button

  // This screen can open a launch with no loader before it, so it derives
  // the language code from the device itself when nothing has set one.
  void Awake() override;
  void Start() override;
  plat::Routine CheckInternet();
  // Opens the configured update page ("urls.updatePage").
  static void OpenURL();
};

inline constexpr const char* kVersionCheckScene = "versioncheck";
void RegisterVersionCheckScene();
