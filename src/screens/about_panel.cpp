/*
 * Holds the help dialog's wording in every supported language, switches one shared dialog between
 * four pages, and builds its widgets. Each public page operation passes its HelpPage value to
 * Open, which uses it as an index into kPages, rewrites the two labels and shows the dialog. The
 * two free functions read the same table, so the titles shown outside the dialog match the heading
 * inside it. BuildAboutPanel must have set the component's references before Start and Open can
 * reach the widgets, as both skip a panel reference that gives null.
 */
#include "screens/about_panel.h"

#include <array>
#include <iterator>
#include <string>

#include "screens/captions.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// Each Texts has one wording per language at a fixed index: Russian, English, Korean, Japanese,
// Chinese, Spanish, German. The title serves the dialog's heading, AboutPageTitle and
// AboutEntryCaption, so a change to it shows in all three; the body is read by Open alone.
struct PageTexts {
  lang::Texts title;
  lang::Texts text;
};
// The values are positions in kPages: kArtifacts is 1, and kPages[1] is the magic stone page.
// Nothing ties the two together at compile time, so a page inserted or moved in one must be
// inserted or moved in the other.
enum HelpPage { kTalent = 0, kArtifacts, kPassive, kQuests };

// clang-format off
const lang::Texts kClose = {{
    "Закрывать",
    "Close",
    "닫기",
    "近い",
    "關閉",
    "Cerca",
    "Schließen",
}};

