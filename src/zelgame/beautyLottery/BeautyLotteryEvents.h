// What the girl box and its super box report.
#pragma once

#include <optional>
#include <vector>

#include "protocol/DrawProtocol.h"

namespace Event {

/// The girl box's red dot may have changed.
struct UpdateBeautyLotteryRedDot {};
/// A second after a girl box panel: the windows redraw.
struct UpdateBeautyLotteryView {};
/// A draw of either box came back.
struct UpdateBeautyLotteryAward {
    std::vector<DrawAwardEntry> awardDataList;
};
/// The girl box's draw came back.
struct BeautyLotteryCallBack {};
/// The super box's draw came back.
struct SuperLotteryCallBack {};
/// A log of either box came back.
struct UpdateBeautyLotteryLog {
    int logType = 0;
    std::vector<DrawLogEntry> logDataList;
};
/// The draws counted toward the super box came.
struct UpdateLotteryCount {};
/// The super box's end time came.
struct UpdateSuperLotteryActivateState {};
/// The super box's panel came.
struct UpdateSuperLotteryView {};
/// The super box has another featured girl.
struct UpdateSuperLotteryPet {};
/// The answer to an activation; 0 is success.
struct UpdateSuperLotteryActivate {
    int result = 0;
};
/// The result window closed; with a draw kind (1 one draw, 2 ten) when the player chose to draw again.
struct CloseBeautyLotteryDrawView {
    std::optional<int> drawType;
};

}  // namespace Event
