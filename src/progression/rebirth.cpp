// Rebirth: the confirm and result panels, the animation's event relay and the
// party manager's reset, whose order is fixed here.
#include <string>
#include <string_view>

#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/mob_controller.h"
#include "battle/party_info.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/anim.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/ui.h"
#include "progression/passive_bonus.h"
#include "progression/prestige_panel.h"
#include "progression/quests.h"
#include "progression/skills.h"
#include "save/cloud_record.h"
#include "save/gamegps.h"
#include "stones/artifacts.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// ru, en, kr, jp, tw, sp, ge.
constexpr lang::Texts kYes{"Да", "Yes", "확인", "はい", "是的", "Sí", "Ja"};
// The text tables here are indexed by lang::Current(), so a new language needs an entry at the
// same position in each of them.
constexpr lang::Texts kNo{"Нет", "No", "취소", "いいえ", "不", "No", "Nein"};
constexpr lang::Texts kTitle1{"Вы уверены, что хотите пройти Возрождение?",
                              "Are you sure you want to do the <color=yellow>Rebirth?</color>",
                              "<color=yellow>환생</color>하시겠습니까?",
                              "再生を実行してもよろしいですか?",
                              "您確定要重生嗎？",
                              "¿Estás seguro de que quieres hacer el renacimiento?",
                              "Bist du sicher, dass du die Wiedergeburt machen willst?"};
constexpr lang::Texts kTitle2{"Возрождение прошло успешно!", "Rebirh was successful!",
                              "<color=yellow>환생</color>에 성공했습니다!", "復活成功！", "重生成功！",
                              "¡El renacimiento fue exitoso!", "Wiedergeburt war erfolgreich!"};

// The confirm text: part 0, stage, part 1, stones, part 2, points, part 3, needstage, part 4.
constexpr std::array<lang::Texts, 5> kConfirm{{
    {"<color=white>Возврат на</color> этап 1 \n<color=white> Текущий этап : </color> ",
     "<color=white>Return to</color> Stage 1 \n<color=white> Current Stage : </color> ",
     "<color=white>스테이지 1로</color> 돌아갑니다 \n<color=white> 현재 스테이지 : </color> ",
     "<color=white>ステージ1に</color>戻ります \n<color=white> 現在のステージ : </color> ",
     "<color=white>返回</color>第1關 \n<color=white> 目前關卡 : </color> ",
     "<color=white>Volver a</color> la etapa 1 \n<color=white> Etapa actual : </color> ",
     "<color=white>Zurück zu</color> Stufe 1 \n<color=white> Aktuelle Stufe : </color> "},
    {" <color=white> / Награда:</color>\n- ", " <color=white> / Reward:</color>\n- ", " <color=white> / 보상:</color>\n- ",
     " <color=white> / 報酬:</color>\n- ", " <color=white> / 獎勵:</color>\n- ", " <color=white> / Recompensa:</color>\n- ",
     " <color=white> / Belohnung:</color>\n- "},
    {" <color=white>Камней возрождения</color>\n- ", " <color=white>Rebirth Stone Acquisition</color>\n- ",
     " <color=white>환생석 획득</color>\n- ", " <color=white>転生石を獲得</color>\n- ",
     " <color=white>獲得重生石</color>\n- ", " <color=white>Piedras de renacimiento</color>\n- ",
     " <color=white>Wiedergeburtssteine</color>\n- "},
    {" <color=white> очков способностей</color><color=white>\nОчки характеристик с этапа : </color> ",
     " <color=white> Acquire Ability Points</color><color=white>\nAcquire Attribute Points : </color> ",
     " <color=white> 능력 포인트 획득</color><color=white>\n특성 포인트 획득 : </color> ",
     " <color=white> 能力ポイントを獲得</color><color=white>\n属性ポイント獲得 : </color> ",
     " <color=white> 獲得能力點</color><color=white>\n獲得屬性點 : </color> ",
     " <color=white> Puntos de habilidad</color><color=white>\nPuntos de atributo : </color> ",
     " <color=white> Fähigkeitspunkte</color><color=white>\nAttributpunkte ab : </color> "},
    {"<color=white>-го</color>", "<color=white>Stage</color>", "<color=white>스테이지부터</color>",
     "<color=white>ステージから</color>", "<color=white>關起</color>", "<color=white> etapa</color>",
     "<color=white> Stufe</color>"},
}};

