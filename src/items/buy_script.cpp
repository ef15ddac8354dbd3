/*
 * Sells seven goods for gems and applies a purchase at once to state held by other classes, such
 * as coins, energy, boss health and inventory items. Update refreshes captions and button states
 * while the panel is open, and Use checks, charges and delivers. The tables indexed by good
 * (price, kGot, kSprites, kRows) must keep the order of the Good enum, and the text tables the
 * order of the language codes. BuildGemShop creates the widgets, connects the buttons to Use and
 * fills the references that Update and Use write through.
 */
#include "items/buy_script.h"

#include <string>
#include <string_view>

#include "attributes/runes_script.h"
#include "battle/health_energy_bar.h"
#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "platform/log.h"
#include "platform/saturate.h"
#include "platform/ui.h"
#include "screens/ads_placer.h"
#include "stones/artifacts.h"
#include "text/language.h"
#include "text/strscript.h"
#include "screens/captions.h"
#include "text/ui_kit.h"

namespace {

using Ref = plat::Ref<plat::Text> BuyScript::*;

// Captions rewritten every frame, ru, en, kr, jp, tw, sp, ge.
struct Caption {
  // A pointer to a member rather than to a label, so the constant table holds no scene object and
  // Update applies it to its own instance.
  Ref field;
  lang::Texts texts;
};

// The gold description is not in this table because it contains a changing number; Update
// assembles it separately, as it does the captions of the seven buy buttons.
const Caption kCaptions[] = {
    {&BuyScript::instock, {"в наличии:", "in stock:", "보유:", "所持:", "持有:", "disponible:", "vorrätig:"}},
    {&BuyScript::title,
     {"Успешная покупка!", "Purchase Success!", "구매 성공!", "購入成功!", "購買成功!", "¡Compra exitosa!",
      "Kauf erfolgreich!"}},
    {&BuyScript::relicstext,
     {"Получите 100 волшебных камней", "Get 100 Magic Stone", "100개의 마법사의 돌 획득", "魔石100個入手",
      "获得100个魔法石", "Consigue 100 piedras mágicas", "Erhalte 100 Zaubersteine"}},
    {&BuyScript::manatext,
     {"Мгновенное восстановление 100% маны", "100% instant mana recovery", "마나 100% 즉시 회복", "マナ100%即時回復",
      "立即恢復100%法力", "Recuperación instantánea del 100% de maná", "Sofortige 100% Manaregeneration"}},
    {&BuyScript::stagetext,
     {"Мгновенное убийство босса", "Boss Instant Kill", "보스 즉시 처치", "ボス即死", "立即擊殺首領",
      "Muerte instantánea del jefe", "Boss sofort besiegen"}},
    {&BuyScript::talenttext,
     {"Получить 1 очко характеристик", "Acquire 1 attribute point", "특성 포인트 1 획득", "属性ポイントを1獲得",
      "獲得1點屬性點", "Obtener 1 punto de atributo", "1 Attributpunkt erhalten"}},
    {&BuyScript::bookmobstext,
     {"Получить Зелье знаний (+10 уровней отряду)", "Get Potion of Knowledge (increases 10 level of party)",
      "지식의 포션 획득 (파티 레벨 10 증가)", "知識のポーション入手（パーティーのレベル+10）",
      "獲得知識藥水（隊伍等級+10）", "Obtener Poción del Conocimiento (sube 10 niveles al grupo)",
      "Trank des Wissens erhalten (Gruppe +10 Stufen)"}},
    {&BuyScript::booknecrtext,
     {"Получить Древнее зелье (+10 уровней лидеру)", "Get Potion of Ancient (increases 10 level of leader)",
      "고대의 포션 획득 (리더 레벨 10 증가)", "古代のポーション入手（リーダーのレベル+10）",
      "獲得遠古藥水（領導者等級+10）", "Obtener Poción Ancestral (sube 10 niveles al líder)",
      "Uralten Trank erhalten (Anführer +10 Stufen)"}},
    {&BuyScript::goldtitle,
     {"Купить золото", "Purchase Gold", "골드 구매", "ゴールド購入", "購買金幣", "Comprar oro", "Gold kaufen"}},
    {&BuyScript::relicstitle,
     {"Купить волшебные камни", "Purchase Magic Stone", "마법사의 돌 구매", "魔石購入", "購買魔法石",
      "Comprar piedra mágica", "Zauberstein kaufen"}},
    {&BuyScript::manatitle,
     {"Купить ману", "Purchase Mana", "마나 구매", "マナ購入", "購買法力", "Comprar maná", "Mana kaufen"}},
    {&BuyScript::stagetitle,
     {"Купить пропуск этапа", "Purchase Stage Skip", "스테이지 스킵 구매", "ステージスキップ購入", "購買跳過關卡",
      "Comprar salto de etapa", "Stufensprung kaufen"}},
    {&BuyScript::talenttitle,
     {"Купить очко характеристик", "Purchase Attribute Point", "특성 포인트 구매", "属性ポイント購入", "購買屬性點",
      "Comprar punto de atributo", "Attributpunkt kaufen"}},
    {&BuyScript::bookmobstitle,
     {"Купить Зелье знаний", "Purchase Potion of Knowledge", "지식의 포션 구매", "知識のポーション購入",
      "購買知識藥水", "Comprar Poción del Conocimiento", "Trank des Wissens kaufen"}},
    {&BuyScript::booknecrtitle,
     {"Купить Древнее зелье", "Purchase Potion of Ancient", "고대의 포션 구매", "古代のポーション購入",
      "購買遠古藥水", "Comprar Poción Ancestral", "Uralten Trank kaufen"}},
    {&BuyScript::tabtext1, {"Товары", "Item", "아이템", "アイテム", "道具", "Objetos", "Gegenstände"}},
    {&BuyScript::confirm, {"OK", "OK", "OK", "OK", "OK", "OK", "OK"}},
    {&BuyScript::dia_shop_free,
     {"Бесплатные кристаллы", "Free gems", "무료 다이아", "無料ダイヤ", "免費鑽石", "Gemas gratis", "Gratis-Edelsteine"}},
};

constexpr lang::Texts kGet{"Получить", "Get", "받기", "入手", "獲得", "Obtener", "Holen"};
// "Get Gold :" + N + " Gold".
constexpr lang::Texts kGoldBefore{"Получить золото ", "Get Gold :", "골드 획득 :", "ゴールド入手 :", "獲得金幣 :",
                                  "Obtener oro :", "Gold erhalten :"};
constexpr lang::Texts kGoldAfter{" Золото", " Gold", " 골드", " ゴールド", " 金幣", " oro", " Gold"};

constexpr lang::Texts kSuccessTitle{"Успешная покупка", "Success Purchase!", "구입 완료되었습니다!", "成功購入!",
                                    "購買成功!",       "Compra exitosa!",   "Kauf erfolgreich!"};

// What a purchase of good m shows, ru, en, kr, jp, tw, sp, ge. Good 0 puts
// the gold between `before`+"\n<color=cyan>" and `after`.
constexpr lang::Texts kGoldGot{"Получать:", "Get:", "획득:", "入手:", "獲得:", "Obtienes:", "Erhalten:"};
// Closes the cyan colour tag that Use passes in front of the number.
constexpr lang::Texts kGoldGotAfter{" золото</color>", " gold</color>", " 골드</color>", " ゴールド</color>",
                                    " 金幣</color>",   " oro</color>",  " Gold</color>"};
// Entry 0 stays empty because Use builds the gold message itself. The others sit at the index of
// their good, so a new good needs its entry at the same position as in the enum.
constexpr std::array<lang::Texts, BuyScript::kGoods> kGot{{
    {},
    {"Получать: <color=cyan>100 Волшебный камень</color>", "Get: <color=cyan>100 Magic Stone</color>",
     "획득: <color=cyan>마법사의 돌 100개</color>", "入手: <color=cyan>魔石100個</color>",
     "獲得: <color=cyan>100個魔法石</color>", "Obtienes: <color=cyan>100 piedras mágicas</color>",
     "Erhalten: <color=cyan>100 Zaubersteine</color>"},
    {"Получать: <color=cyan>Зелье маны</color>", "Get: <color=cyan>Mana Potion</color>",
     "획득: <color=cyan>마나 포션</color>", "入手: <color=cyan>マナポーション</color>",
     "獲得: <color=cyan>法力藥水</color>", "Obtienes: <color=cyan>Poción de maná</color>",
     "Erhalten: <color=cyan>Manatrank</color>"},
    {"Получать: <color=cyan>Мгновенное убийство босса</color>", "Get: <color=cyan>Boss Instant Kill</color>",
     "획득: <color=cyan>보스 즉시 처치</color>", "入手: <color=cyan>ボス即死</color>",
     "獲得: <color=cyan>立即擊殺首領</color>", "Obtienes: <color=cyan>Muerte instantánea del jefe</color>",
     "Erhalten: <color=cyan>Boss sofort besiegt</color>"},
    {"Получать: <color=cyan>Очко характеристик</color>", "Get: <color=cyan>Attribute Point</color>",
     "획득: <color=cyan>특성 포인트</color>", "入手: <color=cyan>属性ポイント</color>",
     "獲得: <color=cyan>屬性點</color>", "Obtienes: <color=cyan>Punto de atributo</color>",
     "Erhalten: <color=cyan>Attributpunkt</color>"},
    {"Получать: <color=cyan>Зелье знаний</color>", "Get: <color=cyan>Knowledge Potion</color>",
     "획득: <color=cyan>지식의 포션</color>", "入手: <color=cyan>知識のポーション</color>",
     "獲得: <color=cyan>知識藥水</color>", "Obtienes: <color=cyan>Poción del Conocimiento</color>",
     "Erhalten: <color=cyan>Trank des Wissens</color>"},
    {"Получать: <color=cyan>Древняя книга</color>", "Get: <color=cyan>Ancient Book</color>",
     "획득: <color=cyan>고대의 책</color>", "入手: <color=cyan>古代の書</color>",
     "獲得: <color=cyan>遠古之書</color>", "Obtienes: <color=cyan>Libro ancestral</color>",
     "Erhalten: <color=cyan>Uraltes Buch</color>"},
}};

// Computed afresh on each call, so the offer follows the current reward: with addcoins at 40 the
// good is worth 40 x 175 = 7000 gold.
double GoldGood() { return spawnboss::addcoins * BuyScript::kGoldRewards; }

// Written every frame: an equal text is only compared.
using screens::WriteCaption;
inline void SetText(const plat::Ref<plat::Text>& t, std::string_view s) { WriteCaption(t, s); }

}  // namespace

