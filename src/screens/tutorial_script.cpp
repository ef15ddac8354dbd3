/*
 * Runs an eight-page tutorial in a window over the battle area. BuildTutorial creates the window
 * and arrows and fills the references of a TutorialScript; its Start then either opens the first
 * page or hides the window, depending on a saved counter. TutorialStart draws whatever page
 * `numtut` names, and NextTut and TutorialFromSettings only move that number before calling it.
 * Tabs are switched through the PanelEnable found on PanelObj, and without one the pages still
 * appear but the tabs stay as they are.
 */
#include "screens/tutorial_script.h"

#include <string>
#include <string_view>

#include "platform/types.h"
#include "save/gamegps.h"
#include "screens/captions.h"
#include "screens/panel_enable.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

constexpr int kPages = 8;
constexpr int kLastPage = kPages - 1;

// clang-format off
const lang::Texts kNextCaption = {{
    "следующий",
    "Next",
    "다음",
    "次",
    "下一個",
    "próximo",
    "nächste",
}};
const lang::Texts kSkipCaption = {{
    "пропускать",
    "Skip",
    "스킵",
    "スキップ",
    "跳過",
    "saltar",
    "überspringen",
}};

// The first index is the page, the second the language. Row n belongs with row n of kActions, so
// pages have to be moved in both tables together.
const lang::Texts kMessages[kPages] = {
    {{
        "<size=28>Наконец-то я изучил секретную технику, которую могут вызывать только боссы! Самые больные мобы закончились!</size>",
        "I finally learned the ultimate secret technique that only bosses can summon! The sickest mobs are over!",
        "드디어 보스만 소환할 수 있는 궁극의 비기를 익혔다! 지긋지긋한 쫄몹들은 이제 끝!",
        "ボスだけが召喚できる究極の奥義をついに覚えた！ 最悪のモブは終わった！",
        "終於學會了boss才能召喚的終極秘術！ 最噁心的暴民已經結束了！",
        "¡Finalmente aprendí la última técnica secreta que solo los jefes pueden invocar! ¡Se acabaron las turbas más enfermas!",
        "Ich habe endlich die ultimative Geheimtechnik gelernt, die nur Bosse beschwören können! Die kranksten Mobs sind vorbei!",
    }},
    {{
        "Побеждайте могущественных боссов и создайте непревзойденную партию боссов!",
        "Defeat powerful bosses and create the ultimate boss party!",
        "각 이세계에 있는 보스들을 처치하고 최강의 모르반 파티를 만들어보자!",
        "強力なボスを倒して、究極のボスパーティを作ろう！",
        "擊敗強大的老闆，打造終極老闆派對！",
        "¡Derrota a poderosos jefes y crea la mejor fiesta de jefes!",
        "Besiege mächtige Bosse und gründe die ultimative Boss-Party!",
    }},
    {{
        "Если вы призовете могущественных членов группы, не будет босса, которого мы не сможем победить!",
        "If you summon powerful party members, there is no boss we cannot defeat!",
        "강력한 파티원들을 소환하면 우리 모르반 파티가 처치못할 보스는 없다구!",
        "強力なパーティメンバーを召喚すれば倒せないボスはいない！",
        "只要召喚強大的隊友，就沒有打不倒的BOSS！",
        "¡Si convocas a miembros poderosos del grupo, no hay jefe que no podamos derrotar!",
        "Wenn Sie mächtige Gruppenmitglieder herbeirufen, gibt es keinen Boss, den wir nicht besiegen können!",
    }},
    {{
        "<size=28>Экипируйте предметы и усиливайте боссов, чтобы сделать их сильнее и создать самую сильную группу.</size>",
        "Equip items and power up the bosses to make them stronger and build the strongest party!",
        "아이템을 장착하고, 모르반 단장을 강화하여 더욱 강해져서 최강의 파티를 만들자",
        "アイテムを装備してボスを強化し、最強のパーティを編成しましょう。",
        "裝備物品，強化BOSS，讓BOSS變得更強大，打造最強隊伍。",
        "Equipa elementos y fortalece a los jefes para hacerlos más fuertes y crear el grupo más fuerte.",
        "Rüste Gegenstände aus und stärke Bosse, um sie stärker zu machen und die stärkste Gruppe zu bilden.",
    }},
    {{
        "Не забудьте взять хорошее дерево навыков и талантов! Не забудьте призвать могущественный философский камень во вкладке лидера!",
        "Don't forget to take a good skill and talent tree! Don't forget to summon the powerful sorcerer's stone in the leader tab!",
        "스킬과 특성트리를 잘 찍는것도 잊지 말라구! 단장탭의 강력한 마법사의 돌을 소환하는 것도 잊지마!",
        "良いスキルとタレントツリーを忘れずに持っていきましょう！ リーダータブで強力な魔術師の石を召喚することを忘れないでください!",
        "不要忘記帶上好的技能和天賦樹！ 不要忘記在領袖標籤中召喚強大的魔法石！",
        "¡No olvides llevar un buen árbol de habilidades y talentos! ¡No olvides invocar la poderosa piedra filosofal en la pestaña de líder!",
        "Vergiss nicht, einen guten Fähigkeits- und Talentbaum zu nehmen! Vergiss nicht, den mächtigen Stein der Weisen im Anführer-Tab zu beschwören!",
    }},
    {{
        "<size=28>У вас мало золота? Не волнуйтесь, у нас есть дополнительная работа!</size>",
        "Are you low on gold? Don't worry, we have an Extra Work!",
        "골드가 부족하다고? 걱정하지마 우리에겐 N잡이 있으니까! 24시간 풀로 돌아가는 노가다 N잡으로 고고!",
        "あなたは金が不足していますか？ 心配はいりません。追加の作業があります。",
        "你缺金嗎？ 別擔心，我們有額外的工作！",
        "¿Tienes poco oro? ¡No te preocupes, tenemos un Trabajo Extra!",
        "Haben Sie wenig Gold? Keine Sorge, wir haben eine Extraarbeit!",
    }},
    {{
        "Развивайте еще более редкие способности с помощью бриллиантов, кристаллов чистой магии!",
        "Develop even rarer abilities with diamonds, crystals of pure magic!",
        "순수한 마력의 결정인 다이아로 더욱 희귀한 능력을 개발해봐!",
        "純粋な魔法の結晶であるダイヤモンドでさらにレアな能力を開発しましょう!",
        "用鑽石、純魔法水晶培養更稀有的能力！",
        "¡Desarrolla habilidades aún más raras con diamantes, cristales de pura magia!",
        "Entwickle noch seltenere Fähigkeiten mit Diamanten, Kristallen reiner Magie!",
    }},
    {{
        "<size=31>Если вы поднимете его как самую сильную партию и продолжите побеждать босса, вы сможете встретить «Крыло смерти Последнего Дыхания»! Удачи!</size>",
        "If you raise it as the strongest party and keep defeating the boss, you will be able to meet the <color=red> 'Last Breath Death Wing'!</color> Good luck!",
        "모르반 파티를 최강의 파티로 키우며, 보스를 계속 처치하다보면 <color=red>'최후의 숨결 데쓰윙'</color>을 만날 수 있을꺼야! 행운을 빌어!",
        "最強パーティに育ててボスを倒し続けると「ラストブレスデスウイング」に出会えるぞ！ 幸運を！",
        "將其培養為最強隊伍，不斷打倒BOSS，就能遇到‘最後一口氣死亡之翼’！ 祝你好運！",
        "Si lo elevas como el grupo más fuerte y sigues derrotando al jefe, ¡podrás encontrarte con el 'Ala de la muerte del último aliento'! ¡Buena suerte!",
        "Wenn Sie es als stärkste Gruppe aufstellen und den Boss weiter besiegen, können Sie den „Todesflügel des letzten Atemzugs“ treffen! Viel Glück!",
    }},
};
// clang-format on

