/*
 * Sends the peak competition's requests and turns map and function events into its entry request
 * and warning banner. A request only goes out here: no method waits for the answer or returns it.
 * The entry data is asked for at game start when the function is already open, and otherwise at
 * the moment it opens, so the model is filled in both cases. Logging back to the account screen
 * empties the model.
 */
#include "zelgame/peakCompetition/PeakCompetitionController.h"

#include "core/net/Net.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/peakCompetition/PeakViews.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

namespace Warning {
// These are values of PeakWarningRecord::warningType and must agree with what the banner shows for
// them.
constexpr int IN_POISON = 3;
constexpr int POSITION_EXPOSED = 4;
}  // namespace Warning

}  // namespace

void PeakCompetitionController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PeakCompetitionController::onNewFuncOpen);
    // The record names no viewExistTime; leaving the area is what closes this warning.
    addGlobalEventHandler<Event::EnterPoisonArea>(
        [this] { openPeakCompetitionWarningView({.warningType = Warning::IN_POISON}); });
    addGlobalEventHandler<Event::LeavePoisonArea>(&PeakCompetitionController::closePeakCompetitionWarningView);
    addGlobalEventHandler<Event::PlayerPositionShow>([this] {
        // The position event is answered only on the battle royale's map; elsewhere it opens no
        // banner.
        if (MapTypeUtil::isInPeakCompetitionMultiCombat()) {
            openPeakCompetitionWarningView({.warningType = Warning::POSITION_EXPOSED});
        }
    });
}

void PeakCompetitionController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    // The event comes for whichever function has opened, so the others are filtered out by id.
    if (event.funcId == FuncId::PeakCompetition) requestEnterViewData();
}

void PeakCompetitionController::gameStartCallback() {
    if (FuncOpenController::get().isFuncOpen(FuncId::PeakCompetition)) requestEnterViewData();
}

void PeakCompetitionController::backLogin() {
    // The model's reset fires no event, so a window still open is not told to redraw.
    getModel().reset();
}

void PeakCompetitionController::openEnter() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PeakCompetition, true)) return;
    PeakViews::open<PeakCompetitionEnterView>();
}

void PeakCompetitionController::requestEnterViewData() {
    sendNetMsg(CS_MELEE_1V1_VIEW{});
}

void PeakCompetitionController::requestEnterPrepare() {
    sendNetMsg(CS_MELEE_1V1_PROMOTION_ENTER{});
}

void PeakCompetitionController::requestEnterCombat() {
    sendNetMsg(CS_MELEE_1V1_KNOCKOUT_ENTER{});
}

void PeakCompetitionController::requestMultiCombatMyRankData() {
    sendNetMsg(CS_MELEE_1V1_RANK_VIEW{});
}

void PeakCompetitionController::requestMultiCombatReportData(int area) {
    sendNetMsg(CS_MELEE_1V1_REPORT{.area = area});
}

void PeakCompetitionController::requestQuitWar() {
    sendNetMsg(CS_MELEE_1V1_EXIT{});
}

void PeakCompetitionController::requestSingleCombatMyRankData() {
    sendNetMsg(CS_MELEE_1V1_KNOCKOUT_VIEW{});
}

void PeakCompetitionController::requestSingleCombatReportData(int area) {
    sendNetMsg(CS_MELEE_1V1_KNOCKOUT_REPORT{.area = area});
}