// The range test comes first and keeps a bad index away from the price array. A balance equal to
// the price is enough, so exactly 100 gems buy good 0. Only gems are looked at; the living boss
// that kBossKill needs is checked in Use.
bool BuyScript::CanBuy(int m) { return m >= 0 && m < kGoods && spawnboss::gems >= price[m]; }

void BuyScript::Start() {
  if (auto* p = PanelSucc.get()) p->SetActive(false);
  if (auto* s = _Scrollrect.get()) s->SetVerticalNormalizedPosition(1);
  // The buttons stay disabled until the first Update with the panel open has compared the gems
  // with the prices.
  for (auto& b : ButtonUse)
    if (auto* p = b.get()) p->interactable = false;
}

void BuyScript::Update() {
  auto* panel = Panel.get();
  // Nothing is refreshed while the panel is hidden. The first Update after it opens brings the gem
  // count, captions and buttons up to date.
  if (!panel || !panel->activeInHierarchy()) return;
  SetText(countgems, std::to_string(spawnboss::gems));
  // A negative code would index outside the text tables, so the captions are then left as they
  // are. The gem count and the buttons do not depend on the language and are updated either way.
  if (const int code = lang::Current(); code >= 0) {
    for (auto& b : buttontext) SetText(b, kGet[code]);
    for (const Caption& c : kCaptions) SetText(this->*c.field, c.texts[code]);
    if (auto* t = buygoldtext.get()) {
      std::string s(kGoldBefore[code]);
      StrScript::AppendNumber(s, GoldGood(), false);
      s += kGoldAfter[code];
      t->SetText(std::move(s));
    }
  }
  // This runs every frame because gems can change outside the shop, and a purchase in Use does not
  // touch the buttons itself.
  for (int i = 0; i < kGoods; ++i)
    if (auto* b = ButtonUse[i].get()) b->interactable = CanBuy(i);
}

