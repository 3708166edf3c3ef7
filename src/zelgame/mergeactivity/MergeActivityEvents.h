// What the activities after a server merge report.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/MergeActivityProtocol.h"

namespace Event {

/// The merge double pay's end time or flag has come.
struct UpdateMergeDoublePayData {};

/// The seventh merge day has ended: the merge buttons look again whether they still show.
struct MergeActivityEnd {};
/// The invest offer has ended: the merge window looks again which tabs it lists.
struct MergeInvestResetTabs {};
/// Without a tab every tab's dot is asked again; with a tab alone that tab's; with both the dot is set.
struct MergeActivityTabRed {
    std::optional<int> tabId{};
    std::optional<bool> isRed{};
};
/// The HUD asks for the merge activity's red dot again.
struct MergeActivityEnterRed {
    /// The answer, when the sender knows it.
    std::optional<bool> isRed{};
};

struct MergeBuyingInfoInit {};
struct MergeBuyingServerItemChange {
    bool isNeedRefreshAll = false;
};
struct MergeBuyingAfterBuySuccess {
    int type = 0;
    int id = 0;
};

struct MergeLoginAfterGotAward {};
struct UpdateMergePayData {};

struct UpdateMergeConsumeInfo {};
/// The whole consume ranking, which only the open ranking window keeps.
struct UpdateMergeConsumeRankList {
    int playerRank = 0;
    std::int64_t playerConsume = 0;
    std::vector<MergeConsumeRankEntry> rankList;
};

struct MergeInvestInfoInit {};
struct MergeInvestAfterBuySuccess {};
struct MergeInvestAfterGotAward {
    int day = 0;
    int type = 0;
};
struct MergeInvestEnterSecondDay {
    int day = 0;
};
struct MergeInvestRefreshAwardState {};

struct MergeTerritoryInfoInit {};
struct MergeTerritoryAfterGotAward {};

struct MergeGirlExchangeInfosInit {};
struct MergeGirlExchangeEnterRed {};
/// `index` is the exchanged row's position in the list, from 1.
struct AfterMergeGirlExchangeSuccess {
    int index = 0;
};

}  // namespace Event
