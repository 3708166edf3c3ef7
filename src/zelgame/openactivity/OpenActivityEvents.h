// What the opening-server activities reports.
#pragma once

namespace Event {

struct OpenActivityEnterIconRed {};
struct OpenActivitySevenDaysPayDataInit {};
/// A rank activity's panel was stored.
struct RankActivityPanelInfoUpdate {
    int rankType = 0;
};
/// The list of when each rank activity runs was stored.
struct RankActivityRankStateChange {};
struct UpdateRankActivityTypeList {};
struct RankActivityRankListUpdate {};
struct OpenActivityXFFeedbackDataInit {};
struct OpenActivityXFFeedbackEnterIconRed {};
}  // namespace Event
