#pragma once
// AboutPanel: the help dialog with four pages (the attribute tree, the magic
// stones, the passive buff, the income jobs), each opened by its own button.
// The dialog is the component's own object: the close button hides it and
// every page shows it again.
#include "platform/engine.h"
#include "platform/ui.h"
#include "text/language.h"

class AboutPanel : public plat::Component {
  BOSS_COMPONENT(AboutPanel)

 public:
  plat::Ref<plat::Text> title;
  plat::Ref<plat::Text> text;
  plat::Ref<plat::Text> textbuttonclose;
  plat::Ref<plat::ScrollView> _ScrollRect;
  plat::Ref<plat::GameObject> Panel;

  // The close caption follows the language of this moment only.
  void Start() override;

  void AboutTalent();
  void AboutArtifacts();
  void About100();
  void AboutQuests();
  void ExitButt();

 private:
  void Open(int page);
};

// The four pages' titles, in the order of the page operations above.
const lang::Texts& AboutPageTitle(int page);
// The caption of the entry that opens a page: its title marked as help.
const lang::Texts& AboutEntryCaption(int page);

// The help dialog, active when the scene starts (its start hides it).
AboutPanel* BuildAboutPanel(plat::Scene& scene);