void BuyScript::Use(int m) {
  // CanBuy would refuse such an index too, but silently; this branch leaves a log line for a
  // wrongly connected button.
  if (m < 0 || m >= kGoods) {
    plat::Log::Warning("BuyScript: no good " + std::to_string(m));
    return;
  }
  // The buttons follow the gems a frame late: a second click of the same
  // frame, or a kill bought while no boss lives, spends nothing.
  if (!CanBuy(m)) return;
  if (m == kBossKill && !BossController::isactiveboss) return;
  // CanBuy has just shown that the gems cover the price, so the balance cannot fall below zero:
  // 120 gems less 100 leave 20, and a second click on good 0 is then refused. No path leaves the
  // method early after this line, so new conditions belong above it.
  spawnboss::gems -= price[m];
  const int code = lang::Current();
  if (code >= 0) SetText(titlesucc, kSuccessTitle[code]);
  switch (m) {
    case kGold:
      // Only the message depends on the language; the coins below are added for a negative code as
      // well. The amount shown and the amount paid both come from GoldGood, and addcoins is not
      // changed here between the two calls.
      if (code >= 0)
        StrScript::StringTransformation(textsucc.get(), kGoldGot[code], GoldGood(), "\n<color=cyan>", kGoldGotAfter[code]);
      spawnboss::coins += GoldGood();
      break;
    case kRelics: Artifacts::relics = plat::AddSat(Artifacts::relics, 100); break;
    // The energy is set to the maximum and not added to, so a purchase gives the same result
    // whatever was left before.
    case kMana: HealthEnergyBar::_currentEnergy = HealthEnergyBar::maxEnergy; break;
    // The purchase only writes zero into the shared health value. It grants no coins or other
    // reward at this point.
    case kBossKill: HealthEnergyBar::_currentHealth = 0; break;
    case kPoint:
      // One purchase raises three separate counters, held in two classes, by one each.
      RunesScript::point = plat::AddSat(RunesScript::point, 1);
      RunesScript::achivpoint = plat::AddSat(RunesScript::achivpoint, 1);
      spawnenemy::talachiev = plat::AddSat(spawnenemy::talachiev, 1);
      break;
    // The two potions are delivered by item id. An id must match an item the inventory grid knows,
    // since AddItem logs an unknown one and adds nothing.
    case kPartyPotion: Inventory::AddItem("greatbookmobs", 1); break;
    case kLeaderPotion: Inventory::AddItem("greatbooknecr", 1); break;
    default: break;
  }
  // Gold is excluded because its case has already written the message, which the empty entry 0
  // would overwrite.
  if (m != kGold && code >= 0) SetText(textsucc, kGot[m][code]);
  if (auto* p = PanelSucc.get()) p->SetActive(true);
}

