/*
 * Takes server packets about entering and preparing for the competition and turns them into stored
 * state, windows and notices. The entry and preparation reports are written to the model first,
 * then decide what is shown. Experience updates stop at the model, while box and stage notices go
 * straight to PeakNotices without touching it.
 */
#include "zelgame/peakCompetition/topics/PeakPreparePackets.h"

#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/topics/PeakNotices.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

void PeakPreparePackets::onSCMelee1v1View(const SC_MELEE1V1_VIEW& packet) {
    getModel().updateEnterViewData(packet.stage, packet.can_join, packet.end_time, packet.next_start_time);
    // The model must be updated first, so that this question is put to it with the packet's values
    // in place. When joining is not possible, the hall's activity notice is closed instead.
    if (getModel().getEnableJoin()) return PeakNotices::showPrepareStageNotice(packet.stage);
    fireGlobalEvent(Event::CloseActivityNoticeView{PlayHallDefine::ActivityIdList::PeakCompetition});
}

void PeakPreparePackets::onSCMelee1v1PrepareInfo(const SC_MELEE1V1_PREPARE_INFO& packet) {
    getModel().updatePrepareTraceViewData(packet.stage, packet.exp, packet.end_time, packet.status,
                                          packet.can_challenge);
    // The royale's preparation has its own trace window; other stages share the stage trace. OVER
    // opens neither, though its data has been stored.
    if (packet.stage == PeakCompetitionDefine::Stage::MULTI_COMBAT_PREPARE)
        return PeakCompetitionController::get().openPrepareTraceView();
    if (packet.stage != PeakCompetitionDefine::Stage::OVER) PeakCompetitionController::get().openStageTraceView();
}

void PeakPreparePackets::onSCMelee1v1PrepareExpUp(const SC_MELEE1V1_PREPARE_EXP_UP& packet) {
    getModel().updatePrepareExpVal(packet.exp);
}

void PeakPreparePackets::onSCMelee1v1BoxRefresh(const SC_MELEE1V1_BOX_REFRESH&) {
    PeakNotices::showBoxRefresh();
}

void PeakPreparePackets::onSCMelee1v1StageNotice(const SC_MELEE1V1_STAGE_NOTICE& packet) {
    PeakNotices::showStageNotice(packet.stage);
}
