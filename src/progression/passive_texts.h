/*
 * Holds the constant pieces of text from which PassiveBonus::RefreshPanel puts its captions
 * together. The tables with seven languages take the language index as their last subscript, and
 * the row tables take the row first. Numbers are not stored here: the panel appends them before or
 * after a piece, so a space at the edge of a piece is part of the layout. Where a piece has color
 * tags, they close before the number, which leaves the number in the widget's own color.
 */
#pragma once
// Captions of the passive buff panel, in the language order of lang::kCodes
// (ru, en, kr, jp, tw, sp, ge).
#include <array>

#include "text/language.h"

namespace passivetext {

// Shown whole, with nothing appended, so the panel hands the entry straight to its memo without a
// builder or a key.
inline constexpr lang::Texts kTitle = {"Пассивный бафф", "Passiave Buff", "패시브 버프", "パッシブバフ",
                                       "被動增益",       "Mejora pasiva", "Passiver Buff"};
// The panel appends the current level, a slash and the goal. With 130 and 200 the English line
// ends in 130/200, and the space closing each entry keeps the label apart from the number.
inline constexpr lang::Texts kLevelLabel = {"Общий уровень партии: ",   "Total level of party: ",
                                            "파티원들의 종합 레벨: ",   "パーティーの合計レベル: ",
                                            "党的总水平: ",             "Nivel total del partido: ",
                                            "Gesamtniveau der Party: "};
// After the next milestone's level; Russian puts a label before it as well.
inline constexpr const char* kNextRuBefore = "<color=white>Уровень бонусной силы</color> ";
// Each entry starts with a space because the number stands directly before it. For a goal of 200,
// English shows 200 and the suffix, while Russian shows kNextRuBefore, 200 and the suffix.
inline constexpr lang::Texts kNextSuffix = {" <color=white>уровень партии</color>",
                                            " <color=white>Level to Bounus Power</color>",
                                            " <color=white>레벨에 전투력 보너스</color>",
                                            " <color=white>ボーナスパワーへのレベル</color>",
                                            " <color=white>奖励能力等级</color>",
                                            " <color=white>Nivel a Bonificación de Poder</color>",
                                            " <color=white>Level auf Bounus Power</color>"};

// RefreshPanel sizes its widget and value arrays with this count and relies on the same row order,
// so moving a row means moving it in both label tables, in those arrays and in the scene's row
// list. PassiveBonus writes the length of rowText_ as a plain 5, which must change together with
// this number.
inline constexpr int kRows = 5;
// Row labels: gold, leader power, leader attack speed, mana, job income.
inline constexpr std::array<lang::Texts, kRows> kRowLabels = {{
    {"<color=white>Увеличено золото за победу над боссом </color> ",
     "<color=white>Increased gold when defeating boss </color> ",
     "<color=white>보스 처치 시 골드 증가 </color> ",
     "<color=white>ボス撃破時のゴールド増加 </color> ",
     "<color=white>擊敗老闆時金幣增加 </color> ",
     "<color=white>Más oro al derrotar al jefe </color> ",
     "<color=white>Mehr Gold beim Besiegen des Bosses </color> "},
    {"<color=white>Увеличение силы лидера </color> ",
     "<color=white>Increase leader power </color> ",
     "<color=white>모르반 단장 전투력 증가 </color> ",
     "<color=white>リーダーのパワー増加 </color> ",
     "<color=white>增加領導者力量 </color> ",
     "<color=white>Aumenta el poder del líder </color> ",
     "<color=white>Kraft des Anführers erhöhen </color> "},
    {"<color=white>Увеличение скорости атаки лидера </color> ",
     "<color=white>Increase leader attack speed </color> ",
     "<color=white>모르반 단장 공격 속도 증가 </color> ",
     "<color=white>リーダーの攻撃速度増加 </color> ",
     "<color=white>增加領導者攻擊速度 </color> ",
     "<color=white>Aumenta la velocidad de ataque del líder </color> ",
     "<color=white>Angriffstempo des Anführers erhöhen </color> "},
    {"<color=white>Увеличение восстановления маны</color> ",
     "<color=white>Increase mana recovery</color> ",
     "<color=white>마나 회복 증가</color> ",
     "<color=white>マナ回復増加</color> ",
     "<color=white>增加瑪娜恢復</color> ",
     "<color=white>Aumenta la recuperación de maná</color> ",
     "<color=white>Mana-Erholung erhöhen</color> "},
    {"<color=white>Увеличение дохода от дополнительной работы </color> ",
     "<color=white>Increase extra work income </color> ",
     "<color=white>N잡 수익 증가 </color> ",
     "<color=white>残業収入増加 </color> ",
     "<color=white>增加額外工作收入 </color> ",
     "<color=white>Aumenta los ingresos del trabajo extra </color> ",
     "<color=white>Einkommen aus Arbeit erhöhen </color> "},
}};
// Russian words the rows differently before the first milestone.
inline constexpr std::array<const char*, kRows> kRowLabelsRuZero = {
    "<color=white>Увеличено количество золота при победе над боссом </color> ",
    "<color=white>Увеличение власти лидера</color> ",
    "<color=white>Увеличение скорости атаки лидера</color> ",
    "<color=white>Увеличение восстановления маны</color> ",
    "<color=white>Увеличение дополнительного дохода от работы</color> "};

}  // namespace passivetext
