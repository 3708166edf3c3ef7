#include "zelgame/peakCompetition/topics/PeakKnockoutPackets.h"

#include "core/utils/Lang.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "texts/peakCompetition.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/rank/ArenaPlayerMenu.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The opponent becomes the player's target, since an attack without one looks only for monsters and would strike
/// the air straight ahead.
void targetTheOpponent() {
    for (const auto& [id, fighter] : PeakCompetitionController::getModel().getSingleCombatPlayerData()) {
        if (!ArenaPlayerMenu::isMainPlayer(id) && SceneQueries::getActorSo(id))
            SceneController::get().setMainPlayerTargetId(id);
    }
}

/// The count has run out. Auto-battle stops in the ring, so the player is told to strike.
void beginTheFight() {
    targetTheOpponent();
    TipController::get().showMsgOnNode(lang(text::PeakKnockoutStrike));
}

}  // namespace

void PeakKnockoutPackets::onSCMelee1v1KnockoutView(const SC_MELEE1V1_KNOCKOUT_VIEW& packet) {
    getModel().updateSingleCombatMyRankData(packet.max_area, packet.my_area, packet.my_place, packet.place_state);
}

void PeakKnockoutPackets::onSCMelee1v1KnockoutReport(const SC_MELEE1V1_KNOCKOUT_REPORT& packet) {
    getModel().updateSingleCombatReportData(packet.area, packet.progress, packet.list);
}

void PeakKnockoutPackets::onSCMelee1v1KnockoutInfo(const SC_MELEE1V1_KNOCKOUT_INFO& packet) {
    getModel().updateSingleCombatData(packet.fighter_a, packet.fighter_b, packet.pet_a, packet.pet_b, packet.pet_a_join,
                                      packet.pet_b_join, packet.end_time);
    if (packet.count_down > 0 && packet.count_down <= PeakCompetitionDefine::BEGIN_COUNT_DOWN_MAX) {
        PeakCompetitionController::get().openPeakCompetitionBeginCountDownView(
            {.cd = packet.count_down, .callBack = beginTheFight});
    } else if (packet.count_down <= 0) {
        // The fight runs already: the player is back after a cut, and was told to strike at its start.
        targetTheOpponent();
    }
    PeakCompetitionController::get().openSingleCombatBattleView();
}

void PeakKnockoutPackets::onSCMelee1v1KnockoutHpUp(const SC_MELEE1V1_KNOCKOUT_HP_UP& packet) {
    getModel().updateSingleCombatPlayerHp(packet.player_id, packet.hp, packet.max_hp);
}

void PeakKnockoutPackets::onSCMelee1v1PetHpUp(const SC_MELEE1V1_PET_HP_UP& packet) {
    getModel().updateSingleCombatPetHp(packet.pet_id, packet.hp, packet.max_hp);
}

void PeakKnockoutPackets::onSCMelee1v1PetStatusUp(const SC_MELEE1V1_PET_STATUS_UP& packet) {
    getModel().updateSingleCombatPetJoinState(packet.pet_id, packet.join_state);
}

void PeakKnockoutPackets::onSCMelee1v1KnockoutResult(const SC_MELEE1V1_KNOCKOUT_RESULT& packet) {
    getModel().updateSingleCombatResultData(packet.result, packet.place);
    auto& controller = PeakCompetitionController::get();
    if (packet.knock_out == 1) return controller.openSingleCombatKoView(packet.result);
    controller.openSingleCombatResultView(packet.result);
}
