// The older form of the auto-fight, whose packets the dungeons hand on.
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "protocol/DupProtocol.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"

void PetDungeonController::onSCTurnBaseMainPanel(const SC_TURN_BASE_MAIN_PANEL& packet) {
    auto& older = getModel().older();
    older.setResetRemain(packet.reset_remain);
    older.setStatus(packet.status);
    older.setFormationEnemy(packet.formation_enemy);
    older.setPassAward(packet.midx, packet.pass_award);
    older.setPassCur(packet.midx);
    // Comes last, so the model already holds the packet's data when the status of a run closes the
    // window.
    if (packet.status == PetDungeonConst::Status::Auto) closeEnter();
}

void PetDungeonController::onSCFightResult(const SC_FIGHT_RESULT& packet) {
    getModel().older().setFightResult(packet.award_list, packet.midx, packet.report.id);
    // The result is stored first, so it is in the model when the battle begins.
    _fight.playOlderFight(packet.report, packet.midx);
}

void PetDungeonController::onSCAutoFightPanel(const SC_AUTO_FIGHT_PANEL& packet) {
    auto& model = getModel();
    model.older().setPassCur(packet.cur_midx);
    model.older().setPassMax(packet.top_midx);
    model.older().setPassStart(packet.start_midx);
    model.older().setRewardAutoPass(packet.records);
    model.setNextFinishTime(packet.next_finish_time);
    // Opened last, after the model has the stages, the records and the finish time.
    if (packet.open_flag == 1) openAutoView();
}

void PetDungeonController::onSCAutoFightUpdateNextMidx(const SC_AUTO_FIGHT_UPDATE_NEXT_MIDX& packet) {
    // An update without records changes nothing, the finish time included; front() below needs at
    // least one.
    if (packet.records.empty()) return;
    auto& model = getModel();
    // The current stage is one past the front record: a front record for stage 41 sets 42.
    model.older().setPassCur(packet.records.front().midx_id + 1);
    if (packet.replace == 1) {
        model.older().setRewardAutoPass(packet.records);
    } else {
        model.older().insertRewardAutoPass(packet.records);
    }
    model.setNextFinishTime(packet.next_finish_time);
}

void PetDungeonController::onSCAutoFightFinish(const SC_AUTO_FIGHT_FINISH& packet) {
    auto& older = getModel().older();
    older.setPassStart(packet.start_midx);
    older.setPassEnd(packet.end_midx);
    older.setPassSet(packet.count);
    // The check has to come before closeAutoView, which may close the very window asked about.
    // Start, end and count are stored before either branch runs.
    if (game().ui().isOpened<PetDungeonAutoView>()) {
        openAutoOverView();
    } else {
        fireGlobalEvent(Event::ShowBreakNotice{});
    }
    // Runs after the summary has opened: outside a run this opens the frame, and the summary's
    // order keeps it on top.
    closeAutoView();
}

void PetDungeonController::onSCResetMidx(const SC_RESET_MIDX& packet) {
    getModel().older().setResetRemain(packet.reset_remain);
}
