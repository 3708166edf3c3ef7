/*
 * Keeps the wheel's prizes and winning slot in the model, and opens, restarts or closes its
 * window; the ActiveLottery event leads to openEnter.
 */
#include "zelgame/lottery/LotteryController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/lottery/LotteryEvents.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lottery/view/LotteryView.h"

void LotteryController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ActiveLottery>(&LotteryController::openEnter);
}

void LotteryController::setLotteryAwardList(const std::vector<DupRollEntry>& slots) {
    getModel().setLotteryAwardList(slots);
}

void LotteryController::setLotteryResult(int slot) {
    getModel().setLotteryResult(slot);
}

void LotteryController::openEnter() {
    // A window that is already open is shown again instead of opening a second one.
    if (const auto wheel = game().ui().findView<LotteryView>()) return wheel->show();
    game().ui().open<LotteryView>();
}

void LotteryController::closeUI() {
    game().ui().close<LotteryView>();
}
