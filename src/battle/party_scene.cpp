/*
 * Builds the party screen and wires it to a new party manager. BuildParty creates the manager,
 * gives it templates and places by slot, then lays out the header, the scrolling rows and the info
 * panel. Rows are added in slot order, because the manager's lists are parallel and an entry's
 * position is its slot number. The battle area has to be in the scene beforehand: the leader, the
 * member places and the level bar's owner are looked up there.
 */
#include "battle/party_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/battle_visuals.h"
#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/party_info.h"
#include "battle/party_texts.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "text/ui_kit.h"

namespace {

constexpr plat::Color kPanelColor{0.10f, 0.11f, 0.16f, 1};
constexpr plat::Color kRowColor{0.17f, 0.19f, 0.27f, 1};
constexpr plat::Color kStripColor{0.12f, 0.13f, 0.19f, 1};
constexpr plat::Color kLockColor{0, 0, 0, 0.7f};
constexpr plat::Color kGold{1.0f, 0.92f, 0.3f, 1};
constexpr plat::Color kGain{0.55f, 0.95f, 0.55f, 1};

// A row takes 240 plus a gap of 10, so slot 3 begins at y 750; the scroll content's height is
// computed from the same sum.
constexpr float kRowHeight = 240;
constexpr float kRowGap = 10;
// The header's lowest lines end at 168 + 55 = 223, just above this edge where the scrolling rows
// begin. A taller header needs a larger value.
constexpr float kHeaderHeight = 230;

// A level-up flash that removes itself.
class PartyFlash : public plat::Component {
  BOSS_COMPONENT(PartyFlash)
 public:
  // Seconds until removal, read once at start; changing it afterwards has no effect.
  float lifeTime = 0.6f;
  void Start() override { plat::Engine::Get().Destroy(gameObject(), lifeTime); }
};

// The member templates "Mob1".."Mob18" of the battle area, or a plain unit of
// our own when the battle area registered none.
const plat::Template* MemberTemplate(int i) {
  // The one name "MobN" serves as template name, tag and typemob. A template the battle area
  // registered earlier takes precedence, so this must run after the battle area has been set up.
  plat::Engine& engine = plat::Engine::Get();
  const std::string name = "Mob" + std::to_string(i);
  if (const plat::Template* t = engine.FindTemplate(name)) return t;
  // The factory outlives this call, so it holds its own copies of the name and the number.
  engine.RegisterTemplate(name, "", [name, i] {
    auto o = std::make_unique<plat::GameObject>(name);
    // The party manager's re-creation routine searches by this tag; without it a member already
    // present would be created again.
    o->tag = name;
    auto* sr = o->AddComponent<plat::SpriteRenderer>();
    sr->sprite = "mob" + std::to_string(i);
    sr->size = {1.2f, 1.2f};
    sr->sortingOrder = 5;
    o->AddComponent<plat::AudioSource>();
    // SlotOfKind turns this text into the slot number, which ties the unit to its entries in the
    // damage tables.
    o->AddComponent<MobController>()->typemob = name;
    return o;
  });
  return engine.FindTemplate(name);
}

// The leader's template: only its name matters (it names the leader's store
// keys); the leader itself is part of the battle area.
const plat::Template* LeaderTemplate() {
  // Slot 0 of the manager's template list points here, and MemberText reads the prototype's text.
  // The re-creation routine begins at slot 1, so it does not instantiate this bare object.
  plat::Engine& engine = plat::Engine::Get();
  if (const plat::Template* t = engine.FindTemplate("Necromancer")) return t;
  engine.RegisterTemplate("Necromancer", "", [] { return std::make_unique<plat::GameObject>("Necromancer"); });
  return engine.FindTemplate("Necromancer");
}

// Looked up by name first, so building the party again reuses the registered template. Its sorting
// order of 8 lies above the 5 of the plain units, so the flash covers them.
const plat::Template* FlashTemplate() {
  plat::Engine& engine = plat::Engine::Get();
  if (const plat::Template* t = engine.FindTemplate("PartyLevelUp")) return t;
  engine.RegisterTemplate("PartyLevelUp", "", [] {
    auto o = std::make_unique<plat::GameObject>("PartyLevelUp");
    auto* sr = o->AddComponent<plat::SpriteRenderer>();
    sr->sprite = "spellup";
    sr->color = {1, 0.9f, 0.4f, 0.8f};
    sr->size = {1.4f, 1.4f};
    sr->sortingOrder = 8;
    o->AddComponent<PartyFlash>();
    return o;
  });
  return engine.FindTemplate("PartyLevelUp");
}

// `info` is filled in once the info panel, drawn over the rows, is built.
void BuildRow(plat::Scene& s, plat::GameObject* content, int i, spawnenemy* se,
              const std::shared_ptr<MultiDPS*>& info) {
  // Adds exactly one entry to each of the manager's row lists, so it must be called once per slot,
  // from 0 upwards. A skipped push would shift every later slot in that list.
  const std::string n = std::to_string(i);
  auto* row = uikit::Panel(s, "PartyRow" + n, content, {10, i * (kRowHeight + kRowGap), 1040, kRowHeight}, kRowColor);

  auto* avatar = uikit::Picture(s, "PartyInfo" + n, row, {10, 10, 150, 150}, i == 0 ? "leader" : "mob" + n);
  auto* infoButton = avatar->gameObject()->AddComponent<plat::Button>();
  // The listener keeps the shared cell alive and reads it at the click. While the cell is still
  // null, a click does nothing.
  infoButton->AddListener([info, i] {
    if (*info) (*info)->InfoHero(i);
  });
  uikit::Label(s, "PartyInfoHint" + n, row, {10, 165, 150, 60}, "i", 36);

  // The scene's own texts are English; a language code rewrites them.
  const std::string name(partytext::kNames[static_cast<size_t>(i)][lang::kEn]);
  se->nametext.push_back(uikit::Label(s, "PartyName" + n, row, {175, 5, 500, 50}, name, 36, plat::TextAlign::Left));
  se->spawntext.push_back(uikit::Label(s, "PartyDps" + n, row, {175, 40, 500, 125}, "", 28, plat::TextAlign::Left));
  auto* gain = uikit::Label(s, "PartyGain" + n, row, {175, 170, 500, 55}, "", 28, plat::TextAlign::Left);
  gain->color = kGain;
  // UpgradeCost holds the label of the gain; the price label goes to cointext.
  se->UpgradeCost.push_back(gain);

  auto* price = uikit::Label(s, "PartyPrice" + n, row, {690, 5, 340, 45}, "", 34);
  price->color = kGold;
  se->cointext.push_back(price);
  plat::Text* caption = nullptr;
  auto* buy = uikit::TextButton(s, "PartyButton" + n, row, {690, 50, 340, 100}, "Buy", 40, &caption);
  // The leader is in the battle from the start, so its button upgrades at once, while a member's
  // button goes through SpawnMob with its slot.
  if (i == 0)
    buy->AddListener([se] { se->UpgradeNecr(true); });
  else
    buy->AddListener([se, i] { se->SpawnMob(i); });
  se->buttonmob.push_back(buy);
  se->textmob.push_back(caption);

  if (i == 0) {
    // The leader has no closed-slot marker and no bulk-buy strip.
    se->partyOpen.push_back(nullptr);
    // Null entries keep the leader's place in the lists, so slot 1 still finds its strip and bulk
    // buttons at index 1. Code that walks these lists has to check for null.
    se->Panelx.push_back(nullptr);
    se->ButtonX.push_back(nullptr);
    se->ButtonX100.push_back(nullptr);
    return;
  }
  auto* closed = uikit::Panel(s, "PartyClosed" + n, avatar->gameObject(), {0, 0, 150, 150}, kLockColor);
  // The marker covers the whole picture, so it must let clicks through to the info button beneath;
  // the panel can then be opened for a member not summoned yet.
  closed->GetComponent<plat::Image>()->raycastTarget = false;
  uikit::Label(s, "PartyClosedText" + n, closed, {0, 0, 150, 150}, "?", 70);
  se->partyOpen.push_back(closed);

  auto* strip = uikit::Panel(s, "PartyStrip" + n, row, {690, 158, 340, 75}, kStripColor);
  // The manager's start hides every strip in this list, so it is built visible but does not stay
  // so.
  se->Panelx.push_back(strip);
  auto* x10 = uikit::TextButton(s, "PartyX10_" + n, strip, {0, 0, 165, 75}, "x10", 36);
  x10->AddListener([se, i] { se->X10Upgrade(i); });
  auto* x100 = uikit::TextButton(s, "PartyX100_" + n, strip, {175, 0, 165, 75}, "x100", 36);
  x100->AddListener([se, i] { se->X100Upgrade(i); });
  se->ButtonX.push_back(x10);
  se->ButtonX100.push_back(x100);
}

// The window fits the party panel's height, so its close button stays on it.
MultiDPS* BuildInfoPanel(plat::Scene& s, plat::GameObject* parent, float height) {
  // The window starts 10 below the panel's top and leaves 10 at the bottom: a height of 900 gives
  // 880, and from 1080 upwards it stays at 1060.
  const float windowHeight = std::min(1060.f, height - 20);
  auto* holder = s.CreateUI("MemberInfo", parent);
  holder->Stretch();
  auto* panel = uikit::Dimmer(s, "MemberInfoPanel", holder);
  // The component sits on the same object that it shows and hides, so it is reached through the
  // pointer in the shared cell.
  auto* info = panel->AddComponent<MultiDPS>();
  info->Panel = panel;
  auto* window = uikit::Panel(s, "MemberInfoWindow", panel, {60, 10, 960, windowHeight}, kPanelColor);

  info->Avatar = uikit::Picture(s, "MemberInfoAvatar", window, {30, 30, 260, 260}, "leader");
  // The pictures are indexed by slot, so the leader's has to come first.
  info->avatarmob.push_back("leader");
  for (int i = 1; i < kPartySlots; ++i) info->avatarmob.push_back("mob" + std::to_string(i));
  info->title = uikit::Label(s, "MemberInfoTitle", window, {310, 30, 620, 70}, "", 44, plat::TextAlign::Left);
  info->type = uikit::Label(s, "MemberInfoType", window, {310, 110, 620, 55}, "", 32, plat::TextAlign::Left);
  info->lvltext = uikit::Label(s, "MemberInfoLevelOf", window, {310, 170, 620, 55}, "", 32, plat::TextAlign::Left);
  info->curlvl2 = uikit::Label(s, "MemberInfoLevelBig", window, {30, 300, 130, 60}, "", 40);
  info->curlvl3 = uikit::Label(s, "MemberInfoLevelBig2", window, {800, 300, 130, 60}, "", 40);

  auto* barObj = s.CreateUI("MemberInfoLevelBar", window);
  barObj->SetBox(170, 310, 620, 40);
  auto* bar = barObj->AddComponent<plat::Slider>();
  bar->fillColor = {0.35f, 0.7f, 1, 1};

  // The six lines are 88 apart: the last begins at 370 + 5 * 88 = 810 and ends at 890. At the full
  // window height of 1060 the close button begins at 960, below them.
  float y = 370;
  for (auto [field, name] : {std::pair{&info->lvl, "Level"}, {&info->curlvl, "CurrentLevel"},
                             {&info->whennext, "Milestone"}, {&info->nextupgrade, "NextLevel"},
                             {&info->dps, "Damage"}, {&info->upgradecost, "Cost"}}) {
    *field = uikit::Label(s, std::string("MemberInfo") + name, window, {40, y, 880, 80}, "", 36, plat::TextAlign::Left);
    y += 88;
  }
  plat::Text* closeCaption = nullptr;
  auto* close = uikit::TextButton(s, "MemberInfoClose", window, {330, windowHeight - 100, 300, 90}, "Close", 40,
                                   &closeCaption);
  close->AddListener([info] { info->Close(); });
  info->textbutton = closeCaption;
  // Hidden name texts: the panel keeps the slot names of the current language.
  auto* names = s.CreateUI("MemberInfoNames", window);
  names->SetActive(false);
  // MultiDPS indexes these labels by slot, so there is one per slot in slot order. They begin
  // empty and its Update writes the names.
  for (int i = 0; i < kPartySlots; ++i)
    info->strtitle.push_back(uikit::Label(s, "MemberInfoName" + std::to_string(i), names, {0, 0, 1, 1}, "", 10));
  panel->SetActive(false);

  // Only an energy bar component without a level slider receives this one; a slider set by the
  // battle area stays in use.
  if (auto* bars = s.FindComponent<HealthEnergyBar>(); bars && !bars->lvlSlider) bars->lvlSlider = bar;
  return info;
}

}  // namespace

