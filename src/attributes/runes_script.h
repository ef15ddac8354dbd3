#pragma once
// RunesScript: the attribute tree. Attribute points (`point`) buy levels of
// 26 nodes in three tabs; a node can be bought once its prerequisite was met
// when it was selected, up to its cap, at a price that is the level's number.
// Each level applies its bonus once, through the owner's hook or static, and
// the owners keep and store the result.
//
// The component sits on the panel itself: its frame step runs only while the
// panel is shown. It never saves; a purchase writes its keys into the store
// at once and the next full save of another subsystem persists them. The
// levels "0".."25" are loaded by the spells panel's start, never here.
#include <array>
#include <cstdint>
#include <string>

#include "attributes/node_texts.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "text/caption_memo.h"

class InventoryShop;
class Quests;
class Skills;

class RunesScript : public plat::Component {
  BOSS_COMPONENT(RunesScript)

 public:
  static constexpr int kNodes = nodetext::kNodeCount;
  static constexpr int kTabs = 3;
  static constexpr int kNoNode = 999;  // `curbutton` with no node selected

  // ---- shared with other subsystems ----
  inline static int32_t needstage = 100;  // stage from which a rebirth grants points
  inline static int32_t point = 0;        // unspent attribute points
  inline static int32_t achivpoint = 0;   // points ever granted
  inline static int32_t howmuchpoint = 0; // points the pending rebirth grants
  inline static std::array<int32_t, kNodes> lvl{};  // node levels

  // ---- per-panel state ----
  std::array<int32_t, kNodes> needpoint = Ones();  // price of each node's next level
  int32_t curbutton = kNoNode;
  std::array<int32_t, kNodes> nextlvl{};
  static constexpr std::array<int32_t, 3> maxlvl = {3, 1, 2};  // caps: [0] most nodes, [1] nodes 8 and 9
  std::array<bool, kNodes> isevdone{};  // prerequisite met when last selected

  // ---- scene references ----
  std::array<plat::Ref<plat::GameObject>, kTabs> content{};
  std::array<plat::Ref<plat::Button>, kTabs> ButtonTree{};
  plat::Ref<plat::Text> title, tree1, tree2, tree3, upgradeText;
  plat::Ref<plat::Text> textrune;
  plat::Ref<plat::Text> needpointtext;
  plat::Ref<plat::Text> countpoint;
  std::array<plat::Ref<plat::Text>, kNodes> lvltext{};
  plat::Ref<plat::Image> IconSkill;
  std::array<std::string, kNodes> SpriteSkill{};
  plat::Ref<plat::Button> onskill;
  plat::Ref<plat::Button> upgimage;
  plat::GameObject* InventoryObj = nullptr;
  plat::GameObject* SkillsObj = nullptr;
  plat::GameObject* QuestsObj = nullptr;
  InventoryShop* _Shop = nullptr;
  Skills* _Skills = nullptr;
  Quests* _Quests = nullptr;

  void Start() override;
  void Update() override;

  void Skill(int m);          // select node m
  void SwitchContent(int m);  // open tab m
  void OnSkill();             // buy a level of the selected node

  // The cap of node n, and whether its prerequisite holds now.
  static int32_t Cap(int n);
  static bool PrerequisiteMet(int n);
  // The upgrade button's rule; OnSkill checks it again.
  bool CanUpgrade() const;

 private:
  static constexpr std::array<int32_t, kNodes> Ones() {
    std::array<int32_t, kNodes> a{};
    a.fill(1);
    return a;
  }
  static bool ValidNode(int n) { return n >= 0 && n < kNodes; }
  void WriteNodeTexts(int n, int language);
  void ClearSelection();

  // The texts the frame step writes, kept with the numbers they show.
  std::array<uikit::CaptionMemo<1>, kNodes> levelTexts_{};  // each node's level
  uikit::CaptionMemo<2> pointsText_;                       // language, points
  uikit::CaptionMemo<4> priceText_, runeText_;             // the selected node's texts
};
