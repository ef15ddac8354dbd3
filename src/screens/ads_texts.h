#pragma once
// Captions of the rewarded-video offer and its results, one entry per
// language in lang::kCodes order (ru, en, kr, jp, tw, sp, ge), verbatim.
// Where the fixed-reward result has only Russian and English, the other
// languages keep the panel's text.
#include "text/language.h"

namespace adtext {

// Offer: the Cancel button.
inline constexpr lang::Texts kCancel = {
    "Отмена",
    "Cancel",
    "취소",
    "キャンセル",
    "取消",
    "Cancelar",
    "Abbrechen",
};

// Offer: the Claim button.
inline constexpr lang::Texts kClaim = {
    "Требовать",
    "Claim",
    "받기",
    "請求",
    "宣稱",
    "Afirmar",
    "Beanspruchen",
};

// Offer of gold: prompt + "\n\n<color=yellow>" + amount + suffix.
inline constexpr lang::Texts kOfferPrompt = {
    "Получить награды после просмотра AD",
    "Get rewards after watching AD",
    "광고 시청후 보상 받기",
    "AD視聴後に報酬を獲得",
    "觀看廣告後獲得獎勵",
    "Obtener recompensas después de ver AD",
    "Belohnungen erhalten Sie nach dem AD-Spielen.",
};

// Offer of gold: after the amount.
inline constexpr lang::Texts kOfferGoldSuffix = {
    " золото</color>",
    " Gold</color>",
    " 골드</color>",
    " 金</color>",
    " 黃金</color>",
    " oro</color>",
    " Gold</color>",
};

// Offer of gems or mana: before the amount.
inline constexpr lang::Texts kOfferCountHead = {
    "Получить награды после просмотра AD\n<color=cyan>",
    "Get rewards after watching AD\n\n<color=cyan>",
    "광고 시청후 보상 받기\n\n<color=cyan>",
    "AD視聴後に報酬を獲得\n\n<color=cyan>",
    "觀看廣告後獲得獎勵\n\n<color=cyan>",
    "Obtener recompensas después de ver AD\n\n<color=cyan>",
    "Belohnungen erhalten Sie nach dem AD-Spielen.\n\n<color=cyan>",
};

// Offer of gems: after the amount.
inline constexpr lang::Texts kOfferGemSuffix = {
    " драгоценность</color>",
    " Gem</color>",
    " 다이아</color>",
    " 宝石</color>",
    " 寶石類</color>",
    " joya</color>",
    " Edelstein</color>",
};

// Offer of mana: after the amount.
inline constexpr lang::Texts kOfferManaSuffix = {
    " мана</color>",
    " Mana</color>",
    " 마나</color>",
    " 管理する</color>",
    " 法術</color>",
    " Maná</color>",
    " Mana</color>",
};

// Offer of the leader's level-up potion.
inline constexpr lang::Texts kOfferLeaderPotion = {
    "Получить награды после просмотра AD\n<color=cyan><size=30>Уровень взноса — Лидер</size></color>",
    "Get rewards after watching AD\n\n<color=cyan><size=30> Levelup Potion: Leader</size></color>",
    "광고 시청후 보상 받기\n\n<color=cyan><size=30>모르반 단장의 레벨업 포션</size></color>",
    "AD視聴後に報酬を獲得\n\n<color=cyan><size=30>レベルアップのヒント:リーダー</size></color>",
    "觀看廣告後獲得獎勵\n\n<color=cyan><size=30>升級藥水:領隊 </size></color>",
    "Obtener recompensas después de ver AD\n\n<color=cyan><size=30>Poción de nivel: Líder</size></color>",
    "Belohnungen erhalten Sie nach dem AD-Spielen.\n\n<color=cyan><size=30>Levelup Potion: Leader</size></color>",
};

// Offer of the party's level-up potion.
inline constexpr lang::Texts kOfferPartyPotion = {
    "Получить награды после просмотра AD\n<color=cyan><size=30>Уровень вверх</size></color>",
    "Get rewards after watching AD\n\n<color=cyan><size=30> Level Up Potion: Party</size></color>",
    "광고 시청후 보상 받기\n\n<color=cyan><size=30>파티원 레벨업 포션</size></color>",
    "AD視聴後に報酬を獲得\n\n<color=cyan><size=30>レベルアップポーション:パーティ</size></color>",
    "觀看廣告後獲得獎勵\n\n<color=cyan><size=30>升級藥水:派對 </size></color>",
    "Obtener recompensas después de ver AD\n\n<color=cyan><size=30>Poción de nivel superior: partido</size></color>",
    "Belohnungen erhalten Sie nach dem AD-Spielen.\n\n<color=cyan><size=30>Level Up Potion: Partei</size></color>",
};

// Offer of double leader damage for 10 s.
inline constexpr lang::Texts kOfferDoubleDamage = {
    "Получить награды после просмотра AD\n<color=cyan><size=25>x2 повреждение лидера в течение 10 секунд</size></color>",
    "Get rewards after watching AD\n\n<color=cyan><size=25> x2 damage to the leader for 10 seconds</size></color>",
    "광고 시청후 보상 받기\n\n<color=cyan><size=25>10초동안 모르반 단장의 데미지 두배!</size></color>",
    "AD視聴後に報酬を獲得\n\n<color=cyan><size=25>リーダーに10秒間x2ダメージを与える</size></color>",
    "觀看廣告後獲得獎勵\n\n<color=cyan><size=25>對領頭的傷害是10秒</size></color>",
    "Obtener recompensas después de ver AD\n\n<color=cyan><size=25>Daños x2 al líder durante 10 segundos</size></color>",
    "Belohnungen erhalten Sie nach dem AD-Spielen.\n\n<color=cyan><size=25>x2 Schadenspunkt für den Leiter für 10 Sekunden</size></color>",
};

// Result of gold: head + separator + amount + suffix.
inline constexpr lang::Texts kResultHead = {
    "Заявлена награда!",
    "Reward Claimed!",
    "광고 보상 완료!",
    "報酬請求!",
    "索償！",
    "¡Rendición reclamada!",
    "Erlangt!",
};

// Result of gold: between the head and the amount.
inline constexpr lang::Texts kResultGoldSeparator = {
    "\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
    "\n\n<color=yellow><size=30>",
};

// Result of gold: after the amount.
inline constexpr lang::Texts kResultGoldSuffix = {
    " Золото</size></color>",
    " Gold</size></color>",
    " 골드</size></color>",
    " ゴールド</size></color>",
    " 黃金</size></color>",
    " Oro</size></color>",
    " Gold</size></color>",
};

// Result of gems or mana: before the amount.
inline constexpr lang::Texts kResultCountHead = {
    "Заявлена награда!\n<color=cyan><size=30>",
    "Reward Claimed!\n\n<color=cyan><size=30>",
    "광고보상 획득 완료!\n\n<color=cyan><size=30>",
    "報酬請求!\n\n<color=cyan><size=30>",
    "索償！\n\n<color=cyan><size=30>",
    "¡Rendición reclamada!\n\n<color=cyan><size=30>",
    "Erlangt!\n\n<color=cyan><size=30>",
};

// Result of gems (also of the free gems): after the amount.
inline constexpr lang::Texts kResultGemSuffix = {
    " Джем</size></color>",
    " Gem</size></color>",
    " 다이아</size></color>",
    " ジェム</size></color>",
    " 寶石類</size></color>",
    " joya</size></color>",
    " Gem.</size></color>",
};

// Result of mana: after the amount.
inline constexpr lang::Texts kResultManaSuffix = {
    " Мана</size></color>",
    " Mana</size></color>",
    " 마나</size></color>",
    " マナ</size></color>",
    " 法力</size></color>",
    " Mana</size></color>",
    " Mana</size></color>",
};

// Result of the double offline income: before the amount.
inline constexpr lang::Texts kDoubleIncomeHead = {
    "Заявлена награда!: ",
    "Reward Claimed!: ",
    "광고보상 획득 완료!: ",
    "報酬請求!: ",
    "索償！: ",
    "¡Rendición reclamada!: ",
    "Erlangt!: ",
};

// Result of the double offline income: after the amount.
inline constexpr lang::Texts kDoubleIncomeSuffix = {
    " <color=yellow>Золото</color>",
    " <color=yellow> Gold</color>",
    " <color=yellow> 골드</color>",
    " <color=yellow> ゴールド</color>",
    " <color=yellow> 黃金</color>",
    " <color=yellow> Oro</color>",
    " <color=yellow> Gold</color>",
};

// Result of the free gems: before "10".
inline constexpr lang::Texts kFreeGemsHead = {
    "Заявлена награда!\n\n<color=cyan><size=30>",
    "Reward Claimed!\n\n<color=cyan><size=30>",
    "광고보상 획득 완료!\n\n<color=cyan><size=30>",
    "報酬請求!\n\n<color=cyan><size=30>",
    "索償！\n\n<color=cyan><size=30>",
    "¡Rendición reclamada!\n\n<color=cyan><size=30>",
    "Erlangt!\n\n<color=cyan><size=30>",
};

// Result of the leader's level-up potion.
inline constexpr lang::Texts kResultLeaderPotion = {
    "Заявлена награда!\n<color=cyan> <size=30>Уровень взноса — Лидер</size></color>",
    "Reward Claimed!\n\n<color=cyan> <size=30>Levelup Potion: Leader</size></color>",
    "광고보상 획득 완료!\n\n<color=cyan> <size=30>모르반 단장 레벨업 포션</size></color>",
    "報酬請求!\n\n<color=cyan> <size=30>レベルアップのヒント:リーダー</size></color>",
    "索償！\n\n<color=cyan> <size=30>升級藥水:領隊</size></color>",
    "¡Rendición reclamada!\n\n<color=cyan> <size=30>Poción de nivel: Líder</size></color>",
    "Erlangt!\n\n<color=cyan> <size=30>Levelup Potion: Leader</size></color>",
};

// Result of the party's level-up potion.
inline constexpr lang::Texts kResultPartyPotion = {
    "Заявлена награда!\n<color=cyan><size=30>Уровень вверх</size></color>",
    "Reward Claimed!\n\n<color=cyan><size=30>Level Up Potion: Party</size></color>",
    "광고보상 획득 완료!\n\n<color=cyan><size=30>파티원 레벨업 포션</size></color>",
    "報酬請求!\n\n<color=cyan><size=30>レベルアップポーション:パーティ</size></color>",
    "索償！\n\n<color=cyan><size=30>升級藥水:派對</size></color>",
    "¡Rendición reclamada!\n\n<color=cyan><size=30>Poción de nivel superior: partido</size></color>",
    "Erlangt!\n\n<color=cyan><size=30>Level Up Potion: Partei</size></color>",
};

// Result of double leader damage.
inline constexpr lang::Texts kResultDoubleDamage = {
    "Заявлена награда!\n<color=cyan><size=25>x2 повреждение лидера в течение 10 секунд</size></color>",
    "Reward Claimed!\n\n<color=cyan><size=25>x2 damage to the leader for 10 seconds</size></color>",
    "광고보상 획득 완료!\n\n<color=cyan><size=25>10초동안 모르반 단장의 데미지 두배!</size></color>",
    "報酬請求!\n\n<color=cyan><size=25>リーダーに10秒間x2ダメージを与える</size></color>",
    "索償！\n\n<color=cyan><size=25>對領頭的傷害是10秒</size></color>",
    "¡Rendición reclamada!\n\n<color=cyan><size=25>Daños x2 al líder durante 10 segundos</size></color>",
    "Erlangt!\n\n<color=cyan><size=25>x2 Schadenspunkt für den Leiter für 10 Sekunden</size></color>",
};

// The fixed-reward video's result: head + "10" + suffix (Russian and
// English only).
inline constexpr std::string_view kFixedRewardHeadRu = "Заявлена награда!\n\n<color=cyan><size=30>";
inline constexpr std::string_view kFixedRewardSuffixRu = " Джем</size></color>";
inline constexpr std::string_view kFixedRewardHeadEn = "Reward Claimed!\n\n<color=cyan><size=30>";
inline constexpr std::string_view kFixedRewardSuffixEn = " Gem</size></color>";

}  // namespace adtext