// What a page does besides its message: the tab it opens first and the
// arrows it shows after.
struct PageAction {
  // Null leaves the open tab as it is.
  void (PanelEnable::*tab)();
  // Positions in TutorialScript::Arrows, which BuildTutorial fills in the order of kArrowTargets.
  std::vector<size_t> arrows;
};
// Page 2 opens the party tab with arrow 0 on the first summon button, and page 3 the leader tab
// with arrows 1 and 4. Pages 4 to 6 go through skill, jobs and shop, and the last page returns to
// the party tab.
const PageAction kActions[kPages] = {
    {nullptr, {}},
    {nullptr, {}},
    {&PanelEnable::EnablePanelOne, {0}},
    {&PanelEnable::EnablePanelThree, {1, 4}},
    {&PanelEnable::EnablePanelFour, {}},
    {&PanelEnable::EnablePanelFive, {}},
    {&PanelEnable::EnablePanelSix, {}},
    {&PanelEnable::EnablePanelOne, {}},
};

}  // namespace

// Decides whether the tutorial opens by itself. The field's own value serves as the default when
// reading the save, and any stored value other than 0 keeps the window hidden.
void TutorialScript::Start() {
  if (auto* o = PanelObj.get()) _PanelEnable = o->GetComponent<PanelEnable>();
  for (const auto& a : Arrows) screens::SetShown(a, false);
  tutnumenter = GameGPS::GetInt("tutnumenter", tutnumenter);
  if (tutnumenter == 0)
    TutorialStart();
  else
    screens::SetShown(Panel, false);
}

