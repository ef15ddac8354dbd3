#pragma once
// PanelEnable: the main screen's tabs. It switches between the tab panels,
// marks the current tab's button (disabled reads as selected), shows and
// hides the spell strip, the attribute tree and the all-buttons panel, and
// rewrites the main screen's fixed captions every frame.
#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

struct BattleScene;

class PanelEnable : public plat::Component {
  BOSS_COMPONENT(PanelEnable)

 public:
  // Panel1 ... Panel6 are the tabs; Panel7 ... Panel10 are only ever hidden.
  plat::Ref<plat::GameObject> Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel10;
  // At least six; the one at `curbutton` belongs to the current tab.
  std::vector<plat::Ref<plat::Button>> MainButtons;
  plat::Ref<plat::GameObject> PanelSpell;
  plat::Ref<plat::GameObject> RunePanel;
  plat::Ref<plat::GameObject> PanelAllButtons;
  plat::Ref<plat::Text> titlereward, collectwwwbutton, collectwwwx2button;
  plat::Ref<plat::Text> rewardtext, achievtext, inventorytext;
  plat::Ref<plat::Text> botbtn_01, botbtn_02, botbtn_03, botbtn_04, botbtn_05;
  plat::Ref<plat::Text> player_lv, player_stage;
  plat::Ref<plat::Text> option;

  int curbutton = 0;
  bool ispanelspell = false;  // the scene's value is inverted once at creation

  void Awake() override;
  void Start() override;
  void Update() override;

  void EnablePanelOne();
  void EnablePanelTwo();
  void EnablePanelThree();
  void EnablePanelFour();
  void EnablePanelFive();
  void EnablePanelSix();
  void PanelSpellOpen();
  void OpenAllButtons();
  void OpenSkillPanel();
  void CloseSkillPanel();

 private:
  void SwitchTab(int panel, int button);
  // ru and en: the calendar title and the collect button, as every frame.
  void WriteCalendarCaptions();
};

// Canvas y where the tab bar begins; tab contents end there.
inline constexpr float kTabBarTop = 2250;

struct MainTabs {
  PanelEnable* tabs = nullptr;
  plat::GameObject* object = nullptr;  // carries PanelEnable
  std::array<plat::GameObject*, 10> panels{};  // Panel1 ... Panel10, each the whole canvas
  plat::GameObject* allButtons = nullptr;
  plat::Button* rewardEntry = nullptr;
  plat::Button* inventoryEntry = nullptr;
};

// Builds the tab panels (each showing its title until something is put in
// it), the bottom bar, the spell strip's fold button and the "..." button
// with its panel of entries. Call it after the battle area, whose spell
// icons it gathers into `PanelSpell`, and before the tab contents.
MainTabs BuildMainTabs(plat::Scene& scene, const BattleScene& battle);
// Moves a panel root laid out on the canvas into tab `panel` (1 ... 10).
void PutInTab(const MainTabs& tabs, int panel, plat::GameObject* root);
// Appends an entry to the all-buttons panel; the panel closes when it is used.
plat::Button* AddAllButtonsEntry(plat::Scene& scene, const MainTabs& tabs, const std::string& name,
                                 const std::string& caption, plat::Text** captionOut = nullptr);