// ---------------------------------------------------------------- scene

namespace {

constexpr plat::Color kWindowColor{0.12f, 0.13f, 0.19f, 1};
constexpr plat::Color kRowColor{0.19f, 0.21f, 0.30f, 1};
// The array size is fixed by kGoods, so a good added without a name here would get a null pointer
// and not a compile error.
constexpr const char* kSprites[BuyScript::kGoods] = {"gold",           "rebirth_stone",         "mana",
                                                    "stage_skip",     "attribute_point",       "item_greatbookmobs",
                                                    "item_greatbooknecr"};

// Ties one shop row to the two labels it fills, plus the English title shown until Update writes
// the current language.
struct Row {
  plat::Ref<plat::Text> BuyScript::*title;
  plat::Ref<plat::Text> BuyScript::*text;
  const char* en;
};
constexpr Row kRows[BuyScript::kGoods] = {
    {&BuyScript::goldtitle, &BuyScript::buygoldtext, "Purchase Gold"},
    {&BuyScript::relicstitle, &BuyScript::relicstext, "Purchase Magic Stone"},
    {&BuyScript::manatitle, &BuyScript::manatext, "Purchase Mana"},
    {&BuyScript::stagetitle, &BuyScript::stagetext, "Purchase Stage Skip"},
    {&BuyScript::talenttitle, &BuyScript::talenttext, "Purchase Attribute Point"},
    {&BuyScript::bookmobstitle, &BuyScript::bookmobstext, "Purchase Potion of Knowledge"},
    {&BuyScript::booknecrtitle, &BuyScript::booknecrtext, "Purchase Potion of Ancient"},
};

}  // namespace