// Draws page `numtut`, which must lie between 0 and kLastPage because both tables are indexed
// without a check. It serves every page and not just the first, so all it does is repeated on each
// step.
void TutorialScript::TutorialStart() {
  screens::WritePicked(buttontext, kNextCaption);
  screens::WritePicked(skiptext, kSkipCaption);
  // The previous page may have left arrows on: going from page 2 to page 3, arrow 0 has to
  // disappear before 1 and 4 are shown.
  for (const auto& a : Arrows) screens::SetShown(a, false);
  const PageAction& page = kActions[numtut];
  if (PanelEnable* tabs = _PanelEnable.get(); tabs && page.tab) (tabs->*page.tab)();
  screens::WritePicked(text, kMessages[numtut]);
  for (size_t i : page.arrows)
    if (i < Arrows.size()) screens::SetShown(Arrows[i], true);
  screens::SetShown(Panel, true);
  // Counts pages shown, not launches. It is saved as soon as page 0 appears, so a player who quits
  // there does not get the tutorial again at the next start. Going through all eight pages from 0
  // leaves it at 8.
  ++tutnumenter;
  GameGPS::SetInt("tutnumenter", tutnumenter);
}

// On the last page this closes the window and leaves `numtut` at 7. The tab needs no change there,
// as that page has already opened the party tab.
void TutorialScript::NextTut() {
  if (numtut >= kLastPage) {
    screens::SetShown(Panel, false);
    return;
  }
  ++numtut;
  TutorialStart();
}

// Can be used on any page, so unlike the normal end it has to go back to the first tab itself.
// `numtut` keeps the page that was skipped.
void TutorialScript::Skip() {
  screens::SetShown(Panel, false);
  if (auto* tabs = _PanelEnable.get()) tabs->EnablePanelOne();
}

// The reset is needed because both NextTut and Skip leave `numtut` where the player stopped. The
// saved counter is not consulted, so this works at any time.
void TutorialScript::TutorialFromSettings() {
  numtut = 0;
  TutorialStart();
}

// ---------------------------------------------------------------- layout

