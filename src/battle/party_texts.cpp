/*
 * Holds the wording of the party list and the member info panel as constant tables, plus one
 * function that builds a slot name. A table carries seven entries in the language order ru, en,
 * kr, jp, tw, sp, ge, so the position of a string decides which language gets it. Most entries are
 * fragments: spaces, line breaks and colour tags are part of the text, and values are joined on
 * around them. The header has to stay included here, because its extern declarations give these
 * const tables external linkage; without them other sources could not link to them.
 */
#include "battle/party_texts.h"

#include <string>

namespace partytext {

// clang-format off
const lang::Texts kLeaderDps = {
    "\nУрон в 1 сек.: ", "\nDPS: ", "\n초당 데미지: ", "\n1秒あたりのダメージ: ", "\n每 1 秒傷害: ",
    "\nDaño por 1 segundo: ", "\nSchaden pro 1 Sek: "};
// The leading line break puts the level on its own row when this is appended to text already in a
// label, so it needs no separator in front.
const lang::Texts kLevel = {
    "\nУровень: ", "\nLevel: ", "\n레벨: ", "\nレベル: ", "\n等級: ", "\nNivel: ", "\nEben: "};
// Unlike the two tables above, this one has no leading line break, so it continues on the current
// row or opens a label.
const lang::Texts kLeaderDamage = {
    "Наносить ущерб: ", "Damage: ", "데미지: ", "ダメージ: ", "損害: ", "Daño: ", "Schaden: "};
// The colour tag closes right after the label, so a number appended here is not white but takes
// the label's own colour. With 250 and kPerSecond behind it, the English line reads "Party Damage:
// 250/s".
const lang::Texts kPartyDamage = {
    "<color=white>Урон партии: </color>", "<color=white>Party Damage: </color>",
    "<color=white>파티 총 데미지: </color>", "<color=white>パーティーダメージ: </color>",
    "<color=white>派對傷害: </color>", "<color=white>Daño de fiesta: </color>",
    "<color=white>Partyschaden: </color>"};
// Starts with the slash and no space, so it sits directly against the number in front of it.
const lang::Texts kPerSecond = {"/второй", "/s", "/초", "/秒", "/秒", "/segundo", "/Sekunde"};
// Differs from kLeaderDps in the Russian entry alone; a change to the shared wording of the other
// six languages has to be made in both tables.
const lang::Texts kMemberDps = {
    "\nУрон в секунду: ", "\nDPS: ", "\n초당 데미지: ", "\n1秒あたりのダメージ: ", "\n每 1 秒傷害: ",
    "\nDaño por 1 segundo: ", "\nSchaden pro 1 Sek: "};

const lang::Texts kTitle = {"Партия", "Party", "파티원", "パーティ", "聚會", "Fiesta", "Party"};
const lang::Texts kTotalDps = {
    "Общий DPS", "Total Damage /s", "총 데미지 /초", "DPS総ダメージ", "DPS總傷害", "Daño total DPS",
    "DPS-Gesamtschaden"};
const lang::Texts kLeaderDpsLabel = {
    "Урон лидера /сек", "Leader Damage /s", "단장 데미지 /초", "リーダーダメージ /秒", "領導者傷害 /秒",
    "Daño del líder /s", "Führerschaden /s"};
const lang::Texts kPartyDpsLabel = {
    "Урон партии /сек", "Party Damage /s", "파티원 데미지 /초", "パーティーダメージ /秒", "派對傷害 /秒",
    "Daño del grupo /s", "Partyschaden /s"};

// The index is the party slot, and info::Name uses the same index for its Korean font sizes. The
// order of the rows is therefore fixed: swapping two rows renames two slots and also moves the
// sizes to the wrong names. A new slot needs a longer array here and in the header, a longer size
// table and a higher bound in info::Name.
const std::array<lang::Texts, 19> kNames = {{
    {"Лидер", "Leader", "모르반 단장", "リーダー", "領導者", "Líder", "Führerin"},
    {"Лучница Роуз", "Archer Rose", "궁수 로즈", "弓使いローズ", "弓箭手蘿絲", "Arquera Rose", "Bogenschützin Rose"},
    {"Рыцарь Томи", "Knights Tomi", "기사 토미", "騎士トミ", "騎士托米", "Caballero Tomi", "Ritter Tomi"},
    {"Лучник Ред", "Archer Red", "궁수 레드", "弓使いレッド", "弓箭手瑞德", "Arquero Red", "Bogenschütze Red"},
    {"Герой Хоук", "Hero Hawk", "영웅 호크", "英雄ホーク", "英雄霍克", "Héroe Hawk", "Held Hawk"},
    {"Маг огня Йенифер", "FireMagic Yenifer", "화염 마법사 예니퍼", "炎の魔術師イェニファー", "火焰法師燕妮芙",
     "Maga de fuego Yenifer", "Feuermagierin Yenifer"},
    {"Берсерк Перзи", "Berserker Perzy", "광전사 퍼지", "狂戦士パージー", "狂戰士珀西", "Berserker Perzy",
     "Berserker Perzy"},
    {"Маг дракона Шуфен", "DrakMagic Shufen", "용 마법사 슈펜", "竜の魔術師シュフェン", "龍法師淑芬",
     "Mago dracónico Shufen", "Drachenmagier Shufen"},
    {"Ассасин Джексон", "Assasion Jackson", "암살자 잭슨", "暗殺者ジャクソン", "刺客傑克森", "Asesino Jackson",
     "Assassine Jackson"},
    {"Маг льда Банни", "IceMagic Bunny", "얼음 마법사 버니", "氷の魔術師バニー", "冰霜法師邦妮",
     "Maga de hielo Bunny", "Eismagierin Bunny"},
    {"Рыцарь дракона Дайк", "DragonKnight Dyke", "용기사 다이크", "竜騎士ダイク", "龍騎士戴克",
     "Caballero dragón Dyke", "Drachenritter Dyke"},
    {"Маг хаоса Кавин", "ChaosMagic Kavin", "혼돈 마법사 카빈", "混沌の魔術師カビン", "混沌法師卡文",
     "Mago del caos Kavin", "Chaosmagier Kavin"},
    {"Тёмный рыцарь Тарон", "DarkKnight Taron", "암흑 기사 타론", "暗黒騎士タロン", "黑暗騎士塔倫",
     "Caballero oscuro Taron", "Dunkelritter Taron"},
    {"Лучница Брима", "Archer Brima", "궁수 브리마", "弓使いブリマ", "弓箭手布莉瑪", "Arquera Brima",
     "Bogenschützin Brima"},
    {"Берсерк Крол", "Berserker Crol", "광전사 크롤", "狂戦士クロル", "狂戰士克羅爾", "Berserker Crol",
     "Berserker Crol"},
    {"Святой маг Юджин", "HolyMagic Yugin", "신성 마법사 유진", "聖なる魔術師ユジン", "神聖法師尤金",
     "Mago sagrado Yugin", "Heiliger Magier Yugin"},
    {"Рыцарь королевства Эллан", "KingdomKnight Ellan", "왕국 기사 엘란", "王国騎士エラン", "王國騎士艾蘭",
     "Caballero del reino Ellan", "Königreichsritter Ellan"},
    {"Маг хаоса Шамер", "ChaosMagic Shamer", "혼돈 마법사 샤머", "混沌の魔術師シャマー", "混沌法師夏默",
     "Mago del caos Shamer", "Chaosmagier Shamer"},
    {"Тёмный рыцарь Бакс", "DarkKnight Bucks", "암흑 기사 벅스", "暗黒騎士バックス", "黑暗騎士巴克斯",
     "Caballero oscuro Bucks", "Dunkelritter Bucks"},
}};

// The leading space separates the word from the gain printed before it: 12 becomes "12 Attack".
const lang::Texts kMemberGainSuffix = {" Атака", " Attack", " 공격력", " 攻撃", " 攻擊", " Ataque", " Attacke"};
// Same as the member suffix except in Russian, where the leader's gain is worded as damage per
// second instead of attack.
const lang::Texts kLeaderGainSuffix = {" ур/сек", " Attack", " 공격력", " 攻撃", " 攻擊", " Ataque", " Attacke"};

// The empty strings are placeholders that must stay. Korean is the third entry, so dropping the
// empty English one would move its caption to another language.
const lang::Texts kLevelButton = {"Улучшить", "", "강화", "", "", "", ""};
const lang::Texts kSummonButton = {"Призвать", "", "소환", "", "", "", ""};

namespace info {
const lang::Texts kClose = {"Закрывать", "Close", "닫기", "近い", "關閉", "cerrar", "Schließen"};
// Plain text without colour tags, unlike kLevelLine below. With level 5 of 100 it gives "Level:
// 5/100".
const lang::Texts kLevelOf = {"Уровень:", "Level: ", "레벨: ", "レベル: ", "等級: ", "Nivel: ", "Eben: "};
// The space stands after the closing tag, so label and value stay apart while the white ends at
// the colon.
const lang::Texts kLevelLine = {
    "<color=white>Уровень:</color> ", "<color=white>Level:</color> ", "<color=white>레벨:</color> ",
    "<color=white>レベル:</color> ", "<color=white>等級:</color> ", "<color=white>Nivel:</color> ",
    "<color=white>Stufe:</color> "};
// Padded with a space on both sides, so it can stand between two values without extra separators.
// kLevelWord has just the leading space, which suits the end of a line.
const lang::Texts kDamageAt = {
    "<color=white> Урон : </color>", "<color=white> Damage : </color>", "<color=white> 데미지 : </color>",
    "<color=white> ダメージ : </color>", "<color=white> 傷害 : </color>", "<color=white> Daño : </color>",
    "<color=white> Schaden : </color>"};
const lang::Texts kLevelWord = {
    " <color=white>Уровень</color>", " <color=white>Level</color>", " <color=white>레벨</color>",
    " <color=white>レベル</color>", " <color=white>等級</color>", " <color=white>Nivel</color>",
    " <color=white>Stufe</color>"};
const lang::Texts kCurrentLevel = {
    "<color=white>Текущий уровень: </color>", "<color=white>Current Level: </color>",
    "<color=white>현재 레벨: </color>", "<color=white>現在のレベル: </color>", "<color=white>目前等級: </color>",
    "<color=white>Nivel actual: </color>", "<color=white>Aktuelle Stufe: </color>"};
const lang::Texts kUpgradeCost = {
    "<color=white>Стоимость обновления:</color> ", "<color=white>Upgrade cost:</color> ",
    "<color=white>강화비용:</color> ", "<color=white>アップグレード費用:</color> ", "<color=white>升級費用:</color> ",
    "<color=white>Costo de actualización:</color> ", "<color=white>Upgrade-Kosten:</color> "};
// The plus sign is part of the caption, so the value is appended without a sign of its own: a gain
// of 12 reads "Next Level: + 12".
const lang::Texts kNextLevel = {
    "<color=white>Следующий уровень:</color> + ", "<color=white>Next Level:</color> + ",
    "<color=white>다음 레벨:</color> + ", "<color=white>次のレベル:</color> + ", "<color=white>下一等級:</color> + ",
    "<color=white>Siguiente nivel:</color> + ", "<color=white>Nächste Stufe:</color> + "};
// The text is the same in all seven languages but is still written out for each, because an empty
// entry would mean "keep the scene's caption" and not "use the English one".
const lang::Texts kDpsSuffix = {
    " <color=white>DPS</color>", " <color=white>DPS</color>", " <color=white>DPS</color>",
    " <color=white>DPS</color>", " <color=white>DPS</color>", " <color=white>DPS</color>",
    " <color=white>DPS</color>"};
const lang::Texts kDamageSuffix = {
    " <color=white>Урон</color>", " <color=white>Damage</color>", " <color=white>데미지</color>",
    " <color=white>ダメージ</color>", " <color=white>傷害</color>", " <color=white>Daño</color>",
    " <color=white>Schaden</color>"};
const lang::Texts kCurrentDamage = {
    "<color=white>Текущий урон:</color> ", "<color=white>Current Damage:</color> ",
    "<color=white>현재 데미지:</color> ", "<color=white>現在のダメージ:</color> ",
    "<color=white>目前傷害:</color> ", "<color=white>Daño actual:</color> ",
    "<color=white>Aktueller Schaden:</color> "};
// A complete line with its value built in: the yellow 0 is part of the text, so no number is to be
// appended, unlike kCurrentDamage.
const lang::Texts kNoDamage = {
    "<color=white>Текущий урон:</color> <color=yellow>0</color> ",
    "<color=white>Current Damage:</color> <color=yellow>0</color> ",
    "<color=white>현재 데미지:</color> <color=yellow>0</color> ",
    "<color=white>現在のダメージ:</color> <color=yellow>0</color> ",
    "<color=white>目前傷害:</color> <color=yellow>0</color> ",
    "<color=white>Daño actual:</color> <color=yellow>0</color> ",
    "<color=white>Aktueller Schaden:</color> <color=yellow>0</color> "};
// Also a complete line. The white covers the word for the class, and the attack type after the
// colon takes the label's own colour. kMelee is built the same way.
const lang::Texts kRanged = {
    "<color=white>Сорт</color>: Атака по дальности", "<color=white>Class</color>: Range Attack",
    "<color=white>클래스</color>: 원거리 공격", "<color=white>クラス</color>: 範囲攻撃",
    "<color=white>班級</color>: 範圍攻擊", "<color=white>Clase</color>: Ataque a distancia",
    "<color=white>Klasse</color>: Reichweitenangriff"};
const lang::Texts kMelee = {
    "<color=white>Сорт</color>: Ближний бой", "<color=white>Class</color>: Melee Attack",
    "<color=white>클래스</color>: 근접 공격", "<color=white>クラス</color>: 近接攻撃",
    "<color=white>班級</color>: 近戰攻擊", "<color=white>Clase</color>: Ataque cuerpo a cuerpo",
    "<color=white>Klasse</color>: Nahkampfangriff"};

namespace {
// Font size of the Korean names too long for the panel's title line (0: as is).
constexpr std::array<int, 19> kKoreanSize = {0, 0, 28, 28, 0, 0, 0, 28, 0, 28, 0, 24, 28, 28, 0, 0, 0, 0, 0};
}  // namespace

// Returns a new string, so the caller may change it without touching the table. A slot outside 0
// to 18 or an unknown language gives an empty string instead of an error.
std::string Name(int slot, int language) {
  // Both values are checked while still signed: after the casts below a negative number would
  // become a huge index and read past the arrays.
  if (slot < 0 || slot >= 19 || language < 0 || language >= lang::kCount) return {};
  std::string name(kNames[static_cast<size_t>(slot)][static_cast<size_t>(language)]);
  int size = kKoreanSize[static_cast<size_t>(slot)];
  // Slot 11 has size 24, so its Korean name comes back inside a size tag of 24, while slot 0 has
  // size 0 and is returned as it stands. Other languages skip this branch whatever the size.
  if (language == lang::kKr && size > 0)
    return "<size=" + std::to_string(size) + ">" + name + "</size>";
  return name;
}
}  // namespace info
// clang-format on

}  // namespace partytext
