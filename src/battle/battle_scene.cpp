/*
 * Builds the battle area in one call to BuildBattle. It first registers named templates for
 * bosses, members, the skeleton, bullets, texts and effects, then creates the fixed scene objects
 * and the canvas widgets. Most of the work is wiring: the spawner, the leader and the bars receive
 * pointers to the widgets and places they drive, and some widgets are shared between two of them.
 * Templates are found by name, so registration has to come before the lookups. The animators carry
 * control back into the game code, as their clip events call methods such as Death, AnimAtack and
 * SpawnSKelet.
 */
#include "battle/battle_scene.h"

#include <memory>
#include <string>

#include "battle/battle_visuals.h"
#include "battle/health_energy_bar.h"
#include "battle/hits.h"
#include "battle/mob_controller.h"
#include "battle/spawnboss.h"
#include "platform/anim.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "progression/ach_checker.h"
#include "text/ui_kit.h"

namespace {

using plat::Color;
using plat::GameObject;
using plat::Vec3;

// Counts both the registered templates, Boss0 to Boss5, and the entries the spawner gets, so the
// two stay in step; every index also needs a "boss" sprite with its number.
constexpr int kBossTemplates = 6;
constexpr int kBackgrounds = 5;
constexpr int kSpellIcons = 5;
constexpr int kPoolSize = 30;

constexpr Color kBarColor{0.08f, 0.09f, 0.13f, 0.85f};
constexpr Color kGoldText{1.0f, 0.92f, 0.3f, 1};
constexpr Color kDim{0.6f, 0.65f, 0.75f, 1};
constexpr Color kLeaderHit{1.0f, 0.62f, 0.2f, 1};
constexpr Color kMemberHit{0.95f, 0.95f, 0.95f, 1};
constexpr Color kSkeletonHit{0.8f, 0.85f, 0.9f, 1};
constexpr Color kLightning{0.55f, 0.85f, 1.0f, 1};

// World layout (the camera sits at the origin; 120 canvas pixels a unit, so
// canvas y = 1200 - 120 * world y).
// Hit numbers rise from the boss's feet, so its body is drawn above the spawn point.
constexpr Vec3 kBossPlace{0, 4.6f, 0};
// Puts the body's centre at world y 4.6 + 1.3 = 5.9, which is canvas y 492, while the boss object
// itself stays at canvas y 648.
constexpr float kBossBodyLift = 1.3f;
constexpr Vec3 kLeaderPlace{0, 3.6f, 0};
constexpr float kMemberRowY[2] = {2.7f, 1.95f};

// Replays a caption's animation whenever its object is shown again.
class CaptionReplay : public plat::Component {
  BOSS_COMPONENT(CaptionReplay)
 public:
  plat::Animator* anim = nullptr;
  std::string state;
  // anim and state are filled in after the component is added, so an enabling before that finds
  // anim null and does nothing.
  void OnEnable() override {
    if (anim) anim->Play(state);
  }
};

// Gives a square sprite; a caller that needs another shape overwrites size afterwards, as the
// background does. The sorting orders in use are -10 for the background, 3 for bosses, 5 for
// units, 15 for bullets and 20 for effects.
plat::SpriteRenderer* AddSprite(GameObject* o, const std::string& key, float size, int order, Color c = {1, 1, 1, 1}) {
  auto* sr = o->AddComponent<plat::SpriteRenderer>();
  sr->sprite = key;
  sr->size = {size, size};
  sr->sortingOrder = order;
  sr->color = c;
  return sr;
}

// A clip that returns to "idle" when it ends.
void AddOneShot(plat::Animator* a, const std::string& state, const std::string& trigger, float length,
                std::vector<plat::ClipEvent> events = {}) {
  // The "*" transition lets the trigger start the clip from whatever state is playing. The way
  // back names "idle", so the animator must come from AddIdleAnimator or have a state of that
  // name.
  a->AddState({state, length, false, std::move(events), ""});
  a->AddTransition({"*", state, trigger, "", true, false});
  a->AddTransition({state, "idle", "", "", true, true});
}

plat::Animator* AddIdleAnimator(GameObject* o) {
  auto* a = o->AddComponent<plat::Animator>();
  a->AddState({"idle", 1.0f, true, {}, ""});
  a->SetDefault("idle");
  return a;
}

// ------------------------------------------------------------ templates

void RegisterEffect(const std::string& name, const std::string& sprite, float size, float life, Color c) {
  // The builder runs later, when these parameters are gone, so it captures them by value; a
  // capture by reference would dangle.
  plat::Engine::Get().RegisterTemplate(name, "", [=] {
    auto o = std::make_unique<GameObject>(name);
    AddSprite(o.get(), sprite, size, 20, c);
    // Spells::Start uses deathtime to schedule the object's removal, so the life has to be set
    // before the component starts.
    o->AddComponent<Spells>()->deathtime = life;
    return o;
  });
}

void RegisterBullet() {
  plat::Engine::Get().RegisterTemplate("Bullet", "", [] {
    auto o = std::make_unique<GameObject>("Bullet");
    AddSprite(o.get(), "bullet", 0.18f, 15, {1, 0.95f, 0.6f, 1});
    // The velocity is not set here; it belongs to whoever launches the bullet.
    o->AddComponent<Bullet2D>();
    return o;
  });
}

void RegisterBoss(int k) {
  const std::string name = "Boss" + std::to_string(k);
  plat::Engine::Get().RegisterTemplate(name, "", [name, k] {
    auto o = std::make_unique<GameObject>(name);
    o->tag = "boss";
    GameObject* body = o->AddChild("Body");
    // Only the picture is lifted. The controller and the animator sit on the root, which keeps the
    // position where the boss is spawned.
    body->localPosition = {0, kBossBodyLift, 0};
    AddSprite(body, "boss" + std::to_string(k), 2.2f, 3);
    auto* bc = o->AddComponent<BossController>();
    auto* a = AddIdleAnimator(o.get());
    // The death clip ends in the kill.
    constexpr float kDeath = 0.5f;
    // The event time equals the clip length, so Death runs once the clip has played out. Unlike an
    // AddOneShot clip, this one has no transition back to idle. The raw pointer holds because
    // controller and animator belong to the same object.
    a->AddState({"death", kDeath, false, {{kDeath, [bc] { bc->Death(); }}}, ""});
    a->AddTransition({"*", "death", "die", "", true, false});
    return o;
  });
}

// A fighting unit: sprite, sound source, animator and its MobController.
MobController* BuildUnit(GameObject* o, const std::string& kind, const std::string& sprite, float size, Color hit,
                         bool shoots) {
  AddSprite(o, sprite, size, 5);
  o->AddComponent<plat::AudioSource>();
  auto* mc = o->AddComponent<MobController>();
  mc->typemob = kind;
  mc->color = hit;
  GameObject* gun = o->AddChild("GunPoint");
  // The muzzle scales with the unit: a member of size 0.75 gets (0.45, 0.225). BuildBattle
  // replaces this offset for the leader.
  gun->localPosition = {size * 0.6f, size * 0.3f, 0};
  mc->gunPoint = gun;
  auto* a = AddIdleAnimator(o);
  std::vector<plat::ClipEvent> fire;
  if (shoots) {
    // Looked up while the unit is being built, so "Bullet" must be registered by then. For the
    // leader that happens directly in BuildBattle, not in a template builder.
    mc->bullet = plat::Engine::Get().FindTemplate("Bullet");
    // Fires halfway through the 0.3 s attack clip. Units that do not shoot play the same clip
    // without an event, so their animation never calls AnimAtack.
    fire.push_back({0.15f, [mc] { mc->AnimAtack(); }});
  }
  // The trigger is spelled "atack", unlike the state; code that sets it must use the same
  // spelling.
  AddOneShot(a, "attack", "atack", 0.3f, std::move(fire));
  return mc;
}

void RegisterMember(int i) {
  const std::string name = "Mob" + std::to_string(i);
  // Decides together whether the unit gets a bullet template, a firing event and "shot" or "slash"
  // as handGun: Mob1 shoots, Mob2 does not.
  const bool ranged = i % 2 == 1;
  plat::Engine::Get().RegisterTemplate(name, "", [name, ranged, i] {
    auto o = std::make_unique<GameObject>(name);
    o->tag = name;
    // Each member shows its own picture, the one of its party row.
    auto* mc = BuildUnit(o.get(), name, "mob" + std::to_string(i), 0.75f, kMemberHit, ranged);
    mc->handGun = ranged ? "shot" : "slash";
    return o;
  });
}

void RegisterSkeleton() {
  plat::Engine::Get().RegisterTemplate("Skeleton", "", [] {
    auto o = std::make_unique<GameObject>("Skeleton");
    o->tag = "skeleton";
    auto* mc = BuildUnit(o.get(), "Skeleton", "skeleton", 0.8f, kSkeletonHit, false);
    mc->punchaudio = "bones";
    auto* sk = o->AddComponent<Skeleton>();
    // BuildUnit has already added the animator, so the death clip joins the existing one. This
    // line must stay after that call.
    auto* a = o->GetComponent<plat::Animator>();
    a->AddState({"die", 0.5f, false, {{0.5f, [sk] { sk->DieSkelet(); }}}, ""});
    a->AddTransition({"*", "die", "dieskeleton", "", true, false});
    return o;
  });
}

// The leader's template only names its store keys; the leader itself is a
// scene object.
void RegisterLeaderTemplate() {
  plat::Engine::Get().RegisterTemplate("Necromancer", "",
                                       [] { return std::make_unique<GameObject>("Necromancer"); });
}

void RegisterHitText() {
  plat::Engine::Get().RegisterTemplate("HitText", "", [] {
    auto o = std::make_unique<GameObject>("HitText");
    o->isUI = true;
    // Both anchors share one corner and the pivot is the middle, so a position set on the rect
    // places the text's centre relative to that corner.
    o->rect.anchorMin = o->rect.anchorMax = {0, 0};
    o->rect.pivot = {0.5f, 0.5f};
    auto* t = o->AddComponent<plat::Text>();
    t->bold = true;
    t->wrap = false;
    o->AddComponent<HitsComponent>();
    return o;
  });
}

void RegisterTemplates() {
  RegisterBullet();
  for (int k = 0; k < kBossTemplates; ++k) RegisterBoss(k);
  // Starts at 1 because slot 0 is the leader, whose template is registered separately as
  // "Necromancer".
  for (int i = 1; i < kPartySlots; ++i) RegisterMember(i);
  RegisterSkeleton();
  RegisterLeaderTemplate();
  RegisterHitText();
  // The two numbers are the size in world units and the life in seconds: "Light" is 1.6 units
  // across and goes after 0.5 s.
  RegisterEffect("Light", "fx_hit", 1.6f, 0.5f, {0.7f, 0.9f, 1, 0.9f});
  RegisterEffect("CharSkill", "fx_fire", 0.5f, 0.3f, {1, 0.7f, 0.3f, 0.8f});
  RegisterEffect("CharSkill2", "fx_arcane", 0.45f, 0.3f, {1, 0.6f, 0.9f, 0.8f});
  RegisterEffect("CharSkill3", "fx_bolt", 0.45f, 0.3f, {1, 0.85f, 0.3f, 0.8f});
  RegisterEffect("CharSkill6", "fx_storm", 1.2f, 0.8f, {0.8f, 0.6f, 1, 0.7f});
  RegisterEffect("CharSkill7", "fx_gold", 1.0f, 0.8f, {1, 0.92f, 0.3f, 0.8f});
}

// Makes a named place without any component. The position is local, so it equals the world
// position only when no parent is given.
GameObject* Anchor(plat::Scene& s, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject* o = s.Create(name, parent);
  o->localPosition = at;
  return o;
}

plat::Slider* Bar(plat::Scene& s, const std::string& name, GameObject* parent, uikit::Box b, Color fill) {
  auto* o = s.CreateUI(name, parent);
  o->SetBox(b.x, b.y, b.w, b.h);
  auto* slider = o->AddComponent<plat::Slider>();
  slider->fillColor = fill;
  return slider;
}

}  // namespace