// The result text: part 0, stones, part 1, points, part 2.
constexpr std::array<lang::Texts, 3> kDone{{
    {"<color=white>Награда:</color>\n- ", "<color=white>Reward:</color>\n- ", "<color=white>보상:</color>\n- ",
     "<color=white>報酬:</color>\n- ", "<color=white>獎勵:</color>\n- ", "<color=white>Recompensa:</color>\n- ",
     "<color=white>Belohnung:</color>\n- "},
    {" <color=white>Камни возрождения </color>\n- ", " <color=white>Rebirth stone </color>\n- ",
     " <color=white>환생석 </color>\n- ", " <color=white>転生石 </color>\n- ", " <color=white>重生石 </color>\n- ",
     " <color=white>Piedras de renacimiento </color>\n- ", " <color=white>Wiedergeburtsstein </color>\n- "},
    {" <color=white>Очки характеристик</color>", " <color=white>Attribute Points</color>",
     " <color=white>특성 포인트</color>", " <color=white>属性ポイント</color>", " <color=white>屬性點</color>",
     " <color=white>Puntos de atributo</color>", " <color=white>Attributpunkte</color>"},
}};

// Passed through GameServicesId before it is unlocked, so this is an index and not the service's
// own identifier.
constexpr int kRebirthAchievement = 2;

using uikit::ComponentOf;
using uikit::SetShown;
using uikit::SetText;

}  // namespace

// ---------------------------------------------------------------- panels

void PrestigePanel::Start() {
  _spawnenemy = ComponentOf<spawnenemy>(spawnenemyobj);
  SetShown(Panel, false);
  SetShown(PanelDone, false);
}

// Refuses below the required stage, after a reset that has set deathprestige, while the animation
// object is active, and between the confirmation and its reset. Without a party manager the last
// two tests drop out.
bool PrestigePanel::MayRebirth() const {
  if (BossController::deathnum < kRebirthStage || spawnenemy::deathprestige) return false;
  const plat::GameObject* anim = _spawnenemy ? _spawnenemy->AnimLetsGo : nullptr;
  return !(anim && anim->activeSelf()) && !(_spawnenemy && _spawnenemy->prestigeConfirmed);
}

void PrestigePanel::OpenPrestigePanel() {
  // The rebirth button's state lags behind the stage by up to half a second.
  if (!MayRebirth()) return;
  SetShown(Panel, true);
  const int32_t stage = BossController::deathnum, need = RunesScript::needstage;
  // In 64 bits: a stored threshold near the int limit plus 100 leaves it.
  const int64_t past = int64_t{stage} - need;
  // The later tests override the earlier ones. With a threshold of 100, stage 160 is 60 past it
  // and earns 2 points. Below the threshold nothing is assigned, so the value stays as it was,
  // which is 0 after a reset. Prestige pays out what is set here.
  if (past >= 0) RunesScript::howmuchpoint = 1;
  if (past >= 50) RunesScript::howmuchpoint = 2;
  if (past >= 100) RunesScript::howmuchpoint = 3;

  const int code = lang::Current();
  SetText(yesbutt, kYes[code]);
  SetText(nobutt, kNo[code]);
  SetText(Title1, kTitle1[code]);
  // Five text parts enclose four values in a fixed order, so a translation can change the words
  // but not the order of the numbers.
  std::string text(kConfirm[0][code]);
  text += std::to_string(stage);
  text += kConfirm[1][code];
  text += plat::Culture::Format(Artifacts::howmuchrelics, "#");
  text += kConfirm[2][code];
  text += std::to_string(RunesScript::howmuchpoint);
  text += kConfirm[3][code];
  text += std::to_string(need);
  text += kConfirm[4][code];
  SetText(PrestText, text);
}

void PrestigePanel::YesButton() {
  // Tested again because the state can change while the panel is open. A second click also stops
  // here, as the first one has set prestigeConfirmed.
  if (!MayRebirth()) return;
  SetShown(Panel, false);
  // Nothing is reset yet: this only starts the animation, whose event calls Prestige later.
  if (_spawnenemy) _spawnenemy->StartAnimPrestige();
}

void PrestigePanel::NoButton() { SetShown(Panel, false); }

void PrestigePanel::OkButton() { SetShown(PanelDone, false); }

// Shows the amounts copied into doneRelics and donePoints, because Prestige has already cleared
// the live counters when it calls this.
void PrestigePanel::PrestigeDone() {
  SetShown(PanelDone, true);
  const int code = lang::Current();
  SetText(Title2, kTitle2[code]);
  SetText(PrestDoneText, std::string(kDone[0][code]) + std::to_string(doneRelics) + std::string(kDone[1][code]) +
                             std::to_string(donePoints) + std::string(kDone[2][code]));
}

// ---------------------------------------------------------------- animation

void LetsGoScript::Start() {
  anim = gameObject()->GetComponent<plat::Animator>();
  _spawnenemy = ComponentOf<spawnenemy>(SpawnEnemyObj);
}

void LetsGoScript::OnEnable() {
  // anim is null until Start has run, so an activation before that skips this call.
  if (anim) anim->Play("LetsGo");
}

void LetsGoScript::SetPrestige() {
  if (_spawnenemy) _spawnenemy->Prestige();
}

