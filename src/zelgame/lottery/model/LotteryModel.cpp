/*
 * Checks and keeps the wheel's result, and passes on the news of its closing.
 */
#include "zelgame/lottery/model/LotteryModel.h"

#include "core/mvc/BaseController.h"
#include "platform/base/Log.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/lottery/model/WheelSpin.h"

// Slots 1 to 8 and 0 are kept; 9 or -1 becomes 0.
void LotteryModel::setLotteryResult(int result) {
    if (result < 0 || result > WheelSpin::SLOT_COUNT) {
        log_warn("the wheel's result {} is no slot", result);
        result = 0;
    }
    _result = result;
}

void LotteryModel::reportClosed() {
    fireGlobalEvent(Event::ShowArraw{});
}