BattleScene BuildBattle(plat::Scene& s) {
  BattleScene out;
  // Must precede everything below, since the spawner, the leader and the text pool look their
  // templates up while they are being wired.
  RegisterTemplates();
  plat::Engine& engine = plat::Engine::Get();

  // Camera and battle field.
  GameObject* cam = s.Create("Main Camera");
  cam->localPosition = {0, 0, -10};
  out.camera = cam->AddComponent<plat::Camera>();

  GameObject* back = Anchor(s, "Background", {0, 4.25f, 0});
  auto* backSprite = AddSprite(back, "background0", 1, -10);
  // Nine units fill the 1080 pixels of width. With the centre at y 4.25 the picture covers canvas
  // y 354 to 1026, between the boss health bar, which ends at 352, and the spell bar, which starts
  // at 1030.
  backSprite->size = {9.0f, 5.6f};
  out.background = back->AddComponent<BackChange>();
  for (int k = 0; k < kBackgrounds; ++k) out.background->sprite1.push_back("background" + std::to_string(k));

  // Bullet2D finds this object by its name and takes its position as the boss's, so renaming it
  // would let bullets fly on until their time runs out.
  GameObject* spawner = Anchor(s, "SpawnBoss", kBossPlace);
  spawner->AddComponent<AchChecker>();
  spawnboss* sb = spawner->AddComponent<spawnboss>();
  out.spawner = sb;
  // Both lists are filled in one loop so that the same index gives a boss and its icon.
  for (int k = 0; k < kBossTemplates; ++k) {
    sb->boss.push_back(engine.FindTemplate("Boss" + std::to_string(k)));
    sb->bosssprite.push_back("boss" + std::to_string(k));
  }
  sb->TargetObj = back;
  Anchor(s, "InstDeathText", {0, 6.4f, 0});
  sb->WhatAddHit = Anchor(s, "BossNotes", {0, 6.95f, 0});
  sb->charskillloot7 = Anchor(s, "GoldSpellEffect", {-3.6f, 9.5f, 0});

  // The leader.
  GameObject* leaderObj = Anchor(s, "Leader", kLeaderPlace);
  MobController* leader = BuildUnit(leaderObj, "Necromancer", "leader", 0.95f, kLeaderHit, true);
  out.leader = leader;
  sb->PersObj = leaderObj;
  leader->charskillloot = Anchor(s, "LeaderHitEffect1", {-0.6f, 5.6f, 0});
  leader->charskillloot2 = Anchor(s, "LeaderHitEffect2", {0, 6.2f, 0});
  leader->charskillloot3 = Anchor(s, "LeaderHitEffect3", {0.6f, 5.6f, 0});
  leader->charskillloot5 = Anchor(s, "LeaderSpellEffect", kLeaderPlace);
  leader->WhatAddHit = Anchor(s, "LeaderNotes", {-1.0f, 4.1f, 0});
  // The skeleton comes up beside the leader, where its shots start.
  leader->gunPoint->localPosition = {1.0f, 0.1f, 0};
  leader->light = engine.FindTemplate("Light");
  leader->skeleton = engine.FindTemplate("Skeleton");
  leader->color2 = kLightning;
  // The event sits at the end of the 0.4 s clip, so the skeleton appears when the summoning
  // gesture is over; AddOneShot then leads back to idle.
  auto* la = leaderObj->GetComponent<plat::Animator>();
  AddOneShot(la, "summon", "spawnskelet", 0.4f, {{0.4f, [leader] { leader->SpawnSKelet(); }}});

  // The eighteen member places: odd slots fight at range, even in melee.
  for (int i = 1; i < kPartySlots; ++i) {
    // Nine places to a row: slot 1 gives row 0, column 0 at x -4, slot 9 ends that row at x 4, and
    // slot 10 opens row 1. kMemberRowY has two rows, so slot 18 is the last that fits.
    int row = (i - 1) / 9, col = (i - 1) % 9;
    Anchor(s, "MobPlace" + std::to_string(i), {-4.0f + static_cast<float>(col), kMemberRowY[row], 0});
  }

  // ---- canvas ----
  GameObject* panel = s.CreateUI("BattleArea");
  // The panel starts at the canvas origin, so the boxes of its direct children read as canvas
  // coordinates.
  panel->SetBox(0, 0, plat::kCanvasWidth, kBattleAreaBottom);
  out.panel = panel;

  uikit::Panel(s, "BattleTopBar", panel, {0, 0, 1080, 230}, kBarColor);
  uikit::Picture(s, "GoldIcon", panel, {20, 25, 80, 80}, "gold");
  sb->textgold = uikit::Label(s, "GoldText", panel, {115, 20, 420, 90}, "", 56, plat::TextAlign::Left);
  sb->textgold->color = kGoldText;
  uikit::Picture(s, "GemIcon", panel, {760, 25, 80, 80}, "gem");
  sb->countgems = uikit::Label(s, "GemText", panel, {855, 20, 210, 90}, "", 56, plat::TextAlign::Left);
  sb->PrevLV = uikit::Label(s, "StagePrev", panel, {230, 130, 170, 90}, "", 44);
  sb->PrevLV->color = kDim;
  sb->MyText = uikit::Label(s, "StageCurrent", panel, {400, 120, 280, 105}, "", 76);
  sb->NextLV = uikit::Label(s, "StageNext", panel, {680, 130, 170, 90}, "", 44);
  sb->NextLV->color = kDim;

  sb->slidertimer = Bar(s, "BossClock", panel, {140, 240, 800, 44}, {0.95f, 0.75f, 0.2f, 1});
  sb->Timertext = uikit::Label(s, "BossClockText", panel, {140, 240, 800, 44}, "", 34);

  GameObject* barsObj = s.CreateUI("HealthEnergyBar", panel);
  // The component sits on an object of its own, while the widgets it drives are children of the
  // panel and reach it only through the pointers set below.
  out.bars = barsObj->AddComponent<HealthEnergyBar>();
  HealthEnergyBar* bars = out.bars;
  sb->IconBoss = uikit::Picture(s, "BossIcon", panel, {20, 292, 66, 66}, "boss0");
  bars->boss = uikit::Label(s, "BossCaption", panel, {92, 295, 130, 60}, "Boss", 36, plat::TextAlign::Left);
  bars->healthSlider = Bar(s, "BossHealth", panel, {225, 300, 835, 52}, {0.85f, 0.2f, 0.2f, 1});
  bars->TextHP = uikit::Label(s, "BossHealthText", panel, {225, 300, 835, 52}, "", 36);

  // Failed fight: shown by the boss clock, hidden by the end of its animation.
  bars->bossfail = uikit::Label(s, "BossFailed", panel, {90, 420, 900, 110}, "boss kill failed", 64);
  bars->bossfail->color = {1, 0.3f, 0.3f, 1};
  GameObject* failed = bars->bossfail->gameObject();
  auto* failAnim = failed->AddComponent<plat::Animator>();
  auto* stop = failed->AddComponent<AnimFailed>();
  stop->FailedText = failed;
  failAnim->AddState({"show", 2.0f, false, {{2.0f, [stop] { stop->StopAnimFailed(); }}}, ""});
  failAnim->SetDefault("show");
  // Enabling the caption plays "show", whose event after 2 s calls StopAnimFailed and switches the
  // object off again. The clip does not loop or lead anywhere, so the replay is what starts it for
  // the next failure.
  auto* replay = failed->AddComponent<CaptionReplay>();
  replay->anim = failAnim;
  replay->state = "show";
  // The spawner holds the object and the bars hold its label; both refer to the same caption.
  sb->FailedText = failed;

  leader->x = uikit::Label(s, "PartySpellLabel", panel, {760, 370, 300, 70}, "", 46, plat::TextAlign::Right);
  leader->x->color = {0.5f, 0.85f, 1, 1};

  // Loot notice.
  // Loot notice, beside the boss.
  GameObject* loot = uikit::Panel(s, "LootNotice", panel, {20, 380, 360, 170}, {0.15f, 0.13f, 0.08f, 0.95f});
  bars->gift = uikit::Label(s, "LootCaption", loot, {0, 5, 360, 75}, "Gift", 50);
  bars->gift->color = kGoldText;
  // The listener keeps a raw pointer, so the spawner has to live as long as the button. InvAct
  // hides the notice that AddItemFromInv shows.
  uikit::TextButton(s, "LootClose", loot, {90, 88, 180, 70}, "OK", 40)->AddListener([sb] { sb->InvAct(); });
  sb->panelWhatAdd = loot;

  // Spell icons: a dim copy under the filling one.
  uikit::Panel(s, "SpellBar", panel, {0, 1030, 1080, 210}, kBarColor);
  plat::Image* fills[kSpellIcons] = {};
  for (int k = 0; k < kSpellIcons; ++k) {
    const std::string n = std::to_string(k);
    auto* icon = uikit::Picture(s, "SpellIcon" + n, panel, {70.f + 200.f * static_cast<float>(k), 1038, 130, 130},
                                "spell" + n, {0.35f, 0.35f, 0.4f, 1});
    // A child of the dim icon with its box at the parent's origin, so it covers the icon exactly
    // and disappears with it.
    fills[k] = uikit::Picture(s, "SpellFill" + n, icon->gameObject(), {0, 0, 130, 130}, "spell" + n);
    fills[k]->filled = true;
    fills[k]->fillMethod = plat::FillMethod::Radial;
    leader->skills[static_cast<size_t>(k)] = icon->gameObject();
  }
  // The order is tied to the pictures spell0 to spell4 and to leader->skills. Moving a spell means
  // changing its index in all of these places.
  leader->Lightning = fills[0];
  leader->DropCD = fills[1];
  sb->goldp = fills[2];
  // The third spell's icon is shared: the leader keeps it in skills[2] and the spawner, which also
  // gets its fill, points to the same object.
  sb->skills = leader->skills[2];
  leader->SkeletIm = fills[3];
  leader->plusdpsimg = fills[4];

  uikit::Picture(s, "ManaIcon", panel, {10, 1178, 52, 52}, "mana");
  // The mana row lies inside the spell bar, which runs from canvas y 1030 to 1240 and so ends
  // exactly at kBattleAreaBottom.
  bars->energySlider = Bar(s, "ManaBar", panel, {70, 1180, 620, 48}, {0.2f, 0.45f, 0.95f, 1});
  bars->TextMana = uikit::Label(s, "ManaText", panel, {70, 1180, 620, 48}, "", 32);
  bars->TextMana2 = uikit::Label(s, "ManaMaxText", panel, {705, 1172, 365, 32}, "", 26, plat::TextAlign::Left);
  leader->manatimer = uikit::Label(s, "ManaRateText", panel, {705, 1204, 365, 32}, "", 24, plat::TextAlign::Left);
  leader->manatimer->color = kDim;

  // Floating texts, drawn over the battle area.
  GameObject* pool = s.CreateUI("HitsPool");
  // Fills the whole canvas instead of the battle panel, so the corner that HitText anchors to is
  // the canvas's own.
  pool->Stretch();
  out.hits = pool->AddComponent<HitsPool>();
  out.hits->sample = engine.FindTemplate("HitText");
  out.hits->objectCount = kPoolSize;

  // The boss cycle changes the background in its own start.
  s.PinStart(out.background);
  // BackChange::Start finds the sprite renderer. If the spawner started first, its background
  // change would meet a null renderer and the picture would stay at background0.
  s.PinStart(sb);
  return out;
}
