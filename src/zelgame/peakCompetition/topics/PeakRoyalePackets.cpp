/*
 * Handles the battle royale's server packets. Most handlers write the packet into the model, and
 * those that start or end the fight then open windows that belong to it. Eliminations and kill
 * streaks bypass the model: they go directly to a window or out as a global event. A mode change
 * is the one packet that also sends a request back, through PlayerPVPController.
 */
#include "zelgame/peakCompetition/topics/PeakRoyalePackets.h"

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "texts/common.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/tip/TipController.h"

void PeakRoyalePackets::onSCMelee1v1PromotionInfo(const SC_MELEE1V1_PROMOTION_INFO& packet) {
    // Storing comes before the two windows open, so they find this fight's data in the model.
    getModel().updateMultiCombatTraceViewData(packet);
    PeakCompetitionController::get().openMultiCombatTraceView();
    PeakCompetitionController::get().openPoisonCircleView();
}

void PeakRoyalePackets::onSCMelee1v1PromotionInfoUp(const SC_MELEE1V1_PROMOTION_INFO_UP& packet) {
    // Changes a single key of the trace data; the full set comes with onSCMelee1v1PromotionInfo.
    getModel().updateMultiCombatTraceData(packet.key, packet.value);
}

void PeakRoyalePackets::onSCMelee1v1RankView(const SC_MELEE1V1_RANK_VIEW& packet) {
    getModel().updateMultiCombatMyRankData(packet.max_area, packet.my_area, packet.my_rank, packet.my_kill,
                                           packet.my_survive_time);
}

void PeakRoyalePackets::onSCMelee1v1Report(const SC_MELEE1V1_REPORT& packet) {
    getModel().updateMultiCombatReportData(packet.area, packet.rank_list, packet.survive_list);
}

void PeakRoyalePackets::onSCMelee1v1ChangeMode(const SC_MELEE1V1_CHANGE_MODE& packet) {
    namespace Mode = PeakCompetitionDefine::Mode;
    // The mode is stored before the switch, so a value that no case handles is still kept and
    // simply triggers nothing.
    getModel().updateMultiCombatMode(packet.mode);
    switch (packet.mode) {
        case Mode::FORCE: return PlayerPVPController::get().reqPlayerChangePkmode(GameConsts::PK_MODE_FORECE);
        // Announces the coming mode and requests no change; the request is made when ALL itself
        // arrives.
        case Mode::ALL_ANNOUNCED: return PeakCompetitionController::get().openAllPKModeNoticeView();
        case Mode::ALL:
            PlayerPVPController::get().reqPlayerChangePkmode(GameConsts::PK_MODE_ALL);
            TipController::get().showMsgOnNode(lang(text::SwitchedToAllMode));
            // Asks the scene to update the player figures for the new mode, after the request and
            // the tip.
            return SceneController::get().updatePlayerFigureInPeakCompetitionAllPKMode();
        default: return;
    }
}

void PeakRoyalePackets::onSCMelee1v1PromotionResult(const SC_MELEE1V1_PROMOTION_RESULT& packet) {
    getModel().updateMultiCombatResultData(packet.rank, packet.kill, packet.survive_time);
    PeakCompetitionController::get().openMultiCombatResultView();
}

void PeakRoyalePackets::onSCMelee1v1PromotionKnockout(const SC_MELEE1V1_PROMOTION_KNOCKOUT& packet) {
    PeakCompetitionController::get().openPeakCompetitionEliminationView(packet.player_name, packet.survivor_count);
}

void PeakRoyalePackets::onSCMelee1v1KillCont(const SC_MELEE1V1_KILL_CONT& packet) {
    fireGlobalEvent(Event::UpdatePeakCompetitionStrike{packet.kill_num, packet.count_down});
}

void PeakRoyalePackets::onSCMelee1v1PromotionDangerous(const SC_MELEE1V1_PROMOTION_DANGEROUS& packet) {
    getModel().updateDrupCircleData(packet);
}
