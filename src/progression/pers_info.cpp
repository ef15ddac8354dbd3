/*
 * Fills the leader's panel by polling: each frame Update reads the pictures from InventoryShop and
 * entry 0 of MobController's arrays, and writes what differs to the widgets. Slots ties each
 * picture field, image and source together, so Update and LateUpdate walk the same table. Update
 * copies the picture names first, and LateUpdate then shows or hides the holders by whether a
 * copied name is empty. Each caption has its own memo, which builds the text again only when its
 * inputs change.
 */
#include "progression/pers_info.h"

#include "battle/mob_controller.h"
#include "items/inventory_shop.h"
#include "platform/same_text.h"
#include "platform/ui.h"
#include "text/language.h"
#include "text/strscript.h"

namespace {

using lang::Texts;

// The space after the closing tag in these four stat tables separates label and number, because
// Write appends the number directly.
inline constexpr Texts kLevel = {"<color=white>Уровень:</color> ", "<color=white>Level:</color> ",
                                 "<color=white>레벨:</color> ",     "<color=white>レベル:</color> ",
                                 "<color=white>等級:</color> ",     "<color=white>Nivel:</color> ",
                                 "<color=white>Eben:</color> "};
inline constexpr Texts kAttack = {"<color=white>Атака:</color> ", "<color=white>Attack:</color> ",
                                  "<color=white>공격력:</color> ", "<color=white>攻撃:</color> ",
                                  "<color=white>攻擊:</color> ",   "<color=white>Ataque:</color> ",
                                  "<color=white>Angriff:</color> "};
inline constexpr Texts kDamage = {"<color=white>Урон в 1 сек.:</color> ",      "<color=white>DPS:</color> ",
                                  "<color=white>초당 데미지:</color> ",        "<color=white>1秒あたりのダメージ:</color> ",
                                  "<color=white>每 1 秒傷害:</color> ",        "<color=white>Daño por 1 segundo:</color> ",
                                  "<color=white>Schaden pro 1 Sek:</color> "};
inline constexpr Texts kInterval = {"<color=white>Скорость атаки:</color> ", "<color=white>Attack Speed:</color> ",
                                    "<color=white>공격 속도:</color> ",      "<color=white>攻撃速度:</color> ",
                                    "<color=white>攻擊速度:</color> ",      "<color=white>Velocidad de ataque:</color> ",
                                    "<color=white>Angriffstempo:</color> "};
// The tab captions contain no number, so Update passes the table entries to the memos as they are.
inline constexpr Texts kTabAttribute = {"Атрибуты", "Attribute", "특성", "属性", "屬性", "Atributo", "Attribut"};
inline constexpr Texts kTabStone = {"Магический камень", "Magic Stone", "마법석", "魔法石", "魔法石",
                                    "Piedra mágica", "Magischer Stein"};
inline constexpr Texts kTabPassive = {"Пассивный бафф", "Passive Buff", "패시브 버프", "パッシブバフ",
                                      "被動增益",       "Mejora pasiva", "Passiver Buff"};
inline constexpr Texts kTabInventory = {"Инвентарь", "Inventory", "인벤토리", "インベントリ", "物品欄",
                                        "Inventario", "Inventar"};
inline constexpr Texts kTabLeader = {"Лидер", "Leader", "모르반 단장", "リーダー", "領導者", "Líder", "Führer"};

// `prefix` and the big number `v` ("" for zero), through `memo`.
void Write(plat::Text* t, uikit::CaptionMemo<3>& memo, const Texts& prefix, size_t l, double v) {
  // The label table is not part of the key, so a memo must stay with one table. Given another
  // prefix with the same number and language, it would keep showing the old label.
  memo.Show(t, {uikit::Bits(v), 0, uikit::Bits(static_cast<int>(l))}, [&prefix, l, v](std::string& s) {
    s += prefix[l];
    StrScript::AppendNumber(s, v, false);
  });
}

}  // namespace

// The order must match images, which LateUpdate indexes with the same k. The table is made on each
// call so that it picks up the current image pointers, and its sprite entries point into this
// object, so writing through them changes the fields themselves.
std::array<PersInfo::Slot, PersInfo::kSlots> PersInfo::Slots() {
  return {{{&spritehelm, ImageRendererhelm, &InventoryShop::imageshophelm},
           {&spritechest, ImageRendererchest, &InventoryShop::imageshopchest},
           {&spriteweapon, ImageRendererweapon, &InventoryShop::imageshopweapon},
           {&spritegloves, ImageRenderergloves, &InventoryShop::imageshopgloves},
           {&spritepants, ImageRendererpants, &InventoryShop::imageshoppants},
           {&spriteoffhand, ImageRendereroffhand, &InventoryShop::imageshopoffhand}}};
}

void PersInfo::Awake() { spriteStart = spriteStart1; }

void PersInfo::Start() {
  spritehelm = spriteStart;
  for (plat::Image* img : {ImageRendererchest, ImageRendererweapon, ImageRenderergloves, ImageRendererpants,
                           ImageRendereroffhand})
    if (img) img->sprite = spriteStart;
}

void PersInfo::Update() {
  // The pictures are copied only when they differ: the same picture every
  // frame would cost a string copy each.
  for (const Slot& s : Slots()) {
    // Field and image are compared separately. LateUpdate depends on the field even when a slot
    // has no image, and an image whose sprite was changed elsewhere gets the source's picture back
    // here.
    if (!plat::SameText(*s.sprite, *s.source)) *s.sprite = *s.source;
    if (s.image && !plat::SameText(s.image->sprite, *s.source)) s.image->sprite = *s.source;
  }
  const double power = MobController::powermob[0];
  const double interval = MobController::coolDown[0];
  // Power is damage per hit and the interval is the time between hits: 300 at 1.5 gives 200 per
  // second.
  necrdps = power / interval;
  const double level = MobController::lvlmob[0];
  // This caption is a bare number without words, so the language is left out of its key.
  levelText_.Show(charlevelinfo, {uikit::Bits(level), 0, 0},
                  [level](std::string& s) { StrScript::AppendNumber(s, level, false); });
  const int li = lang::Current();
  const auto l = static_cast<size_t>(li);
  Write(textinfo, statText_[0], kLevel, l, level);
  Write(textinfo3, statText_[1], kAttack, l, power);
  Write(charlevelinfo2, statText_[2], kDamage, l, necrdps);
  Write(charlevelinfo3, statText_[3], kInterval, l, interval);
  tabText_[0].Show(Infobutton_attribute, kTabAttribute[l]);
  tabText_[1].Show(Infobutton_stone, kTabStone[l]);
  tabText_[2].Show(Infobutton_passive, kTabPassive[l]);
  tabText_[3].Show(Infobutton_inventory, kTabInventory[l]);
  tabText_[4].Show(Infobutton_leader, kTabLeader[l]);
}

// Runs after the frame's Update calls and so sees the names just copied: a slot whose source
// became empty is hidden in the same frame.
void PersInfo::LateUpdate() {
  const auto slots = Slots();
  for (size_t k = 0; k < slots.size(); ++k)
    if (images[k]) {
      // Only an empty name hides a holder. The empty-slot picture has a name of its own, so a slot
      // that holds it stays visible.
      const bool on = !slots[k].sprite->empty();
      if (images[k]->activeSelf() != on) images[k]->SetActive(on);
    }
}
