/*
 * Opens a revive window when the player dies, sends the revive request, and closes the windows
 * once the player has risen. _death keeps the last death until a revival or the return to login
 * clears it, and while it is set the end of a story can offer the window again. Requests wait in
 * the timer under _requests, whose dropped callbacks cancel them.
 */
#include "zelgame/relive/ReliveController.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/relive/view/ReliveView.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

constexpr double REQUEST_DELAY = 0.3;

}  // namespace

void ReliveController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ReliveController::onMainPlayerDead);
    addGlobalEventHandler<Event::ExitDrama>(&ReliveController::offerAgainAfterStory);
    addGlobalEventHandler<Event::MainPlayerRelive>([this] {
        _death.reset();
        closeReliveView();
        PeakCompetitionController::get().closePeakCompetitionRebornView();
    });
}

void ReliveController::reqPlayerRelive(int reliveType) {
    game().timerManager().delayToTime(
        {_requests, [reliveType] { sendNetMsg(CS_PLAYER_RELIVE{.relive_type = reliveType}); }}, REQUEST_DELAY);
}

void ReliveController::closeReliveView() {
    game().ui().close<ReliveView>();
}

void ReliveController::offerAgainAfterStory() {
    if (!_death || game().ui().isOpened<ReliveView>()) return;
    // Copied because onMainPlayerDead() replaces _death and goes on reading its argument; a
    // reference into the old object would dangle.
    const Event::MainPlayerDead death = *_death;
    onMainPlayerDead(death);
}

void ReliveController::onMainPlayerDead(const Event::MainPlayerDead& death) {
    if (!MainPlayData::get().getServerIsDied()) return;
    _death = std::make_shared<const Event::MainPlayerDead>(death);
    // The death is already stored here, so with AutoTP on no window opens now, yet the end of a
    // story tests the setting again.
    if (ModelManager::getModel<SettingModel>().getValue(SettingDefine::AutoTP)) return;

    game().ui().closeAllTopUIWithoutAllwayAlivie();
    // Inside the peak competition only the multi-combat case opens a window.
    if (!MapTypeUtil::isInPeakCompetition()) {
        game().ui().open<ReliveView>(death.attackerName, death.deadType, death.reliveTime);
    } else if (MapTypeUtil::isInPeakCompetitionMultiCombat()) {
        PeakCompetitionController::get().openPeakCompetitionRebornView(death.reliveCount, death.attackerId,
                                                                       death.attackerName);
    }
}