// Title and body of each page, in the order of HelpPage.
const PageTexts kPages[] = {
    {{{
         "Атрибут",
         "Attribute",
         "특성",
         "属性",
         "屬性",
         "Atributo",
         "Attribut",
     }},
     {{
         "Атрибут значительно улучшает способности магического подразделения и членов группы. Воспитывайте волшебников и членов группы с помощью различных стратегий! Каждый раз, когда вы очищаете сцену, вы получаете очко Атрибута. Кроме того, вы можете получить очки атрибутов через реинкарнацию.",
         "The Attibute greatly improve the ability of the magic division and party members. Foster wizards and party members through various strategies! Every time you clear the stage, you will receive a Attibute point. Also, you can get Attibute points through rebirth.",
         "특성은 마법사단장과 파티원들의 능력을 대폭 향상시켜줍니다. 마법사 단장과 파티원들을 다양한 전략을 통해 육성시켜보세요! 스테이지를 100개 클리어할때마다 특성포인트가 지급됩니다. 또한 환생을 통해서도 특성 포인트를 얻을 수 있습니다",
         "アティビュートは、魔法師団とパーティーメンバーの能力を大幅に向上させます。 多彩な戦略で魔法使いやパーティメンバーを育成！ ステージをクリアするたびに属性ポイントを獲得できます。 また、転生によって属性ポイントを獲得することができます。",
         "屬性大大提高了魔法師和黨員的能力。 通過各種策略培養巫師和黨員！ 每次通關都會獲得一個Attibute點。 此外，您還可以通過輪迴獲得Attibute點。",
         "El Atributo mejora enormemente la capacidad de la división mágica y los miembros del grupo. ¡Fomenta magos y miembros del grupo a través de varias estrategias! Cada vez que despejes el escenario, recibirás un punto de Atributo. Además, puedes obtener puntos de Atributo a través de la reencarnación.",
         "Das Attribut verbessert die Fähigkeit der magischen Abteilung und der Gruppenmitglieder erheblich. Fördere Zauberer und Gruppenmitglieder durch verschiedene Strategien! Jedes Mal, wenn Sie die Bühne abschließen, erhalten Sie einen Attibute-Punkt. Außerdem können Sie durch Reinkarnation Attibute-Punkte erhalten.",
     }}},
    {{{
         "магический камень",
         "Magic Stone",
         "마법의 돌",
         "魔法の石",
         "魔法石",
         "Piedra magica",
         "Magischer Stein",
     }},
     {{
         "<size=36>Магический камень — древняя руна, делающая волшебника сильнее. Даже если вы перевоплотитесь, он не будет сброшен.</size>",
         "<size=36>A magic stone is an ancient rune that makes a wizard more powerful. Even if rebirth, it is maintained without being reset, and you can summon a magic stone with the Rebirth Stone obtained through Rebirth.</size>",
         "<size=36>마법의 돌은 마법사를 더욱 강력하게 만들어주는 고대의 룬입니다. 환생을 해도 초기화 되지 않고 유지되며, 환생을 통해 획득한 환생석으로 마법의 돌을 소환할 수 있습니다.</size>",
         "<size=36>魔法の石は魔法使いをより強力にする古代のルーンです。 転生をしても初期化されずに維持され、転生を通じて獲得した転生石で魔法の石を召喚できます。</size>",
         "<size=36>魔法石是一種古老的符文，可以讓巫師變得更加強大。 即使轉生，也不會被重置而維持，可以用轉生獲得的轉生石召喚魔法石。</size>",
         "<size=36>Una piedra mágica es una runa antigua que hace que un mago sea más poderoso. Incluso si se reencarna, se mantiene sin reiniciarse, y puede invocar una piedra mágica con la piedra de reencarnación obtenida a través de la reencarnación.</size>",
         "<size=36>Ein magischer Stein ist eine uralte Rune, die einen Zauberer mächtiger macht. Selbst wenn er wiedergeboren wird, bleibt er erhalten, ohne zurückgesetzt zu werden, und Sie können mit dem durch Reinkarnation erhaltenen Reinkarnationsstein einen Zauberstein beschwören.</size>",
     }}},
    {{{
         "Пассивные усиления",
         "Passive Buff",
         "패시브 버프",
         "パッシブバフ",
         "被動增益",
         "Mejora pasiva",
         "Passiver Buff",
     }},
     {{
         "<size=37>Всякий раз, когда сумма уровней каждого члена группы превышает 100, вы получаете пассивный бонус. Чем выше уровень призванного члена группы, тем сильнее бонус. Он сбрасывается, когда вы перевоплощаетесь.</size>",
         "<size=37>Whenever the sum of the level of each party member exceeds 100, you will receive a passive bonus. The higher the level of the summoned party member, the stronger the bonus. It resets when you reincarnate. </size>",
         "<size=37>각 파티원들의 레벨의 합이 100이 넘어갈때마다 패시브 보너스를 받게 됩니다. 소환된 파티원의 레벨이 높아질수록 더욱 강력한 보너스를 받게 됩니다. 환생을 하면 초기화됩니다. </size>",
         "<size=37>各パーティ メンバーのレベルの合計が 100 を超えるたびに、パッシブ ボーナスを受け取ります。 召喚されたパーティーメンバーのレベルが高いほど、ボーナスが強くなります。 転生するとリセットされる。 </size>",
         "<size=37>每當每個黨員的等級總和超過100時，您將獲得被動獎勵。 被召喚的黨員等級越高，獎勵越強。 當你轉世時它會重置。</size>",
         "<size=37>Siempre que la suma del nivel de cada miembro del grupo supere los 100, recibirás una bonificación pasiva. Cuanto mayor sea el nivel del miembro del grupo convocado, mayor será la bonificación. Se reinicia cuando reencarnas. </size>",
         "<size=37>Immer wenn die Summe der Stufen jedes Gruppenmitglieds 100 übersteigt, erhalten Sie einen passiven Bonus. Je höher das Level des beschworenen Gruppenmitglieds, desto stärker der Bonus. Es wird zurückgesetzt, wenn Sie wiedergeboren werden.</size>",
     }}},
    {{{
         "Подработка",
         "Extra Work",
         "N잡",
         "残業",
         "額外工作",
         "Trabajo extra",
         "Extra Arbeit",
     }},
     {{
         "<size=35>Подработка постоянно приносит золото. При перерождении она сбрасывается. </size>",
         "<size=35>Continuously receive gold through Extra Work. When you reincarnate, it is reset. </size>",
         "<size=35>N잡을 통해 지속적인 골드를 수급합니다. 환생을 하면 초기화 됩니다. </size>",
         "<size=35>ExtraWorkを通じて継続的に金を受け取ります。 転生するとリセットされます。 </size>",
         "<size=35>通過額外工作持續獲得黃金。 當你轉世時，它被重置了。</size>",
         "<size=35>Recibir oro continuamente a través de Extra Work. Cuando se reencarna, se resuelve. </size>",
         "<size=35>Immer wieder Gold durch Extraarbeit erhalten. Wenn Sie neu entwurfen, wird es zurückgesetzt. </size>",
     }}},
};
// clang-format on

}  // namespace

// Hides the dialog that the builder leaves active. An Open made before this has run would be
// undone by it.
void AboutPanel::Start() {
  screens::WritePicked(textbuttonclose, kClose);
  if (auto* p = Panel.get()) p->SetActive(false);
}

// Expects a page from 0 to 3, since the value indexes kPages without a check.
void AboutPanel::Open(int page) {
  // All pages share one scroll view, so without this a page would open at the offset where the
  // last one was left.
  if (auto* sv = _ScrollRect.get()) sv->scroll = 0;
  const PageTexts& t = kPages[page];
  // When Pick gives nothing for the title, both labels keep their earlier wording and the dialog
  // is still shown.
  if (const std::string_view* s = lang::Pick(t.title)) {
    screens::WriteCaption(title, *s);
    screens::WriteCaption(text, *lang::Pick(t.text));
  }
  // Shown last, after the labels already hold the new page.
  if (auto* p = Panel.get()) p->SetActive(true);
}

