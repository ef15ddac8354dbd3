// The item info panel of InventoryShop: what the hovered item is, its
// buttons, potions, selling, and the equipment detail text of each slot.
#include <string>
#include <string_view>

#include "battle/spawnboss.h"
#include "battle/spawnenemy.h"
#include "items/inventory.h"
#include "items/inventory_shop.h"
#include "platform/saturate.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/strscript.h"
#include "screens/captions.h"
#include "text/ui_kit.h"

namespace {

// ru, en, kr, jp, tw, sp, ge.
constexpr lang::Texts kTitle{"Информация о предмете", "Information", "아이템 정보", "情報", "信息", "Información",
                             "Die Info"};
constexpr lang::Texts kEquip{"Надеть", "Equip", "장착", "装備する", "裝備", "Equipar", "Ausrüsten"};
constexpr lang::Texts kUnequip{"Снять", "Unequip", "해제", "外す", "卸下", "Quitar", "Ablegen"};
constexpr lang::Texts kUse{"Применить", "Use", "사용", "使う", "使用", "Usar", "Benutzen"};
constexpr lang::Texts kSell{"Продать", "Sell", "판매", "売る", "出售", "Vender", "Verkaufen"};
constexpr lang::Texts kSellAll{"Продать всё", "Sell all", "모두 판매", "すべて売る", "全部出售", "Vender todo",
                               "Alles verkaufen"};
constexpr lang::Texts kEquipped{"Оборудован", "Equipped", "장착됨", "装備中", "已裝備", "Equipado", "Ausgerüstet"};
// Only the Russian text ends in a line break, so there the strength stands on its own line; in the
// other languages it follows the label directly.
constexpr lang::Texts kPowerLabel{"Сила:\n", "Power:", "파워:", "力:", "力量:", "Fuerza:", "Leistung:"};
// Each text starts with a line break, because Update appends it straight after the strength number
// in the same string.
constexpr lang::Texts kPriceLabel{"\nСтоимость:\n", "\nPrice:", "\n가격:", "\n価格:", "\n價格:", "\nPrecio:", "\nPreis:"};

// The equipment detail text exists in Russian and English only.
constexpr std::string_view kAboutLabelRu = "<color=black>\nОписание</color>: ";
constexpr std::string_view kAboutLabelEn = "<color=black>\nDescription</color>: ";
constexpr std::string_view kStrengthRu = "\n<color=black>Сила предмета: </color>";
constexpr std::string_view kStrengthEn = "\n<color=black>Item strength: </color>";

// Potions: id, levels per use, whether they level the party.
struct Potion {
  std::string_view id;
  int levels;
  bool party;
};
// UseItem compares these ids with the name of the shown item and stops at the first match, so ids
// must stay unique. An item that is not listed here is never consumed by UseItem.
constexpr Potion kPotions[] = {{"booknecr", 1, false},  {"goodbooknecr", 5, false}, {"greatbooknecr", 10, false},
                               {"bookmobs", 1, true},   {"goodbookmobs", 5, true},  {"greatbookmobs", 10, true}};

void Caption(plat::Text* t, const lang::Texts& texts, int code) { screens::WriteCaption(t, texts[static_cast<size_t>(code)]); }

// Written every frame: one key string, not one built per call.
const StoreKey& NumEnterKey() {
  static const StoreKey key{"numenter"};
  return key;
}

using uikit::Enable;

}  // namespace

// Captions are rewritten each frame, so a language change shows without reopening the panel.
// Everything after the storeItem check needs a picked item; the captions and the stored numenter
// do not.
void InventoryShop::Update() {
  const int code = lang::Current();
  if (code >= 0) {
    Caption(titleshop, kTitle, code);
    Caption(equiptext, kEquip, code);
    Caption(disequiptext, kUnequip, code);
    Caption(usetext, kUse, code);
    Caption(selltext, kSell, code);
    Caption(textisequip2, kEquipped, code);
    Caption(sellalltext, kSellAll, code);
  }
  GameGPS::SetInt(NumEnterKey(), numenter);
  // Checked each frame, so the panel goes away with the inventory however that was closed.
  // storeItem stays set, and the texts below are still refreshed while the panel is hidden.
  if (!Inventory::_Active && parentDrop) parentDrop->SetActive(false);
  if (!storeItem) return;
  const StoreItem& S = *storeItem;
  RefreshButtons(S);
  screens::WriteCaption(textaboutitem, S.InfoFor(code));
  if (priceDrop) {
    const double strength = S.strength, sell = S.sell;
    // The key lists what the text is built from: language, strength and sell price. Another value
    // added to the text has to join the key as well.
    screens::WriteCaption(priceDrop, priceText_.Get({static_cast<uint64_t>(code), uikit::Bits(strength), uikit::Bits(sell)},
                                             [&](std::string& price) {
                                               // Assignment drops whatever the string held; the
                                               // later pieces are appended. In English the result
                                               // is Power:, the strength, a line break, Price: and
                                               // the sell value.
                                               price = kPowerLabel[static_cast<size_t>(code)];
                                               StrScript::AppendNumber(price, strength, true);
                                               price += kPriceLabel[static_cast<size_t>(code)];
                                               StrScript::AppendNumber(price, sell, true);
                                             }));
  }
}

