// The kinds of the cycle activities, their states, and the pictures of the HUD buttons that show the cycle.
#pragma once

#include <string>

namespace LoopActivityDefine {

constexpr int TypeRevelry = 1;
constexpr int TypeLimitDup = 2;
constexpr int TypeDupRank = 3;
constexpr int TypeGirlDup = 4;
constexpr int TypeGirlDupRank = 5;
constexpr int TypeGuildDup = 6;
constexpr int TypeGuildDupRank = 7;
/// The recharge feedback is open only while this kind is.
constexpr int TypeAccPay = 8;
constexpr int TypeNDaysPay = 9;
constexpr int TypeFightRank = 10;
constexpr int TypeAccPayFeedback = 11;
constexpr int TypeFightNewRank = 12;

/// No cycle runs while the loop number is 0.
constexpr int LoopNone = 0;
constexpr int LoopOne = 1;
constexpr int LoopTwo = 2;
constexpr int LoopThree = 3;

constexpr int StateReady = 1;
constexpr int StateOpen = 2;
/// Play is over, but the kind still counts as open.
constexpr int StateClearing = 3;
constexpr int StateEnd = 4;

/// The classes of button that ask for a picture.
constexpr int ClassDup = 1;
constexpr int ClassCele = 2;
constexpr int ClassRank = 3;

/// A round above this is a special one, held after a server merge.
constexpr int SpecialRoundAfterMergeMinIndex = 900;
constexpr int OrangeGirlChipTId = 2180001;

/// The sprite frame that a class of button shows now; empty when it has none.
std::string getCurNeedShowIcon(int iconClass);
/// The sprite frame of the HUD's merged activity button.
std::string getCurMergedIcon();

}  // namespace LoopActivityDefine
