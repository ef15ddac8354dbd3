/*
 * Constant tables that the spells panel joins with numbers to form its captions. The per-slot
 * tables are read by slot first and language second; the others hold one text per language. Skills
 * picks an entry either by the index from lang::Current, after checking that it is not negative,
 * or through lang::Pick. Several captions are fragments around a number, so their blanks and
 * markup tags belong to the text and have to fit what stands on the other side. Entries are views
 * of string literals, which live as long as the program.
 */
#pragma once
// Captions of the spells panel, in the language order of lang::kCodes
// (ru, en, kr, jp, tw, sp, ge). An empty entry shows nothing for that
// language.
#include <array>

#include "text/language.h"

namespace skilltext {

// Has to equal Skills::kSlots: Skills runs its own slot numbers through these tables, and a
// smaller value here would send the last slot past the end.
inline constexpr int kSlots = 5;

// Descriptions: the text before and after the strength number (no blanks added).
inline constexpr std::array<lang::Texts, kSlots> kBefore = {{
    {"<size=25><color=yellow>Молния</color></size>\nМолния наносит",
     "<size=25><color=yellow>Lightning</color></size>\nLightning strikes",
     "<size=25><color=yellow>번개</color></size>\n번개가 공격력의",
     "<size=25><color=yellow>稲妻</color></size>\n稲妻がリーダーのパワーの",
     "<size=25><color=yellow>閃電</color></size>\n閃電造成領導者力量的",
     "<size=25><color=yellow>Relámpago</color></size>\nEl relámpago golpea con el",
     "<size=25><color=yellow>Blitz</color></size>\nDer Blitz trifft mit"},
    {"<size=25><color=yellow>Стихии ветра</color></size>\nСкорость атаки лидера увеличена на",
     "<size=25><color=yellow>Elements of the Wind</color></size>\nLeader's attack speed increased by",
     "<size=25><color=yellow>바람의 정령</color></size>\n단장의 공격 속도 증가",
     "<size=25><color=yellow>風の精霊</color></size>\nリーダーの攻撃速度が上昇",
     "<size=25><color=yellow>風之元素</color></size>\n領導者攻擊速度提高",
     "<size=25><color=yellow>Elementos del viento</color></size>\nLa velocidad de ataque del líder aumenta un",
     "<size=25><color=yellow>Elemente des Windes</color></size>\nAngriffstempo des Anführers erhöht um"},
    {"<size=25><color=yellow>Ветер изобилия</color></size>",
     "<size=25><color=yellow>Wind of abundance</color></size>",
     "<size=25><color=yellow>풍요의 바람</color></size>",
     "<size=25><color=yellow>豊穣の風</color></size>",
     "<size=25><color=yellow>豐饒之風</color></size>",
     "<size=25><color=yellow>Viento de abundancia</color></size>",
     "<size=25><color=yellow>Wind des Überflusses</color></size>"},
    {"<size=25><color=yellow>Скелет-маг</color></size>\nПризывает скелета с",
     "<size=25><color=yellow>Skeleton wizard</color></size>\nSummons a skeleton with",
     "<size=25><color=yellow>해골 마법사</color></size>\n해골 소환, 단장 공격력의",
     "<size=25><color=yellow>スケルトンウィザード</color></size>\nスケルトンを召喚、リーダーの攻撃力の",
     "<size=25><color=yellow>骷髏法師</color></size>\n召喚骷髏，擁有領導者攻擊力的",
     "<size=25><color=yellow>Mago esqueleto</color></size>\nInvoca un esqueleto con el",
     "<size=25><color=yellow>Skelettmagier</color></size>\nBeschwört ein Skelett mit"},
    {"<size=25><color=yellow>Боевой клич</color></size>\nУвеличивает скорость атаки всей партии на",
     "<size=25><color=yellow>War Cry</color></size>\nIncreases attack speed of all party members by",
     "<size=25><color=yellow>함성</color></size>\n모든 파티원의 공격 속도 증가",
     "<size=25><color=yellow>ウォークライ</color></size>\n全パーティーメンバーの攻撃速度が上昇",
     "<size=25><color=yellow>戰吼</color></size>\n所有隊員的攻擊速度提高",
     "<size=25><color=yellow>Grito de guerra</color></size>\nAumenta la velocidad de ataque del grupo un",
     "<size=25><color=yellow>Kriegsschrei</color></size>\nErhöht das Angriffstempo aller Mitglieder um"},
}};
// Row and column match kBefore, since SaveSkill reads both with the same slot and language. The
// number between them is the strength times 100: at 0.1 the English text of slot 2 ends in "10 %
// gold for every boss hit". The split follows each language's word order; in slot 0 Korean and
// Japanese name the power before the number and English after it.
inline constexpr std::array<lang::Texts, kSlots> kAfter = {{
    {"% силы лидера", "% of the leader's power", "% 피해", "% のダメージ", "% 的傷害", "% del poder del líder",
     "% der Kraft des Anführers"},
    {" %", " %", " %", " %", " %", " %", " %"},
    {" % золота за каждый удар по боссу", " % gold for every boss hit", " % 보스 타격마다 골드",
     " % ボスへの攻撃ごとにゴールド", " % 每次擊中老闆獲得金幣", " % de oro por cada golpe al jefe",
     " % Gold für jeden Bosstreffer"},
    {" % силы атаки лидера", " % of leader's attack power", " % 공격력", " % の攻撃力", " % 的攻擊力",
     " % del poder de ataque del líder", " % der Angriffskraft des Anführers"},
    {" %", " %", " %", " %", " %", " %", " %"},
}};

// What the next upgrade adds, after "+" and the number.
inline constexpr std::array<lang::Texts, kSlots> kGainSuffix = {{
    {"% Урон", "% Damage", "% 데미지", "% ダメージ", "% 傷害", "% Daño", "% Schaden"},
    {"% Увеличение", "% Increase", "% 증가", "% 増加", "% 增加", "% Incremento", "% Erhöhung"},
    {"% Золото", "% Gold", "% 골드", "% ゴールド", "% 金幣", "% Oro", "% Gold"},
    {"% Мощность", "% Power", "% 전투력", "% パワー", "% 權力", "% La energía", "% Macht"},
    {"% Увеличение", "% Increase", "% 증가", "% 増加", "% 增加", "% Incremento", "% Erhöhung"},
}};

// Written to PrestigeText while BossController::deathnum is below kRebirthStage. The 100 is plain
// text, so changing that constant means editing all seven entries.
inline constexpr lang::Texts kRebirthLocked = {"Достичь 100 этапов",  "Reach 100 Stages", "100스테이지 도달",
                                               "100ステージに到達", "達到100個階段",     "Llegar a 100 etapas",
                                               "Erreichen Sie 100 Stufen"};
// Takes the place of kRebirthLocked from stage 100 inclusive, on the same test that enables the
// button. SaveSkill writes it from the timer, so it changes even while the panel is hidden.
inline constexpr lang::Texts kRebirth = {"Реинкарнация", "Rebirth", "환생", "転生", "轉世", "reencarnación",
                                         "Reinkarnation"};
// Two lines in one text: a yellow heading whose tags close before the line break, then the plain
// explanation. RefreshPanel writes it, so unlike kRebirth it is refreshed only while the panel is
// active.
inline constexpr lang::Texts kPrestigeSection = {
    "<size=26><color=yellow>Реинкарнация</color></size>\nСтань сильнее и начни заново",
    "<size=26><color=yellow>Rebirth</color></size>\nTry to be stronger and restart",
    "<size=26><color=yellow>환생</color></size>\n더 강해져서 다시 시작하세요",
    "<size=26><color=yellow>転生</color></size>\nより強くなって再スタート",
    "<size=26><color=yellow>轉世</color></size>\n變得更強，重新開始",
    "<size=26><color=yellow>Reencarnación</color></size>\nHazte más fuerte y vuelve a empezar",
    "<size=26><color=yellow>Reinkarnation</color></size>\nWerde stärker und fange neu an"};
// Goes to arttext through sectionText_[1]. It carries no tags, so size and colour are left to the
// widget.
inline constexpr lang::Texts kStonesButton = {"Философский камень", "The Sorcerer's Stone", "마법석",
                                              "魔法石",              "魔法石",               "La piedra filosofal",
                                              "Der Stein der Weisen"};
// Goes to taltext through sectionText_[2]. Like the other section labels it is skipped while no
// language is picked, which leaves the widget's present text in place.
inline constexpr lang::Texts kTreeButton = {"Атрибуты", "Attribute", "특성", "属性", "屬性", "Atributo", "Attribut"};
// Goes to passtext through sectionText_[3], the last of the four memos; a further label needs a
// larger array in Skills.
inline constexpr lang::Texts kPassiveButton = {"Пассивный бафф", "Passive Buff", "패시브 버프", "パッシブバフ",
                                               "被動增益",       "Mejora pasiva", "Passiver Buff"};

// Buy button captions.
inline constexpr lang::Texts kLearn = {"<size=26>Обновление</size>",      "<size=26>Upgrade</size>",
                                       "<size=26>배우기</size>",          "<size=26>アップグレード</size>",
                                       "<size=26>升級</size>",            "<size=26>Mueve de nivel.</size>",
                                       "<size=26>Upgrade:</size>"};
// Shown once isopen is set, where kLearn stands before the purchase. In six languages the two
// differ only in the size tag, 25 against 26; Korean also changes the word, from learning to
// strengthening.
inline constexpr lang::Texts kUpgrade = {"<size=25>Обновление</size>",      "<size=25>Upgrade</size>",
                                         "<size=25>강화</size>",            "<size=25>アップグレード</size>",
                                         "<size=25>升級</size>",            "<size=25>Mueve de nivel.</size>",
                                         "<size=25>Upgrade:</size>"};
// After the stage number, every frame while the spell is locked.
inline constexpr lang::Texts kLocked = {
    " <size=26><b>Разблокировка</b></size>",         " <size=26><b>Stage Unlock</b></size>",
    "<size=26><b>스테이지에 열림</b></size>",        "<size=26><b>ステージロック解除</b></size>",
    "<size=26><b>舞臺解鎖</b></size>",              "<size=26><b>Desbloquear la etapa</b></size>",
    "<size=26><b>Stage Entlockieren</b></size>"};
// After the stage number, written once at start (the unbalanced tag is the
// panel's own).
inline constexpr lang::Texts kStartLocked = {
    "</size> <size=25>Разблокировка</size>",   "</size> <size=25>Stage Unlock</size>",
    "</size> <size=25>스테이지에 열림</size>", "</size> <size=25>ステージロック解除</size>",
    "</size> <size=25>舞臺解鎖</size>",       "</size> <size=25>Desbloquear la etapa</size>",
    "</size> <size=25>Stage Entlockieren</size>"};

// Free-spell notes: Russian and English only.
inline constexpr std::array<lang::Texts, kSlots> kFreeSpell = {{
    {"Сработало: Молния", "Triggered: Lightning", "", "", "", "", ""},
    {"Сработало: Скорость атаки", "Triggered: Attack speed", "", "", "", "", ""},
    {"Сработало: Золото за удар", "Triggered: Gold per hit", "", "", "", "", ""},
    {"Сработало: Призыв скелета", "Triggered: Skelet Summon", "", "", "", "", ""},
    {"Сработало: Ускорение помощников", "Triggered: Assistant Acceleration", "", "", "", "", ""},
}};

}  // namespace skilltext
