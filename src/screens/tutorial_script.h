#pragma once
// TutorialScript: the eight-page guided tour of the main screen. It opens by
// itself while the store's page counter is 0 and again from the settings
// panel's tutorial button; pages switch the main-screen tab they talk about
// and may point at it with arrows.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class PanelEnable;

class TutorialScript : public plat::Component {
  BOSS_COMPONENT(TutorialScript)

 public:
  plat::Ref<plat::Text> text;
  plat::Ref<plat::Text> buttontext;
  plat::Ref<plat::Text> skiptext;
  std::vector<plat::Ref<plat::GameObject>> Arrows;  // at least five
  plat::Ref<plat::GameObject> PanelObj;             // carries PanelEnable
  plat::Ref<plat::GameObject> Panel;

  int numtut = 0;      // the page shown, 0 ... 7
  int tutnumenter = 0;  // pages shown over all launches ("tutnumenter")

  void Start() override;
  void TutorialStart();
  void NextTut();
  void Skip();
  void TutorialFromSettings();

 private:
  plat::Ref<PanelEnable> _PanelEnable;
};

struct MainTabs;

// The tutorial panel over the tabs, with its five arrows: 0 at the first
// summon button ("PartyButton1"), 1 and 4 in the leader tab.
TutorialScript* BuildTutorial(plat::Scene& scene, const MainTabs& tabs);