// Each of the three branches sets all four buttons and the equipped marker, so nothing is left
// over from the item shown before. Update calls this every frame, so a change of isequip needs no
// refresh of its own.
void InventoryShop::RefreshButtons(const StoreItem& S) {
  if (!S.equip) {
    Enable(buttonequip, false);
    Enable(buttoffequip, false);
    Enable(buttuse, true);
    // A potion is never sold: selling would pay for a book as if it were gear.
    Enable(ButtonSell, false);
    if (textisequip) textisequip->SetActive(false);
  } else if (!S.isequip) {
    Enable(buttuse, false);
    Enable(ButtonSell, true);
    Enable(buttonequip, true);
    Enable(buttoffequip, false);
    if (textisequip) textisequip->SetActive(false);
  } else {
    // A worn piece offers nothing but taking it off; it has to be unequipped before the sell
    // button comes back.
    Enable(buttuse, false);
    Enable(ButtonSell, false);
    Enable(buttonequip, false);
    Enable(buttoffequip, true);
    if (textisequip) textisequip->SetActive(true);
  }
}

// Takes one unit of the shown potion and applies its levels: goodbooknecr calls UpgradeNecr five
// times, while goodbookmobs calls SpawnMob five times for each active mob.
void InventoryShop::UseItem() {
  if (!storeItem) return;
  StoreItem& S = *storeItem;
  for (const Potion& p : kPotions) {
    if (S.name != p.id || !Inventory::CheckItem(S.name)) continue;
    Inventory::UseItem(S.name, 1);
    if (_spawnenemy) {
      if (!p.party) {
        for (int k = 0; k < p.levels; ++k) _spawnenemy->UpgradeNecr(false);
      } else {
        // Covers indices 1 to 18; entry 0 is not levelled by a book.
        for (int i = 1; i < 19; ++i) {
          if (!spawnenemy::activemob[i]) continue;
          for (int k = 0; k < p.levels; ++k) {
            // Raised just around the call and lowered at once, so this loop never leaves the flag
            // set for a later SpawnMob from elsewhere.
            isbook = true;
            _spawnenemy->SpawnMob(i);
            isbook = false;
          }
        }
      }
    }
    break;
  }
  // Hides the panel once the last unit is gone, since its buttons would then act on an item no
  // longer held. The name is still valid here because S refers to the store entry, not to the
  // removed icon.
  if (Inventory::_internal && Inventory::_internal->CountItem(S.name) == 0 && parentDrop) parentDrop->SetActive(false);
}

void InventoryShop::SellButton() {
  if (!storeItem) return;
  StoreItem& S = *storeItem;
  // Only a held, unequipped piece of gear is sold, once per click: a second
  // click on the last piece finds nothing left and pays nothing.
  if (!S.equip || S.isequip || !Inventory::CheckItem(S.name)) return;
  // The unit leaves the grid before the coins are added, which is what makes the check above fail
  // on a click after the last piece.
  Inventory::UseItem(S.name, 1);
  spawnboss::coins += S.sell;
  S.ininv = false;
  if (Inventory::_internal && Inventory::_internal->CountItem(S.name) == 0 && parentDrop) parentDrop->SetActive(false);
  Inventory::countitem = plat::SubSat(Inventory::countitem, 1);
  // Stored after the subtraction, so the saved count is the lowered one.
  GameGPS::SetInt("countitem", Inventory::countitem);
}

// Sells at most one unit per store entry in a call, skipping potions, worn gear and entries not
// marked ininv. The held check runs again for each entry, after earlier removals, so two entries
// sharing a name cannot both be paid for a single unit.
void InventoryShop::SellAll() {
  if (!currentStore || !Inventory::_internal) return;
  for (StoreItem& e : currentStore->items) {
    if (!e.equip || e.isequip || !e.ininv || !Inventory::CheckItem(e.name)) continue;
    Inventory::_internal->RemoveItem(e.name, 1);
    spawnboss::coins += e.sell;
    e.ininv = false;
  }
}

// Only reveals the button; the selling happens when that button is pressed and calls SellAll.
void InventoryShop::OpenSellAll() {
  if (ButtonSellAll) ButtonSellAll->SetActive(true);
}

// Shows the first worn item of the current store that fits the slot. In other languages, or with
// nothing worn there, aboutitem keeps the text it had.
void InventoryShop::AboutItem(EquipSlot slot) {
  if (!currentStore || !aboutitem) return;
  const bool ru = lang::Current() == lang::kRu, en = lang::Current() == lang::kEn;
  if (!ru && !en) return;
  for (const StoreItem& e : currentStore->items) {
    // The slot's number is used as an index, so the order of EquipSlot and of the flags from Slots
    // must agree.
    if (!e.isequip || !e.Slots()[static_cast<size_t>(slot)]) continue;
    // The label follows the Russian description in both languages.
    const std::string_view label = e.info.empty() ? std::string_view() : (ru ? kAboutLabelRu : kAboutLabelEn);
    StrScript::StringTransformation(aboutitem, ru ? e.namepublic : e.namepublicen, label, ru ? e.info : e.infoen,
                                    ru ? kStrengthRu : kStrengthEn, e.strength);
    return;
  }
}

// These wrappers take no argument because BindLeaderSlots keeps them as plain member pointers, one
// per slot picture. A new slot needs a wrapper here and a row in that table.
void InventoryShop::AboutItemHelm() { AboutItem(EquipSlot::Helm); }
void InventoryShop::AboutItemChest() { AboutItem(EquipSlot::Chest); }
void InventoryShop::AboutItemGloves() { AboutItem(EquipSlot::Gloves); }
void InventoryShop::AboutItemPants() { AboutItem(EquipSlot::Pants); }
void InventoryShop::AboutItemWeapon() { AboutItem(EquipSlot::Weapon); }
void InventoryShop::AboutItemOffHand() { AboutItem(EquipSlot::Offhand); }
