#pragma once
// Captions of the party list and the member info panel, in the language
// order of lang::kCodes (ru, en, kr, jp, tw, sp, ge). An empty entry means
// "this language keeps the caption the scene gave it".
#include <array>
#include <string>
#include <string_view>

#include "text/language.h"

namespace partytext {

// Leader row and damage totals.
extern const lang::Texts kLeaderDps;     // before the leader's damage per second
extern const lang::Texts kLevel;         // before a level
extern const lang::Texts kLeaderDamage;  // leader damage line
extern const lang::Texts kPartyDamage;   // party damage line, before the number
extern const lang::Texts kPerSecond;     // party damage line, after the number
// Member rows: the damage-per-second label (Russian words it differently).
extern const lang::Texts kMemberDps;

// List captions.
extern const lang::Texts kTitle;
extern const lang::Texts kTotalDps;
extern const lang::Texts kLeaderDpsLabel;
extern const lang::Texts kPartyDpsLabel;
// Slot names, slot 0 the leader.
extern const std::array<lang::Texts, 19> kNames;

// Next-level gain suffixes.
extern const lang::Texts kMemberGainSuffix;
extern const lang::Texts kLeaderGainSuffix;

// Button captions (only Russian and Korean rewrite them).
extern const lang::Texts kLevelButton;
extern const lang::Texts kSummonButton;

// Member info panel.
namespace info {
extern const lang::Texts kClose;
extern const lang::Texts kLevelOf;       // "Level: " L "/" M
extern const lang::Texts kLevelLine;     // level line
extern const lang::Texts kDamageAt;      // milestone line, after the multiplier
extern const lang::Texts kLevelWord;     // milestone line, after the level
extern const lang::Texts kCurrentLevel;
extern const lang::Texts kUpgradeCost;
extern const lang::Texts kNextLevel;
extern const lang::Texts kDpsSuffix;
extern const lang::Texts kDamageSuffix;
extern const lang::Texts kCurrentDamage;
extern const lang::Texts kNoDamage;  // not summoned
extern const lang::Texts kRanged;
extern const lang::Texts kMelee;
// The slot name as the info panel shows it (Korean sizes some long names down).
std::string Name(int slot, int language);
}  // namespace info

}  // namespace partytext