void LetsGoScript::StopAnimLetsGo() {
  if (_spawnenemy) _spawnenemy->StopAnimPrestige();
}

// ---------------------------------------------------------------- the reset

void spawnenemy::StartAnimPrestige() {
  // Set before the animation is activated, so that its reset event finds the confirmation in
  // place.
  prestigeConfirmed = true;
  if (AnimLetsGo) AnimLetsGo->SetActive(true);
}

void spawnenemy::StopAnimPrestige() {
  if (AnimLetsGo) AnimLetsGo->SetActive(false);
}

void spawnenemy::Prestige() {
  // One reset per confirmation: an event that fires again, or a call with no
  // confirmation behind it, would restart the new run from stage 1 again.
  if (!prestigeConfirmed) return;
  // Cleared before any of the work below, so a second event finds no confirmation and returns.
  prestigeConfirmed = false;

  StartRoutine(SpawnSaveMob());
  // Stocks and counters a save may hold at their largest stay there.
  RunesScript::needstage = plat::AddSat(RunesScript::needstage, 50 * RunesScript::howmuchpoint);
  prestigecount = plat::AddSat(prestigecount, 1);
  // Both rewards are copied for the result panel before the live values are cleared. Moving these
  // lines below the clearing would make the panel report 0.
  PrestigePanel::donePoints = RunesScript::howmuchpoint;
  PrestigePanel::doneRelics = Artifacts::howmuchrelics;
  Artifacts::howmuchrelics = 0;
  Artifacts::relics = plat::AddSat(Artifacts::relics, PrestigePanel::doneRelics);
  RunesScript::point = plat::AddSat(RunesScript::point, RunesScript::howmuchpoint);
  RunesScript::achivpoint = plat::AddSat(RunesScript::achivpoint, RunesScript::howmuchpoint);
  talachiev = plat::AddSat(talachiev, RunesScript::howmuchpoint);
  // Cleared only after the threshold, the points and both point counters have used it. For 2
  // points the threshold has risen by 50 * 2, from 100 to 200.
  RunesScript::howmuchpoint = 0;
  deathprestige = true;
  nummobs = 0;

  // The item count says how many items were received, not how many icons the
  // grid holds (a sale lowers it): clear until the grid is empty.
  if (_actionTarget) {
    constexpr int kNoMoreThan = 1 << 16;  // a grid that never empties must not hang the game
    // Goes on while either condition holds, up to 65536 calls. If countitem stays at 3, three
    // calls are made even on an empty grid, and more follow while icons remain. countitem must
    // therefore not be zeroed before this loop.
    for (int calls = 0; (calls < Inventory::countitem || !_actionTarget->grid.Icons().empty()) && calls < kNoMoreThan; ++calls)
      Inventory::ResetInv();
  }
  if (_Shop) _Shop->ResetEquip();
  if (_mobcont) _mobcont->ResetMobs();
  plat::Engine& engine = plat::Engine::Get();
  // Starts at 1, so the entry at index 0 is not destroyed.
  for (size_t i = 1; i < mobfind.size(); ++i)
    if (mobfind[i]) engine.Destroy(mobfind[i]);
  for (int i = 0; i < SlotCount(); ++i) {
    x10add[i] = 0;
    multilvl[i] = 10;
    MultiDPS::thislvl[i] = 0;
  }
  // manaratefactor itself is kept, so the gain it holds carries into the new run: a factor of 1.5
  // gives a rate of 15.
  MobController::manaRate = MobController::manaratefactor * 10.0f;
  spawnboss::TimerBoss = spawnboss::coolDownBoss;
  PassiveBonus::ResetPass();
  spawnboss::addcoins = 10;
  spawnboss::countdeath = 0;
  Skills::ResetSkill();
  // Writes the jobs' own keys to the store, so they are not repeated in the block of writes below.
  Quests::ResetQuest();
  if (_PrestigePanel) {
    // Closes the confirm panel before the result opens. Both calls need the reward copies made at
    // the top.
    _PrestigePanel->NoButton();
    _PrestigePanel->PrestigeDone();
  }
  Inventory::countitem = 0;
  // Assigned after the item, shop and job resets, so the new run starts with 100 gold whatever
  // those calls did to the amount.
  spawnboss::coins = 100;
  GameGPS::SetInt("countitem", 0);
  GameGPS::UnlockAchievement(GameServicesId(kRebirthAchievement));

  // Everything the reset changed reaches the store before the save, with the
  // stage as the live boss will set it, so a hard kill right after the save
  // finds the new run whole, never the old one or a mix of both.
  WritePassNow();
  GameGPS::SetDouble("addcoins", spawnboss::addcoins);
  GameGPS::SetFloat("manaRate", MobController::manaRate);
  GameGPS::SetInt("deathnum", 1);
  // Current and maximum health get the same value, so the stored boss is at full health. With a
  // healthfactor of 1 that is 150.
  const double stageOneHealth = static_cast<double>(spawnboss::healthfactor * 150.0f);
  GameGPS::SetDouble("curhealth", stageOneHealth);
  GameGPS::SetDouble("maxhealth", stageOneHealth);
  GameGPS::SetFloat("curenergy", HealthEnergyBar::maxEnergy);
  if (_actionTarget) _actionTarget->SaveSettings();
  // Has to stay last, because a value set after it would not be part of this save.
  GameGPS::Save();
}