// The reference points into kPages, which lives as long as the program, so callers may keep it.
const lang::Texts& AboutPageTitle(int page) { return kPages[page].title; }

// Builds the captions of all pages in all languages on the first call; later calls only index the
// finished table. Page 1 in English gives "? Magic Stone". The returned views stay valid because
// the static object behind them is never changed or moved.
const lang::Texts& AboutEntryCaption(int page) {
  // "? " before each page's title: the entry opens help about a feature,
  // not the feature itself. Built in place, as the views point into it.
  struct Captions {
    // Owns the characters that the views refer to. A short string usually keeps its characters
    // inside the string object itself, so copying or moving a Captions would leave the new views
    // pointing into the old object.
    std::array<std::array<std::string, lang::kCount>, std::size(kPages)> text;
    std::array<lang::Texts, std::size(kPages)> views;
    Captions() {
      // Fills every page and language up front, so a later language change needs no rebuilding:
      // the caller picks from the returned Texts.
      for (size_t p = 0; p < std::size(kPages); ++p)
        for (size_t l = 0; l < lang::kCount; ++l) {
          text[p][l] = "? " + std::string(kPages[p].title[l]);
          // Taken only after the string has its final value; assigning to the string again could
          // leave this view dangling.
          views[p][l] = text[p][l];
        }
    }
  };
  static const Captions kCaptions;
  return kCaptions.views[static_cast<size_t>(page)];
}

// These four take no argument, so a button can be tied to a page without knowing its index.
// About100 opens the passive buff page and AboutQuests the extra work page.
void AboutPanel::AboutTalent() { Open(kTalent); }
void AboutPanel::AboutArtifacts() { Open(kArtifacts); }
void AboutPanel::About100() { Open(kPassive); }
void AboutPanel::AboutQuests() { Open(kQuests); }
// Hides the component's own object, while Open shows Panel. Reopening works because the builder
// makes both the same object.
void AboutPanel::ExitButt() { gameObject()->SetActive(false); }

// ---------------------------------------------------------------- layout

namespace {
constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
// Equal to the height of the viewport below, which is written there as a plain 1130, so the
// content just fills it. Change the two together.
constexpr float kBodyHeight = 1130;  // the longest page fits; a longer one scrolls
}  // namespace

// Builds the tree from the outside in: dimmer, window, then heading, scroll area and close button.
// The component sits on the dimmer, so hiding it takes the whole tree along.
AboutPanel* BuildAboutPanel(plat::Scene& s) {
  auto* dialog = uikit::Dimmer(s, "AboutPanel", nullptr);
  auto* about = dialog->AddComponent<AboutPanel>();
  // The close listener captures this reference instead of the raw pointer and tests it on each
  // click, so a click that finds the component gone does nothing.
  plat::Ref<AboutPanel> ref(about);
  auto* window = uikit::Panel(s, "AboutWindow", dialog, {60, 420, 960, 1500}, kWindowColor);
  // "Help" stands only until Open writes a page title over it.
  about->title = uikit::Label(s, "AboutTitle", window, {40, 30, 880, 110}, "Help", 64);
  about->title->bold = true;

  auto* viewport = s.CreateUI("AboutScroll", window);
  // Placed inside the 960 wide window: 50 + 860 leaves 50 on the right. It ends at 170 + 1130 =
  // 1300, which is 40 above the close button at 1340.
  viewport->SetBox(50, 170, 860, 1130);
  auto* scroll = viewport->AddComponent<plat::ScrollView>();
  auto* content = s.CreateUI("AboutContent", viewport);
  content->SetBox(0, 0, 860, kBodyHeight);
  scroll->content = content;
  about->text = uikit::Label(s, "AboutText", content, {0, 0, 860, kBodyHeight}, "", 44, plat::TextAlign::Left);
  about->_ScrollRect = scroll;

  // TextButton hands the button's label back through this pointer. Start needs it to replace the
  // English "Close" with the wording of the current language.
  plat::Text* caption = nullptr;
  uikit::TextButton(s, "AboutClose", window, {270, 1340, 420, 110}, "Close", 50, &caption)->AddListener([ref] {
    if (auto* a = ref.get()) a->ExitButt();
  });
  about->textbuttonclose = caption;
  // Must be the object the component sits on, or Open would show one object and ExitButt hide
  // another.
  about->Panel = dialog;
  return about;
}