namespace {

constexpr plat::Color kWindowColor{0.10f, 0.12f, 0.20f, 1};
constexpr plat::Color kFrameColor{0.79f, 0.64f, 0.35f, 1};
constexpr plat::Color kArrowColor{1.0f, 0.85f, 0.2f, 1};
constexpr int kArrows = 5;

constexpr float kArrowSide = 110;
// What the arrows point at: 0 the first summon button, 1 the leader's first
// equipment slot, 4 the leader's inventory button; 2 and 3 are spares. An
// arrow whose target is missing stays at its spare place.
constexpr std::string_view kArrowTargets[kArrows] = {"PartyButton1", "LeaderSlotHelm", "", "", "LeaderTabInventory"};
constexpr plat::Vec2 kSparePlaces[kArrows] = {{560, 1545}, {40, 1330}, {40, 1600}, {40, 1860}, {930, 1330}};

// The arrow's box: just above its target, pointing down at it.
plat::Rect ArrowBox(plat::Scene& s, int i) {
  // An empty name means a spare arrow and skips the search. For a target at x 100, y 1500 and 200
  // wide, the box starts at x 145, y 1412; being 110 high, it reaches 22 into the target.
  if (plat::GameObject* target = kArrowTargets[i].empty() ? nullptr : s.Find(kArrowTargets[i])) {
    plat::Rect r = target->CanvasRect();
    return {r.x + r.w / 2 - kArrowSide / 2, r.y - kArrowSide * 0.8f, kArrowSide, kArrowSide};
  }
  return {kSparePlaces[i].x, kSparePlaces[i].y, kArrowSide, kArrowSide};
}

}  // namespace

// Call it once the tab contents exist: arrow targets are looked up by name and measured here a
// single time, and an arrow does not follow a target that moves or appears later. Start depends on
// PanelObj, Panel and Arrows being set here.
TutorialScript* BuildTutorial(plat::Scene& s, const MainTabs& tabs) {
  auto* holder = s.CreateUI("Tutorial");
  holder->Stretch();
  auto* tut = holder->AddComponent<TutorialScript>();
  plat::Ref<TutorialScript> ref(tut);
  tut->PanelObj = tabs.object;

  // The panel covers the battle, so the tab a page talks about stays in view;
  // the battle's columns of buttons at its left and right edges stay free.
  auto* panel = s.CreateUI("TutorialPanel", holder);
  panel->Stretch();
  // A rim sets the window apart from what it lies over (the calendar of a
  // first launch too).
  uikit::Panel(s, "TutorialFrame", panel, {172, 372, 786, 636}, kFrameColor)->GetComponent<plat::Image>()->raycastTarget =
      false;
  // Lies 8 inside the frame on every side: 172 + 8 gives 180, and 786 - 16 gives 770. Changing one
  // box means changing the other.
  auto* window = uikit::Panel(s, "TutorialWindow", panel, {180, 380, 770, 620}, kWindowColor);
  uikit::Picture(s, "TutorialLeader", window, {25, 30, 150, 150}, "leader");
  tut->text = uikit::Label(s, "TutorialText", window, {190, 20, 560, 430}, "", 38, plat::TextAlign::Left);
  // Receives the caption of each button in turn, so it is copied to `buttontext` before the Skip
  // button overwrites it.
  plat::Text* caption = nullptr;
  uikit::TextButton(s, "TutorialNext", window, {400, 480, 340, 110}, "Next", 50, &caption)->AddListener([ref] {
    if (auto* t = ref.get()) t->NextTut();
  });
  tut->buttontext = caption;
  uikit::TextButton(s, "TutorialSkip", window, {30, 480, 340, 110}, "Skip", 50, &caption)->AddListener([ref] {
    if (auto* t = ref.get()) t->Skip();
  });
  tut->skiptext = caption;
  for (int i = 0; i < kArrows; ++i) {
    const plat::Rect b = ArrowBox(s, i);
    auto* arrow = uikit::Label(s, "TutorialArrow" + std::to_string(i), panel, {b.x, b.y, b.w, b.h}, "\u2193", 96);
    arrow->color = kArrowColor;
    arrow->bold = true;
    // Appended in index order, since PageAction refers to arrows by position. They stay visible
    // until Start or TutorialStart hides them.
    tut->Arrows.emplace_back(arrow->gameObject());
  }
  tut->Panel = panel;
  return tut;
}
