// What the activities of a server's first seven days report.
#pragma once

namespace Event {

/// The HUD's first-seven-days button follows: its red dot, and whether it shows.
struct OpenActivityEnterIconRed {};
struct OpenActivitySevenDaysPayDataInit {};
struct OpenActivityFirstPayGroupDataInit {};
struct OpenActivityFirstPayGroupAfterGetAward {};
struct OpenActivityAccPayRebateDataInit {};
struct OpenActivityAccPayRebateAfterGetAward {
    int id = 0;
};
struct OpenActivityLevyInMessDataInit {};
struct OpenActivityLevyInMessAfterGetAward {
    int stage = 0;
};
struct OpenActivitySevenDaysTargetDataInit {};
struct OpenActivitySevenDaysTargetAfterGetAward {
    int id = 0;
};
struct OpenActivityXFFeedbackDataInit {};
struct OpenActivityXFFeedbackAfterGetAward {
    int id = 0;
};
struct OpenActivityXFFeedbackEnterIconRed {};
/// A rank activity's panel was stored.
struct RankActivityPanelInfoUpdate {
    int rankType = 0;
};
/// The list of when each rank activity runs was stored.
struct RankActivityRankStateChange {};
struct UpdateRankActivityTypeList {};
struct RankActivityRankListUpdate {};
}  // namespace Event