// Builds everything under one root in a fixed order: the window with its header, the scrolling
// rows, the free-gems button, the success message and finally the open button. Labels that Update
// or Use writes later are stored in BuyScript; purely static ones, such as the prices, are not
// kept.
void BuildGemShop(plat::Scene& s) {
  auto* root = s.CreateUI("BuyScript");
  root->Stretch();
  // The component sits on the root and not on the panel, so hiding the panel does not deactivate
  // the object that carries it. The open button is a child of the root for the same reason and
  // stays usable while the shop is closed.
  auto* bs = root->AddComponent<BuyScript>();

  // A window over the lower half: the battle stays in view above it.
  auto* panel = uikit::Panel(s, "GemShopPanel", root, {0, 1240, 1080, 1060}, kWindowColor);
  auto* window = panel;
  bs->tabtext1 = uikit::Label(s, "GemShopTab", window, {30, 10, 400, 80}, "Item", 52, plat::TextAlign::Left);
  uikit::Picture(s, "GemShopGemIcon", window, {560, 18, 64, 64}, "gem");
  bs->instock = uikit::Label(s, "GemShopInStock", window, {630, 10, 200, 40}, "in stock:", 26, plat::TextAlign::Left);
  bs->countgems = uikit::Label(s, "GemShopGems", window, {630, 44, 200, 50}, "0", 40, plat::TextAlign::Left);
  auto* close = uikit::TextButton(s, "GemShopClose", window, {960, 10, 100, 90}, "\u00d7", 64);
  close->AddListener([panel] { panel->SetActive(false); });

  auto* viewport = s.CreateUI("GemShopScroll", window);
  viewport->SetBox(20, 110, 1040, 800);
  auto* scroll = viewport->AddComponent<plat::ScrollView>();
  auto* content = s.CreateUI("GemShopContent", viewport);
  constexpr float kRowH = 240, kGap = 12;
  // Seven rows of 240 with gaps of 12 make the content 7 x 252 = 1764 high inside a viewport of
  // 800, which is why it scrolls. Row m begins at m x 252, so the last one starts at 1512.
  content->SetBox(0, 0, 1040, BuyScript::kGoods * (kRowH + kGap));
  scroll->content = content;
  bs->_Scrollrect = scroll;
  for (int m = 0; m < BuyScript::kGoods; ++m) {
    const std::string n = std::to_string(m);
    auto* row = uikit::Panel(s, "GemShopRow" + n, content, {0, m * (kRowH + kGap), 1040, kRowH}, kRowColor);
    uikit::Picture(s, "GemShopPicture" + n, row, {20, 50, 140, 140}, kSprites[m]);
    // The member pointer from kRows selects the field to fill: row 0 stores its label in
    // goldtitle, row 1 in relicstitle.
    bs->*kRows[m].title = uikit::Label(s, "GemShopTitle" + n, row, {180, 12, 610, 60}, kRows[m].en, 36,
                                       plat::TextAlign::Left);
    bs->*kRows[m].text = uikit::Label(s, "GemShopText" + n, row, {180, 76, 610, 150}, "", 28, plat::TextAlign::Left);
    uikit::Picture(s, "GemShopPriceIcon" + n, row, {810, 20, 50, 50}, "gem");
    // The price is written once from the same table that Use charges from, and Update does not
    // rewrite it.
    uikit::Label(s, "GemShopPrice" + n, row, {864, 18, 160, 54}, std::to_string(BuyScript::price[m]), 36,
                 plat::TextAlign::Left);
    // TextButton hands its label back through this pointer, so that Update can translate the
    // button later.
    plat::Text* caption = nullptr;
    auto* buy = uikit::TextButton(s, "GemShopBuy" + n, row, {810, 100, 210, 110}, "Get", 40, &caption);
    // The listener copies m, so each button keeps its own good number after the loop has moved on.
    buy->AddListener([bs, m] { bs->Use(m); });
    bs->ButtonUse[m] = buy;
    bs->buttontext[m] = caption;
  }
  plat::Text* free = nullptr;
  uikit::TextButton(s, "GemShopFree", window, {290, 930, 500, 110}, "Free gems", 40, &free)->AddListener([] {
    AdsPlacer::FreeGem();
  });
  bs->dia_shop_free = free;

  // As a child of the panel the message disappears together with the shop. It is not hidden here;
  // Start does that, and Use shows it after a purchase.
  auto* success = uikit::Dimmer(s, "GemShopSuccess", panel);
  auto* sw = uikit::Panel(s, "GemShopSuccessWindow", success, {140, 220, 800, 620}, kWindowColor);
  bs->titlesucc = uikit::Label(s, "GemShopSuccessTitle", sw, {30, 30, 740, 100}, "", 48);
  bs->textsucc = uikit::Label(s, "GemShopSuccessText", sw, {30, 150, 740, 260}, "", 40);
  plat::Text* ok = nullptr;
  // OK closes only the message and leaves the shop open for another purchase.
  uikit::TextButton(s, "GemShopOk", sw, {250, 450, 300, 120}, "OK", 46, &ok)->AddListener([success] {
    success->SetActive(false);
  });
  bs->confirm = ok;
  bs->PanelSucc = success;
  // Update reads this reference to decide whether there is anything to refresh; without it the
  // shop would never update.
  bs->Panel = panel;
  panel->SetActive(false);

  // Until the main screen's tabs come, the shop opens from a button at the top.
  auto* open = uikit::TextButton(s, "GemShopOpenButton", root, {520, 24, 100, 100}, "\u2666", 60);
  open->AddListener([panel] { panel->SetActive(true); });
}