// ---------------------------------------------------------------- scene

namespace {

constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};

// Centres the window on canvas y 1200: a height of 1000 spans 700 to 1700, a height of 760 spans
// 820 to 1580. It returns the dimmer and not the window, so hiding the result hides both. Callers
// find the window by the name plus "Window", and the two spellings must agree.
plat::GameObject* Window(plat::Scene& s, const std::string& name, plat::GameObject* root, float height) {
  auto* dim = uikit::Dimmer(s, name, root);
  uikit::Panel(s, name + "Window", dim, {90, 1200 - height / 2, 900, height}, kWindowColor);
  return dim;
}

}  // namespace

// Looks up the party manager and the spells component in the scene, so both have to exist by then.
// Without the manager, the yes button only closes the panel; without the spells component or its
// rebirth button, nothing set up here opens it.
void BuildRebirth(plat::Scene& s) {
  auto* root = s.CreateUI("PrestigePanel");
  root->Stretch();
  auto* pp = root->AddComponent<PrestigePanel>();
  auto* manager = s.FindComponent<spawnenemy>();
  pp->spawnenemyobj = manager ? manager->gameObject() : nullptr;

  auto* confirm = Window(s, "RebirthConfirm", root, 1000);
  auto* cw = confirm->FindChild("RebirthConfirmWindow");
  pp->Title1 = uikit::Label(s, "RebirthConfirmTitle", cw, {40, 40, 820, 160}, "", 46);
  pp->PrestText = uikit::Label(s, "RebirthConfirmText", cw, {40, 220, 820, 520}, "", 36);
  plat::Text* yes = nullptr;
  plat::Text* no = nullptr;
  // The English captions are placeholders: OpenPrestigePanel replaces them through yesbutt and
  // nobutt each time the panel opens.
  uikit::TextButton(s, "RebirthYesButton", cw, {80, 800, 340, 140}, "Yes", 46, &yes)->AddListener([pp] {
    pp->YesButton();
  });
  uikit::TextButton(s, "RebirthNoButton", cw, {480, 800, 340, 140}, "No", 46, &no)->AddListener([pp] {
    pp->NoButton();
  });
  pp->yesbutt = yes;
  pp->nobutt = no;
  pp->Panel = confirm;

  auto* done = Window(s, "RebirthDone", root, 760);
  auto* dw = done->FindChild("RebirthDoneWindow");
  pp->Title2 = uikit::Label(s, "RebirthDoneTitle", dw, {40, 40, 820, 120}, "", 50);
  pp->PrestDoneText = uikit::Label(s, "RebirthDoneText", dw, {40, 180, 820, 360}, "", 40);
  uikit::TextButton(s, "RebirthOkButton", dw, {280, 580, 340, 130}, "OK", 46)->AddListener([pp] { pp->OkButton(); });
  pp->PanelDone = done;

  // The rebirth animation: a full-screen flash whose events run the reset
  // and then hide it.
  auto* anim = uikit::Dimmer(s, "AnimLetsGo", root, {1, 0.95f, 0.7f, 0.55f});
  uikit::Label(s, "AnimLetsGoText", anim, {0, 1000, 1080, 300}, "\u2726 \u2726 \u2726", 160);
  auto* letsGo = anim->AddComponent<LetsGoScript>();
  auto* animator = anim->AddComponent<plat::Animator>();
  // The reset event stands at 0.7 and the hiding event at 1.4, both inside the state's 1.5. The
  // reset must come first, since hiding deactivates the object that carries this animator. The
  // script captured by the events sits on that same object.
  animator->AddState({"LetsGo",
                      1.5f,
                      false,
                      {{0.7f, [letsGo] { letsGo->SetPrestige(); }}, {1.4f, [letsGo] { letsGo->StopAnimLetsGo(); }}},
                      ""});
  animator->SetDefault("LetsGo");
  letsGo->SpawnEnemyObj = pp->spawnenemyobj;

  if (manager) {
    // StartAnimPrestige activates this object, and MayRebirth reads its active state to block a
    // second request while it is showing.
    manager->AnimLetsGo = anim;
    manager->PrestPanel = root;
  }
  if (auto* skills = s.FindComponent<Skills>(); skills && skills->PrestigeButton)
    skills->PrestigeButton->AddListener([pp] { pp->OpenPrestigePanel(); });
}
