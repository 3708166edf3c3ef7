// What the opening-server activities reports.
#pragma once

namespace Event {

struct OpenActivityEnterIconRed {};
struct OpenActivitySevenDaysPayDataInit {};
struct RankActivityPanelInfoUpdate {};
struct RankActivityRankStateChange {};
struct OpenActivityXFFeedbackDataInit {};
struct OpenActivityXFFeedbackEnterIconRed {};
}  // namespace Event
