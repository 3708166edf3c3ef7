/*
 * Sends the pet arena's requests, stores the answers in the model and opens the arena's windows. A
 * window calls a send method, the server's reply comes back to an onSC handler, and the handler
 * writes to the model, whose setters tell the open windows to redraw. Records, ranking and target
 * tips open only when their reply arrives, and the result window only after the fight's replay.
 * Challenging, claiming and buying each hold a latch from the request to its answer, so a repeated
 * tap sends nothing.
 */
#include "zelgame/petPVP/PetPVPController.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PetPVPProtocol.h"
#include "texts/common.h"
#include "texts/petPVP.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/petPVP/view/PetPVPRecordView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/petPVP/view/PetPVPTipsView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int WON = 1;

}  // namespace

// Ties each latch to the ID of the request it guards. The send method takes the latch, and the
// handler of the matching answer has to release it, or that request stays refused.
PetPVPController::PetPVPController() {
    guardRequests(_challenging, {CS_PET_PVP_FIGHT_TARGET::ID});
    guardRequests(_claimingFame, {CS_PET_PVP_GET_FAME::ID});
    guardRequests(_buying, {CS_PET_PVP_BUY_TIMES::ID});
}

// Asks for the arena's data when entering the game ends, so isCanGetAward has a real state to
// judge before the window is first opened.
void PetPVPController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameEnd>(&PetPVPController::sendPetPvpMainView);
}

void PetPVPController::openEnter() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PetArena, true)) return;
    openMainView();
}

void PetPVPController::guideFight() {
    if (const auto window = game().ui().findView<PetPVPMainView>()) window->guideFight();
}

bool PetPVPController::isCanGetAward() const {
    return getModel().getAwardState() == PetPVPConst::AwardState::Can;
}

void PetPVPController::backLogin() {
    // The next account starts without what this one was told.
    getModel().reset();
}

void PetPVPController::sendPetPvpMainView() {
    sendNetMsg(CS_PET_PVP_MAIN_VIEW{});
}

void PetPVPController::sendPetPvpRefreshTarget() {
    sendNetMsg(CS_PET_PVP_REFRESH_TARGET{});
}

// The rank is cached before the request goes out because the answer overwrites it through
// setFightResult; getRankCache then still gives the rank held before the fight.
void PetPVPController::sendPetPvpFightTarget(const std::string& playerId, int rank) {
    if (!_challenging.take()) return;
    getModel().setRankCache(getModel().getRank());
    sendNetMsg(CS_PET_PVP_FIGHT_TARGET{.player_id = playerId, .rank = rank});
}

void PetPVPController::challenge(const std::string& playerId, int rank) {
    // Checked before the latch is taken, so a challenge refused here leaves the next one free to
    // go.
    if (!PetController::get().isHasPet(PetPVPConst::ArenaFormation))
        return TipController::get().showMsgOnNode(lang(text::FormationIsEmpty));
    sendPetPvpFightTarget(playerId, rank);
}

void PetPVPController::sendPetPvpCheckTarget(int rank) {
    sendNetMsg(CS_PET_PVP_CHECK_TARGET{rank});
}

void PetPVPController::sendPetPvpGetFame() {
    if (!_claimingFame.take()) return;
    sendNetMsg(CS_PET_PVP_GET_FAME{});
}

void PetPVPController::sendPetPvpClearCdTime() {
    sendNetMsg(CS_PET_PVP_CLEAR_CD_TIME{});
}

void PetPVPController::sendPetPvpRecord() {
    sendNetMsg(CS_PET_PVP_RECORD{});
}

void PetPVPController::sendPetPvpRankView(int first, int last) {
    sendNetMsg(CS_PET_PVP_RANK_VIEW{first, last});
}

void PetPVPController::sendPetPvpBuyTimes() {
    if (!_buying.take()) return;
    sendNetMsg(CS_PET_PVP_BUY_TIMES{});
}

void PetPVPController::openMainView() {
    game().ui().open<PetPVPMainView>();
}

void PetPVPController::openRecordView() {
    game().ui().open<PetPVPRecordView>();
}

void PetPVPController::openRankView() {
    // Ranking rows also arrive while the window is open, as after a refused challenge. The model's
    // event then brings them to it, and no second window is opened.
    if (!game().ui().isOpened<PetPVPRankView>()) game().ui().open<PetPVPRankView>();
}

void PetPVPController::openTipsView(const PetPVPTarget& target) {
    game().ui().open<PetPVPTipsView>(target);
}