// The manager exists before the rows because their listeners capture its pointer, and it must live
// as long as the buttons do.
PartyScene BuildParty(plat::Scene& s, const PartyLayout& layout) {
  PartyScene out;

  // The party manager.
  auto* managerObj = s.Create("spawnenemy");
  managerObj->AddComponent<plat::AudioSource>();
  auto* se = managerObj->AddComponent<spawnenemy>();
  out.manager = se;
  // The leader's template goes in first, so that the index in the list equals the slot number for
  // every member after it.
  se->mob.push_back(LeaderTemplate());
  for (int i = 1; i < kPartySlots; ++i) se->mob.push_back(MemberTemplate(i));
  se->spellup = FlashTemplate();

  // Places and neighbours from the battle area.
  plat::GameObject* leader = nullptr;
  // The first object whose controller has the leader's kind wins. If there is none, PersObj stays
  // null and the manager's start finds no leader controller.
  s.ForEach([&](plat::GameObject* o) {
    auto* mc = o->GetComponent<MobController>();
    if (!leader && mc && mc->typemob == "Necromancer") leader = o;
  });
  se->PersObj = leader;
  for (int i = 0; i < kPartySlots; ++i) {
    plat::GameObject* place = i == 0 ? leader : s.Find("MobPlace" + std::to_string(i));
    if (!place) {
      // No place from the battle area: a row of places left to right.
      place = s.Create("MobPlace" + std::to_string(i));
      // Slot 1 lands at x = -3.55 and each further slot 0.45 to the right. Slot 0 gets such a
      // place as well when no leader was found.
      place->localPosition = {-4.0f + 0.45f * static_cast<float>(i), -2.5f, 0};
    }
    se->spawn.push_back(place);
  }

  // The party list: one panel object, so a main-screen tab can show or hide it.
  auto* panel = uikit::Panel(s, "PartyPanel", nullptr, {0, layout.top, plat::kCanvasWidth, layout.height}, kPanelColor);
  out.panel = panel;
  se->title = uikit::Label(s, "PartyTitle", panel, {0, 0, 1080, 70}, "Party", 46);
  se->fpstext = uikit::Label(s, "PartyFps", panel, {860, 0, 210, 60}, "", 28, plat::TextAlign::Right);
  const char* totals[3][2] = {{"PartyTotalLabel", "PartyTotal"}, {"PartyLeaderLabel", "PartyLeader"},
                              {"PartyMembersLabel", "PartyMembers"}};
  const lang::Texts* captions[3] = {&partytext::kTotalDps, &partytext::kLeaderDpsLabel, &partytext::kPartyDpsLabel};
  // These two tables hold addresses of the manager's own fields, so the loop below can fill the
  // three columns; the four arrays must keep the same order.
  plat::Text** labels[3] = {&se->textdpsall, &se->textdpsnecr, &se->textdpsheroes};
  plat::Text** values[3] = {&se->alldpstext, &se->necrtext, &se->heroestext};
  for (int k = 0; k < 3; ++k) {
    // The columns begin at 0, 360 and 720, each 360 wide.
    float x = 360.f * static_cast<float>(k);
    *labels[k] = uikit::Label(s, totals[k][0], panel, {x, 70, 360, 45}, std::string((*captions[k])[lang::kEn]), 28);
    *values[k] = uikit::Label(s, totals[k][1], panel, {x, 112, 360, 50}, "0", 38);
    (*values[k])->color = kGold;
  }
  se->alldpstext2 = uikit::Label(s, "PartyDamageLine", panel, {20, 168, 520, 55}, "", 28, plat::TextAlign::Left);
  se->necrtext2 = uikit::Label(s, "PartyLeaderLine", panel, {540, 168, 520, 55}, "", 28, plat::TextAlign::Left);

  auto* viewport = s.CreateUI("PartyScroll", panel);
  viewport->SetBox(0, kHeaderHeight, plat::kCanvasWidth, layout.height - kHeaderHeight);
  auto* scroll = viewport->AddComponent<plat::ScrollView>();
  auto* content = s.CreateUI("PartyContent", viewport);
  // One row pitch per slot, which makes the content taller than the viewport, so the remaining
  // rows are reached by scrolling.
  content->SetBox(0, 0, plat::kCanvasWidth, kPartySlots * (kRowHeight + kRowGap));
  scroll->content = content;

  // The rows need the info panel for their buttons, but it is built after them to be drawn on top.
  // They share this empty cell instead.
  auto info = std::make_shared<MultiDPS*>(nullptr);
  for (int i = 0; i < kPartySlots; ++i) BuildRow(s, content, i, se, info);
  // Filling the cell makes the info buttons of all rows work at once.
  out.info = *info = BuildInfoPanel(s, panel, layout.height);

  // Start order: background, boss cycle, party manager.
  s.PinStart(s.FindComponent<BackChange>());
  s.PinStart(s.FindComponent<spawnboss>());
  // The manager's start derives gold amounts from spawnboss::addcoins, so it has to be pinned
  // behind the boss cycle.
  s.PinStart(se);
  return out;
}
