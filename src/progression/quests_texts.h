/*
 * Holds the fixed words of the jobs panel, which Quests joins with live numbers or shows as they
 * are. Names are looked up by job first and by language second, the other tables by language
 * alone, so the position of an entry is its meaning. An entry moved in one table shows the wrong
 * job or the wrong language without any error.
 */
#pragma once
// Captions of the income jobs panel, in the language order of lang::kCodes
// (ru, en, kr, jp, tw, sp, ge).
#include <array>

#include "text/language.h"

namespace queststext {

// One row per job, in the order of the price and income tables in Quests. Its size has to match
// Quests::kJobs, since Captions walks that many rows each frame. The bold tags are part of the
// text.
inline constexpr std::array<lang::Texts, 11> kNames = {{
    {"<b>Продажа товара</b>", "<b>Selling Item</b>", "<b>잡템 판매</b>", "<b>販売アイテム</b>", "<b>出售物品</b>",
     "<b>Articulo de venta</b>", "<b>Artikel verkaufen</b>"},
    {"<b>Рыбалка</b>", "<b>Fishing</b>", "<b>낚시</b>", "<b>釣り</b>", "<b>釣魚</b>", "<b>Pesca</b>",
     "<b>Angeln</b>"},
    {"<b>Продажа камня маны</b>", "<b>Selling Mana Stone</b>", "<b>마나석 판매</b>", "<b>マナストーン販売</b>",
     "<b>出售瑪娜石</b>", "<b>Venta de piedra de maná</b>", "<b>Manastein verkaufen</b>"},
    {"<b>Охота</b>", "<b>Hunting</b>", "<b>사냥</b>", "<b>狩り</b>", "<b>狩獵</b>", "<b>Caza</b>", "<b>Jagd</b>"},
    {"<b>Продажа магии</b>", "<b>Selling Magic</b>", "<b>마법 판매</b>", "<b>魔法販売</b>", "<b>出售魔法</b>",
     "<b>Venta de magia</b>", "<b>Magie verkaufen</b>"},
    {"<b>Продажа драгоценностей</b>", "<b>Selling Jewel</b>", "<b>보석 판매</b>", "<b>宝石販売</b>",
     "<b>出售珠寶</b>", "<b>Venta de joyas</b>", "<b>Juwelen verkaufen</b>"},
    {"<b>Продажа свитков</b>", "<b>Selling Scroll</b>", "<b>주문서 판매</b>", "<b>巻物販売</b>",
     "<b>出售卷軸</b>", "<b>Venta de pergaminos</b>", "<b>Schriftrollen verkaufen</b>"},
    {"<b>Продажа порталов</b>", "<b>Selling Portal</b>", "<b>포탈 판매</b>", "<b>ポータル販売</b>",
     "<b>出售傳送門</b>", "<b>Venta de portales</b>", "<b>Portale verkaufen</b>"},
    {"<b>Продажа книги магии</b>", "<b>Selling Magic Book</b>", "<b>마법서 판매</b>", "<b>魔法書販売</b>",
     "<b>出售魔法書</b>", "<b>Venta de libro mágico</b>", "<b>Zauberbuch verkaufen</b>"},
    {"<b>Продажа яйца дракона</b>", "<b>Selling Dragon's Egg</b>", "<b>용의 알 판매</b>", "<b>竜の卵販売</b>",
     "<b>出售龍蛋</b>", "<b>Venta de huevo de dragón</b>", "<b>Drachenei verkaufen</b>"},
    {"<b>Продам магическое умение.</b>", "<b>Selling Magic Skill</b>", "<b>모르반 단장의 노하우 전수</b>",
     "<b>魔法スキルを売る</b>", "<b>銷售魔法技能</b>", "<b>Vender habilidad magica</b>",
     "<b>Zauberfähigkeit verkaufen</b>"},
}};

inline constexpr lang::Texts kTitle = {"Дополнительная работа", "Extra Work", "N잡", "残業", "額外的工作",
                                       "trabajo extra", "Arbeit"};
// The colour tag closes before the number, so white covers only the words and the sum keeps the
// label's own colour. The trailing space separates the two.
inline constexpr lang::Texts kTotalPrefix = {"<color=white>Суммарный доход:</color> ",
                                             "<color=white>Total Income:</color> ",
                                             "<color=white>총 수익:</color> ",
                                             "<color=white>総収入:</color> ",
                                             "<color=white>總收入:</color> ",
                                             "<color=white>Ingresos totales:</color> ",
                                             "<color=white>Gesamteinkünfte:</color> "};
// Follows the number directly, hence the leading space in each entry.
inline constexpr lang::Texts kTotalSuffix = {" /Sec", " /Sec", " /초", " /Sec", " /Sec", " /Sec", " /Sec"};
// Under the price in the captions written before the first frame.
inline constexpr lang::Texts kCurrency = {"золото", "gold", "골드", "ゴールド", "金幣", "oro", "Gold"};
// One text for all languages, which is why the level caption's key holds the level and no
// language.
inline constexpr const char* kLevelPrefix = "Lvl: ";

}  // namespace queststext
