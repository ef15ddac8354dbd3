/*
 * Keeps the fixed table of equipment and potions and turns it into the store entries and grid
 * templates the game works with. MakeStore1 walks kRows in order and has MakeEntry join each row's
 * numbers with its names and descriptions in every language. RegisterItemTemplates walks the same
 * rows and has to run first where entries need their template, because MakeEntry looks it up once
 * and stores the result, even when it is null. The lookups by id or slot read constant tables and
 * change nothing, and StoreItem's two accessors pick one language out of a finished entry.
 */
#include "items/item_database.h"

#include <memory>

#include "platform/physics.h"
#include "platform/ui.h"

namespace itemdb {

// Ids in the game's frozen order: six slots of ten tiers, then the potions.
// Strengths are the first-start values; a weapon has 1.5 and an off-hand 0.5
// times the armour value of its tier.
const std::array<Row, kEntryCount> kRows = {{
    {"helm", EquipSlot::Helm, 1, InventoryEnum::size2x2, 110, 100},
    {"helmtwo", EquipSlot::Helm, 2, InventoryEnum::size2x2, 14400, 200},
    {"helm3", EquipSlot::Helm, 3, InventoryEnum::size2x2, 1728000, 300},
    {"helm4", EquipSlot::Helm, 4, InventoryEnum::size2x2, 2.0736e8, 400},
    {"helm5", EquipSlot::Helm, 5, InventoryEnum::size2x2, 2.48832e10, 500},
    {"helm6", EquipSlot::Helm, 6, InventoryEnum::size2x2, 2.985984e12, 600},
    {"helm7", EquipSlot::Helm, 7, InventoryEnum::size2x2, 3.5831808e14, 700},
    {"helm8", EquipSlot::Helm, 8, InventoryEnum::size2x2, 4.29981696e16, 800},
    {"helm9", EquipSlot::Helm, 9, InventoryEnum::size2x2, 5.1597804e18, 900},
    {"helm10", EquipSlot::Helm, 10, InventoryEnum::size2x2, 6.191736480000001e20, 1000},
    {"chest", EquipSlot::Chest, 1, InventoryEnum::size2x2, 110, 100},
    {"chest2", EquipSlot::Chest, 2, InventoryEnum::size2x2, 14400, 200},
    {"chest3", EquipSlot::Chest, 3, InventoryEnum::size2x2, 1728000, 300},
    {"chest4", EquipSlot::Chest, 4, InventoryEnum::size2x2, 2.0736e8, 400},
    {"chest5", EquipSlot::Chest, 5, InventoryEnum::size2x2, 2.48832e10, 500},
    {"chest6", EquipSlot::Chest, 6, InventoryEnum::size2x2, 2.985984e12, 600},
    {"chest7", EquipSlot::Chest, 7, InventoryEnum::size2x2, 3.5831808e14, 700},
    {"chest8", EquipSlot::Chest, 8, InventoryEnum::size2x2, 4.29981696e16, 800},
    {"chest9", EquipSlot::Chest, 9, InventoryEnum::size2x2, 5.1597804e18, 900},
    {"chest10", EquipSlot::Chest, 10, InventoryEnum::size2x2, 6.191736480000001e20, 1000},
    {"gloves", EquipSlot::Gloves, 1, InventoryEnum::size1x2, 110, 100},
    {"gloves2", EquipSlot::Gloves, 2, InventoryEnum::size1x2, 14400, 200},
    {"gloves3", EquipSlot::Gloves, 3, InventoryEnum::size1x2, 1728000, 300},
    {"gloves4", EquipSlot::Gloves, 4, InventoryEnum::size1x2, 2.0736e8, 400},
    {"gloves5", EquipSlot::Gloves, 5, InventoryEnum::size1x2, 2.48832e10, 500},
    {"gloves6", EquipSlot::Gloves, 6, InventoryEnum::size1x2, 2.985984e12, 600},
    {"gloves7", EquipSlot::Gloves, 7, InventoryEnum::size1x2, 3.5831808e14, 700},
    {"gloves8", EquipSlot::Gloves, 8, InventoryEnum::size1x2, 4.29981696e16, 800},
    {"gloves9", EquipSlot::Gloves, 9, InventoryEnum::size1x2, 5.1597804e18, 900},
    {"gloves10", EquipSlot::Gloves, 10, InventoryEnum::size1x2, 6.191736480000001e20, 1000},
    {"pants", EquipSlot::Pants, 1, InventoryEnum::size1x3, 110, 100},
    {"pants2", EquipSlot::Pants, 2, InventoryEnum::size1x3, 14400, 200},
    {"pants3", EquipSlot::Pants, 3, InventoryEnum::size1x3, 1728000, 300},
    {"pants4", EquipSlot::Pants, 4, InventoryEnum::size1x3, 2.0736e8, 400},
    {"pants5", EquipSlot::Pants, 5, InventoryEnum::size1x3, 2.48832e10, 500},
    {"pants6", EquipSlot::Pants, 6, InventoryEnum::size1x3, 2.985984e12, 600},
    {"pants7", EquipSlot::Pants, 7, InventoryEnum::size1x3, 3.5831808e14, 700},
    {"pants8", EquipSlot::Pants, 8, InventoryEnum::size1x3, 4.29981696e16, 800},
    {"pants9", EquipSlot::Pants, 9, InventoryEnum::size1x3, 5.1597804e18, 900},
    {"pants10", EquipSlot::Pants, 10, InventoryEnum::size1x3, 6.191736480000001e20, 1000},
    {"weapon", EquipSlot::Weapon, 1, InventoryEnum::size1x3, 165, 100},
    {"weapon2", EquipSlot::Weapon, 2, InventoryEnum::size1x3, 21600, 200},
    {"weapon3", EquipSlot::Weapon, 3, InventoryEnum::size1x3, 2592000, 300},
    {"weapon4", EquipSlot::Weapon, 4, InventoryEnum::size1x3, 3.1104e8, 400},
    {"weapon5", EquipSlot::Weapon, 5, InventoryEnum::size1x3, 3.73248e10, 500},
    {"weapon6", EquipSlot::Weapon, 6, InventoryEnum::size1x3, 4.478976e12, 600},
    {"weapon7", EquipSlot::Weapon, 7, InventoryEnum::size1x3, 5.3747712e14, 700},
    {"weapon8", EquipSlot::Weapon, 8, InventoryEnum::size1x3, 6.44972544e16, 800},
    {"weapon9", EquipSlot::Weapon, 9, InventoryEnum::size1x3, 7.7396706e18, 900},
    {"weapon10", EquipSlot::Weapon, 10, InventoryEnum::size1x3, 9.28760472e20, 1000},
    {"offhand", EquipSlot::Offhand, 1, InventoryEnum::size1x2, 55, 100},
    {"offhand2", EquipSlot::Offhand, 2, InventoryEnum::size1x2, 7200, 200},
    {"offhand3", EquipSlot::Offhand, 3, InventoryEnum::size1x2, 864000, 300},
    {"offhand4", EquipSlot::Offhand, 4, InventoryEnum::size1x2, 1.0368e8, 400},
    {"offhand5", EquipSlot::Offhand, 5, InventoryEnum::size1x2, 1.24416e10, 500},
    {"offhand6", EquipSlot::Offhand, 6, InventoryEnum::size1x2, 1.492992e12, 600},
    {"offhand7", EquipSlot::Offhand, 7, InventoryEnum::size1x2, 1.7915904e14, 700},
    {"offhand8", EquipSlot::Offhand, 8, InventoryEnum::size1x2, 2.14990848e16, 800},
    {"offhand9", EquipSlot::Offhand, 9, InventoryEnum::size1x2, 2.5798902e18, 900},
    {"offhand10", EquipSlot::Offhand, 10, InventoryEnum::size1x2, 3.0958682400000003e20, 1000},
    {"booknecr", EquipSlot::None, 1, InventoryEnum::size1x1, 0, 0},
    {"goodbooknecr", EquipSlot::None, 2, InventoryEnum::size1x1, 0, 0},
    {"greatbooknecr", EquipSlot::None, 3, InventoryEnum::size1x1, 0, 0},
    {"bookmobs", EquipSlot::None, 1, InventoryEnum::size1x1, 0, 0},
    {"goodbookmobs", EquipSlot::None, 2, InventoryEnum::size1x1, 0, 0},
    {"greatbookmobs", EquipSlot::None, 3, InventoryEnum::size1x1, 0, 0},
}};

namespace {

using lang::Texts;

// Indexed by the EquipSlot value, Helm 0 to Offhand 5, so the rows must stay in enum order. None
// is -1 and must not be used as an index; SlotNames filters it out. The columns follow the
// language order that SetTexts relies on.
constexpr std::array<Texts, kSlotCount> kSlotNames = {{
    {"Шлем", "Helm", "투구", "兜", "頭盔", "Casco", "Helm"},
    {"Нагрудник", "Chest Armor", "갑옷", "鎧", "胸甲", "Peto", "Brustpanzer"},
    {"Перчатки", "Gloves", "장갑", "手袋", "手套", "Guantes", "Handschuhe"},
    {"Поножи", "Pants", "바지", "ズボン", "褲子", "Pantalones", "Hose"},
    {"Оружие", "Weapon", "무기", "武器", "武器", "Arma", "Waffe"},
    {"Щит", "Off-hand", "보조 장비", "盾", "副手", "Escudo", "Schild"},
}};

// One text shared by all equipment, whatever the slot or tier. It has no "#", so MakeEntry copies
// it without calling Fill.
constexpr Texts kEquipInfo = {
    "Экипировка. Наденьте, чтобы прибавить её силу к силе лидера.",
    "Equipment. Equip it to add its strength to the leader's power.",
    "장비. 장착하면 그 힘이 리더의 힘에 더해집니다.",
    "装備。装備するとその力がリーダーの力に加わる。",
    "裝備。裝備後其力量會加到領隊的力量上。",
    "Equipo. Equípalo para sumar su fuerza al poder del líder.",
    "Ausrüstung. Anlegen, um ihre Stärke zur Kraft des Anführers hinzuzufügen.",
};

// Names are matched by id, not by position, so the order of kPotions is free. A potion row whose
// id is absent here gets empty names from PotionName, with no error.
struct PotionText {
  std::string_view id;
  Texts name;
};

// The potions that the ad offer and the gem shop grant are named as those
// screens name them.
constexpr std::array<PotionText, 6> kPotions = {{
    {"booknecr",
     {"Уровень взноса — Лидер", "Levelup Potion: Leader", "모르반 단장 레벨업 포션", "レベルアップのヒント:リーダー",
      "升級藥水:領隊", "Poción de nivel: Líder", "Levelup Potion: Leader"}},
    {"goodbooknecr",
     {"Большое зелье уровня: Лидер", "Greater Levelup Potion: Leader", "상급 단장 레벨업 포션",
      "上級レベルアップポーション:リーダー", "高級升級藥水:領隊", "Poción de nivel mayor: Líder",
      "Großer Levelup-Trank: Anführer"}},
    {"greatbooknecr",
     {"Древнее зелье", "Potion of Ancient", "고대의 포션", "古代のポーション", "遠古藥水", "Poción antigua",
      "Uralter Trank"}},
    {"bookmobs",
     {"Уровень вверх", "Level Up Potion: Party", "파티원 레벨업 포션", "レベルアップポーション:パーティ",
      "升級藥水:派對", "Poción de nivel superior: partido", "Level Up Potion: Partei"}},
    {"goodbookmobs",
     {"Большое зелье уровня: Отряд", "Greater Level Up Potion: Party", "상급 파티원 레벨업 포션",
      "上級レベルアップポーション:パーティ", "高級升級藥水:派對", "Poción de nivel mayor: grupo",
      "Großer Level-Up-Trank: Gruppe"}},
    {"greatbookmobs",
     {"Зелье знаний", "Potion of Knowledge", "지식의 포션", "知識のポーション", "知識藥水",
      "Poción de conocimiento", "Trank des Wissens"}},
}};

// "#" stands for the number of levels.
constexpr Texts kLeaderPotionInfo = {
    "Даёт лидеру # бесплатных уровней.",       "Gives the leader # free levels.",
    "리더에게 무료 레벨 #을 줍니다.",            "リーダーに無料レベルを#与える。",
    "給領隊#個免費等級。",                       "Da al líder # niveles gratis.",
    "Gibt dem Anführer # kostenlose Stufen.",
};
// Used for potion rows whose id does not contain "necr". Each translation needs its own "#", or
// the number of levels is missing in that language.
constexpr Texts kPartyPotionInfo = {
    "Даёт каждому призванному бойцу # бесплатных уровней.",
    "Gives every summoned party member # free levels.",
    "소환된 모든 파티원에게 무료 레벨 #을 줍니다.",
    "召喚した全パーティメンバーに無料レベルを#与える。",
    "給每個召喚的隊員#個免費等級。",
    "Da a cada miembro invocado del grupo # niveles gratis.",
    "Gibt jedem beschworenen Gruppenmitglied # kostenlose Stufen.",
};
// Indexed by the tier itself, so entry 0 is only padding: tier 1 gives 1 level, tier 2 gives 5 and
// tier 3 gives 10. A potion tier above 3 would read past the end unless an entry is added.
constexpr std::array<int, 4> kPotionLevels = {0, 1, 5, 10};  // by potion tier

// Indexed by tier - 1, unlike kPotionLevels. The last equipment tier it can name is 10.
constexpr std::array<const char*, 10> kRoman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

// Replaces only the first "#": "Gives the leader # free levels." with 5 becomes "Gives the leader
// 5 free levels." A text without the mark comes back unchanged.
std::string Fill(std::string_view text, int levels) {
  std::string out(text);
  if (auto at = out.find('#'); at != std::string::npos) out.replace(at, 1, std::to_string(levels));
  return out;
}

// Spreads two arrays in language order over the separately named string fields of an entry.
void SetTexts(StoreItem& e, const std::array<std::string, lang::kCount>& names,
              const std::array<std::string, lang::kCount>& infos) {
  // The position in this list is the language index, so it must match the column order of the
  // Texts tables and the same list in StoreItem::NameFor. Swapping two pointers here alone would
  // show a name in the wrong language.
  std::string* n[] = {&e.namepublic,   &e.namepublicen, &e.namepublickr, &e.namepublicjp,
                      &e.namepublictw, &e.namepublicsp, &e.namepublicge};
  // Same order rule as the names, shared with StoreItem::InfoFor.
  std::string* d[] = {&e.info, &e.infoen, &e.infokr, &e.infojp, &e.infotw, &e.infosp, &e.infoge};
  for (size_t i = 0; i < lang::kCount; ++i) {
    *n[i] = names[i];
    *d[i] = infos[i];
  }
}

// Builds one complete entry from a table row. Potions and equipment differ in flags and texts;
// buy, count, isequip and ininv keep their defaults, so a fresh entry has no stock and is not
// equipped.
StoreItem MakeEntry(const Row& row) {
  StoreItem e;
  e.name = std::string(row.id);
  e.strength = row.strength;
  e.sell = row.sell;
  // RegisterItemTemplates builds the same "item_" + id key for the grid icon and the sprite.
  // Change both together, or the item panel and the grid would use different pictures.
  e.image = "item_" + e.name;
  std::array<std::string, lang::kCount> names, infos;
  if (row.slot == EquipSlot::None) {
    // The id alone decides which text a potion gets: "goodbooknecr" is a leader potion,
    // "goodbookmobs" a party one. A new leader potion therefore needs "necr" in its id.
    const bool leader = row.id.find("necr") != std::string_view::npos;
    const int levels = kPotionLevels[static_cast<size_t>(row.tier)];
    const Texts& info = leader ? kLeaderPotionInfo : kPartyPotionInfo;
    for (size_t i = 0; i < lang::kCount; ++i) {
      // Calls PotionName, which is declared in the header and defined further down, so the names
      // shown here and elsewhere come from one table.
      names[i] = std::string(PotionName(row.id)[i]);
      infos[i] = Fill(info[i], levels);
    }
  } else {
    e.equip = true;
    // Listed in EquipSlot order, so the slot value selects the flag: Weapon is 4 and sets
    // e.weapon. Exactly one of the six flags becomes true, and potions leave them all false.
    bool* flags[] = {&e.helm, &e.chest, &e.gloves, &e.pants, &e.weapon, &e.offhand};
    *flags[static_cast<int>(row.slot)] = true;
    const Texts base = SlotNames(row.slot);
    for (size_t i = 0; i < lang::kCount; ++i) {
      // The tier is appended as a Roman numeral in every language: "weapon3" has tier 3, takes
      // kRoman[2] and becomes "Weapon III" in English.
      names[i] = std::string(base[i]) + " " + kRoman[static_cast<size_t>(row.tier - 1)];
      infos[i] = std::string(kEquipInfo[i]);
    }
  }
  SetTexts(e, names, infos);
  // The lookup happens once, here. Templates registered later do not reach an entry that already
  // exists.
  e.itemTemplate = plat::Engine::Get().FindTemplate(e.name);
  return e;
}

}  // namespace

// A null result means the id is unknown or belongs to a potion; it is not the same as a strength
// of zero. A non-null pointer refers into kRows, so it stays valid for the whole run and must not
// be freed.
const double* DefaultStrength(std::string_view id) {
  for (const Row& r : kRows)
    if (r.id == id && r.slot != EquipSlot::None) return &r.strength;
  return nullptr;
}

// Takes the size of the first row with that slot, which holds for the whole slot only while all
// its tiers share one footprint. None matches the first potion row and gives size1x1, the same as
// the fallback.
InventoryEnum FootprintOf(EquipSlot slot) {
  for (const Row& r : kRows)
    if (r.slot == slot) return r.size;
  return InventoryEnum::size1x1;
}

// None yields a set of empty texts, since -1 would index before the start of the table.
lang::Texts SlotNames(EquipSlot slot) {
  if (slot == EquipSlot::None) return {};
  return kSlotNames[static_cast<size_t>(slot)];
}

// Returns a reference that stays valid for the whole run, either into kPotions or to the shared
// empty set below.
const lang::Texts& PotionName(std::string_view id) {
  for (const PotionText& p : kPotions)
    if (p.id == id) return p.name;
  // Static because the function returns a reference; a local object would be gone when the caller
  // reads it.
  static const Texts none{};
  return none;
}

// Returns a new store by value on each call, so changes to one copy's strengths or flags leave the
// table and other copies alone.
StoreData MakeStore1() {
  StoreData store;
  store.storeName = "Store-1";
  store.items.reserve(kRows.size());
  // Entry i must come from row i because the saved strength keys use that index. Filtering or
  // sorting the rows here would attach saved strengths to the wrong items.
  for (const Row& row : kRows) store.items.push_back(MakeEntry(row));
  return store;
}

// Registers a builder for each row; the objects themselves are made only when a template is built.
void RegisterItemTemplates() {
  plat::Engine& engine = plat::Engine::Get();
  for (const Row& row : kRows) {
    const std::string id(row.id);
    // Makes repeated calls harmless and leaves a template already registered under the same id in
    // place.
    if (engine.FindTemplate(id)) continue;
    const InventoryEnum size = row.size;
    // The id and size are captured by value because the builder outlives this loop pass. A
    // captured reference to the local id would dangle by the time the template is built.
    engine.RegisterTemplate(id, kItemFolder, [id, size] {
      auto o = std::make_unique<plat::GameObject>(id);
      auto* item = o->AddComponent<InventoryComponent>();
      item->item = id;
      item->size = size;
      item->icon = "item_" + id;
      auto* sr = o->AddComponent<plat::SpriteRenderer>();
      sr->sprite = item->icon;
      sr->size = {0.8f, 0.8f};
      sr->sortingOrder = 12;
      // The pick box has the same size as the sprite, so the clickable area matches the picture.
      // Change the two sizes together.
      o->AddComponent<plat::BoxCollider>()->size = {0.8f, 0.8f};
      return o;
    });
  }
}

}  // namespace itemdb

// An index outside the language range, such as -1, gives an empty string instead of reading past
// the list.
const std::string& StoreItem::NameFor(int language) const {
  const std::string* n[] = {&namepublic,   &namepublicen, &namepublickr, &namepublicjp,
                            &namepublictw, &namepublicsp, &namepublicge};
  static const std::string none;
  // Returns a reference into this entry, valid only as long as the entry is; a store whose items
  // vector reallocates would invalidate it.
  return language >= 0 && language < lang::kCount ? *n[language] : none;
}

// Follows the same index and lifetime rules as NameFor, over the description fields.
const std::string& StoreItem::InfoFor(int language) const {
  const std::string* n[] = {&info, &infoen, &infokr, &infojp, &infotw, &infosp, &infoge};
  static const std::string none;
  return language >= 0 && language < lang::kCount ? *n[language] : none;
}