void PetPVPController::openResultView(const PetPVPFightResult& result) {
    // Every result other than 1 counts as a defeat.
    if (result.result == WON) {
        game().ui().open<PetPVPSuccessView>(result);
        game().audio().playEffect("ui_fbsl");
    } else {
        game().ui().open<PetPVPDefeatView>(result);
        game().audio().playEffect("ui_fbsb");
    }
    _musicDip.play();
}

// Copies the whole state of the arena. The cool-down and the permission to fight raise no event;
// the main window reads them again on each update.
void PetPVPController::onSCPetPvpMainView(const SC_PET_PVP_MAIN_VIEW& packet) {
    PetPVPModel& model = getModel();
    model.setRank(packet.rank);
    model.setFameReward(packet.fame_reward);
    model.setTargets(packet.targets);
    model.setFightTimes(packet.fight_times);
    model.setTotalTimes(packet.total_times);
    model.setBuyTimes(packet.buy_times);
    model.setAwardState(packet.award_state);
    model.setCdTime(packet.cd_time);
    model.setCanFight(packet.can_fight == 1);
}

void PetPVPController::onSCPetPvpRefreshTarget(const SC_PET_PVP_REFRESH_TARGET& packet) {
    getModel().setTargets(packet.targets);
}

// Files the outcome before the replay starts, since the result window reads it from the model when
// the replay has ended. setFightResult also sets the new rank.
void PetPVPController::onSCPetPvpFightTarget(const SC_PET_PVP_FIGHT_TARGET& packet) {
    _challenging.release();
    PetPVPModel& model = getModel();
    model.setFightResult({.result = packet.report.result, .rank = packet.rank, .fame = packet.fame});
    model.setAwardState(packet.award_state);
    model.setCdTime(packet.cd_time);
    // With a server time of 8200, a cool-down ending at 10000 leaves 1800 seconds and blocks; one
    // ending at 9999 leaves 1799 and keeps the permission as it was.
    if (packet.cd_time - GameData::get().getServerTime() >= PetPVPConst::CDTimeLimit) model.setCanFight(false);
    model.setFightTimes(packet.fight_times);
    PetFightController::get().playPetBattleThen(packet.report, FightSetup::pvp(),
                                                {this, [this] { openResultView(getModel().getFightResult()); }});
}

void PetPVPController::onSCPetPvpCheckTarget(const SC_PET_PVP_CHECK_TARGET& packet) {
    openTipsView(packet.target);
}

void PetPVPController::onSCPetPvpGetFame(const SC_PET_PVP_GET_FAME& packet) {
    _claimingFame.release();
    getModel().setFameReward(packet.fame_reward);
    // The packet brings only the fame, so the collected state is set here.
    getModel().setAwardState(PetPVPConst::AwardState::Already);
    fireGlobalEvent(Event::PetPVPGetFame{});
}

void PetPVPController::onSCPetPvpClearCdTime(const SC_PET_PVP_CLEAR_CD_TIME& packet) {
    getModel().setCdTime(packet.cd_time);
    getModel().setCanFight(true);
}

void PetPVPController::onSCPetPvpRecord(const SC_PET_PVP_RECORD& packet) {
    getModel().setRecords(packet.records);
    openRecordView();
}

void PetPVPController::onSCPetPvpRankView(const SC_PET_PVP_RANK_VIEW& packet) {
    getModel().addRankRows(packet.rows);
    openRankView();
}

// The server sends the new total, while the challenges left and the purchases made are each
// counted up by one here. Both counts must move together with the answer, as the next price and
// the purchases left are worked out from them.
void PetPVPController::onSCPetPvpBuyTimes(const SC_PET_PVP_BUY_TIMES& packet) {
    _buying.release();
    PetPVPModel& model = getModel();
    model.setTotalTimes(packet.total_times);
    model.setFightTimes(model.getFightTimes() + 1);
    model.setBuyTimes(model.getBuyTimes().value_or(0) + 1);
}

void PetPVPController::onSCPetPvpRankChange(const SC_PET_PVP_RANK_CHANGE&) {
    // With the window closed nothing is asked, because opening it requests the data anyway.
    if (!game().ui().isOpened<PetPVPMainView>()) return;
    TipController::get().showMsgOnNode(lang(text::ArenaRankChanged));
    sendPetPvpMainView();
}

// A refusal brings no fight, so the latch is released here as well. An open ranking is loaded
// again from rank 1 to 100.
void PetPVPController::onSCPet1v1ChallengeFail(const SC_PET1V1_CHALLENGE_FAIL&) {
    _challenging.release();
    if (game().ui().isOpened<PetPVPRankView>()) sendPetPvpRankView(1, PetPVPConst::RankListLength);
}
