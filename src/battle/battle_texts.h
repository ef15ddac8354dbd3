#pragma once
// Captions and notes of the battle, in the language order of lang::kCodes
// (ru, en, kr, jp, tw, sp, ge). An empty entry shows nothing for that
// language (or, for a caption, keeps what the scene gave it).
#include "text/language.h"

namespace battletext {

// Bars.
inline constexpr lang::Texts kManaPrefix = {"Мана: ", "Mana: ", "마나: ", "Mana: ", "Mana: ", "Mana: ", "Mana: "};
// Russian leaves the mana maximum caption as the scene set it.
inline constexpr lang::Texts kManaMaxPrefix = {
    "",
    "<color=white>Mana: </color>",
    "<color=white>총마나: </color>",
    "<color=white>どこ: </color>",
    "<color=white>在哪裡: </color>",
    "<color=white>Mana: </color>",
    "<color=white>Mana: </color>"};
inline constexpr lang::Texts kBoss = {"Босс", "Boss", "보스", "ボス", "老闆", "Jefe", "Boss"};
inline constexpr lang::Texts kGift = {"подарок", "Gift", "선물", "ギフト", "禮物", "Regalo", "Geschenk"};
inline constexpr lang::Texts kBossFail = {"убийство босса не удалось", "boss kill failed", "보스 처치 실패",
                                          "ボス討伐失敗", "老闆殺失敗", "la muerte del jefe falló",
                                          "Boss-Kill fehlgeschlagen"};

// The leader's spells.
inline constexpr lang::Texts kNotEnoughMana = {"Мне не хватает Мана.", "Not Enough Mana", "마나가 부족합니다",
                                               "マナが足りません",     "缺少玛娜",       "No hay suficiente Mana.",
                                               "Wir haben nicht genug Mana genug."};
// Mana regeneration: Russian puts the rate inside, the others before a suffix.
inline constexpr const char* kManaRateRuBefore = "Скорость восстановления: + 1 за ";
inline constexpr const char* kManaRateRuAfter = " сек";
inline constexpr lang::Texts kManaRateSuffix = {"",
                                                "s per Recovery 1 Mana ",
                                                "초 에 1씩 마나회복 ",
                                                "sec マナ回復1 ",
                                                "sec 玛瑙礼服 1 ",
                                                "sec Recuperación de Mana 1 ",
                                                "sec Manna-Erholung 1 "};

// Notes of the boss cycle and the boss: Russian and English only.
inline constexpr lang::Texts kDoubleDamage = {"X2 DPS Некроманта", "X2 Leader DPS", "", "", "", "", ""};
inline constexpr lang::Texts kGoldNoMana = {"Недостаточно маны", "Not Enough Mana", "", "", "", "", ""};
inline constexpr lang::Texts kInstantDeath = {"Мгновенное убийство", "Instant Death", "", "", "", "", ""};

}  // namespace battletext
