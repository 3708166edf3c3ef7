/*
 * Passes the player's requests to the server and writes the server's reports into the shared
 * model, from which the queries here answer. A full escort report also drives two topics:
 * ConvoyArrival checks and walks the way while the player escorts, and ConvoyGuard follows the
 * guarded player while the player guards. Walks to the start NPC and answers to help calls are
 * handed on to topics too. Two things are kept here and not in the model: the id of the last
 * protected player and the latch that holds back a second refresh.
 */
#include "zelgame/convoy/ConvoyController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "protocol/ConvoyProtocol.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/convoy/topics/ConvoyTrip.h"
#include "zelgame/convoy/view/ConvoyNavView.h"
#include "zelgame/convoy/view/ConvoyResultViews.h"
#include "zelgame/convoy/view/ConvoyView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/team/TeamController.h"

// The server's refusal of a refresh, a resume or a return to login frees it too.
ConvoyController::ConvoyController() {
    guardRequests(_refresh, {CS_REFRESH_CONVOY_LEVEL::ID});
}

// The id lives outside the model, so the model's reset does not reach it and it is cleared
// separately.
void ConvoyController::backLogin() {
    _protectedPlayerId.clear();
    getModel().reset();
}

void ConvoyController::openEnter(bool isGuide) {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Convoy, true)) return;
    game().ui().open<ConvoyView>(isGuide);
}

bool ConvoyController::isInConvoying() const {
    return getModel().getIsConvoyState();
}

// An empty count answers false before the limit is looked at. With a limit of 3, 2 escorts made
// gives true and 3 gives false.
bool ConvoyController::isConvoyTimesLeft() const {
    const auto times = getModel().getConvoyTimes();
    return times && *times < ConfigManager::getSystemParam(ConvoyConst::SysID::TimesLimit);
}

int ConvoyController::getConvoyTimesLeft() const {
    const int left =
        ConfigManager::getSystemParam(ConvoyConst::SysID::TimesLimit) - getModel().getConvoyTimes().value_or(0);
    // The limit comes from configuration and the count from the server, so the difference can fall
    // below zero: a limit of 3 with 4 made gives -1, which is returned as 0.
    return std::max(left, 0);
}

void ConvoyController::goToFindBeginNpc(std::function<void()> callback) {
    ConvoyTrip::get().goToBeginNpc(std::move(callback));
}

void ConvoyController::goToFindBeginNpc_withArrow() {
    ConvoyTrip::get().goToBeginNpcGuided();
}

void ConvoyController::goToConvoy() {
    ConvoyArrival::get().goToConvoy();
}

void ConvoyController::helpByLink(const ConvoyHelpLink& link) {
    ConvoyGuard::get().helpByLink(link);
}

void ConvoyController::setTipTag(bool tag) {
    getModel().setTipTag(tag);
}

bool ConvoyController::getTipTag() const {
    return getModel().getTipTag();
}

void ConvoyController::openNavView() {
    game().ui().open<ConvoyNavView>();
}

void ConvoyController::closeNavView() {
    game().ui().close<ConvoyNavView>();
}

void ConvoyController::openSuccessView(int convoyLevel, int awardLevel, int rate) {
    game().ui().open<ConvoySuccessView>(convoyLevel, awardLevel, rate);
}

void ConvoyController::openDefeatView(int convoyLevel, int awardLevel, int rate, int result,
                                      const std::string& robber) {
    game().ui().open<ConvoyDefeatView>(convoyLevel, awardLevel, rate, result, robber);
}

void ConvoyController::sendConvoyStart() {
    // The request goes out from the callback of the team's map-change question, so nothing is sent
    // until that question lets it run.
    TeamController::get().checkChangeMapAsk({*this, [] { sendNetMsg(CS_CONVOY_START{}); }});
}

// Sends on every call. The pause between repeated requests is kept by ConvoyArrival::submitConvoy,
// so another caller would need its own.
void ConvoyController::sendConvoyFinish(int stage) {
    sendNetMsg(CS_CONVOY_FINISH{.stage = stage});
}

void ConvoyController::sendRefreshConvoyLevel(bool buy) {
    // While an earlier refresh holds the latch, this call is dropped, not queued.
    if (!_refresh.take()) return;
    sendNetMsg(CS_REFRESH_CONVOY_LEVEL{.buy = buy ? 1 : 0});
}

void ConvoyController::sendUseConvoySkill() {
    sendNetMsg(CS_USE_CONVOY_SKILL{});
}

void ConvoyController::sendConvoyPleaseProtectMe() {
    sendNetMsg(CS_CONVOY_PLEASE_PROTECT_ME{});
}

void ConvoyController::sendGetConvoyFavorabilityAward() {
    sendNetMsg(CS_GET_CONVOY_FAVORABILITY_AWARD{});
}

void ConvoyController::sendConvoyProtectTarget(const std::string& playerId) {
    // The id is kept before the request leaves because ConvoyGuard finds the guarded actor by it,
    // and the handler of the reply takes no id from the packet.
    _protectedPlayerId = playerId;
    sendNetMsg(CS_CONVOY_PROTECT_TARGET{.player_id = playerId});
}

// Called by the guard's follow check while the guarded player is not in the scene; ConvoyGuard
// handles the reply with the place to walk to.
void ConvoyController::sendConvoyFlyToProtectTarget() {
    sendNetMsg(CS_CONVOY_FLY_TO_PROTECT_TARGET{});
}

void ConvoyController::sendCancelProtect() {
    sendNetMsg(CS_CANCEL_PROTECT{});
}

void ConvoyController::sendFlyToStartNpc() {
    sendNetMsg(CS_FLY_TO_START_NPC{});
}

// Stores a full report and then switches the topics to match its state. Reports may repeat the
// same state: the arrival check and the follow each start only when not yet running, but a walk is
// queued for each report of a running escort.
void ConvoyController::onSCPlayerConvoyInfo(const SC_PLAYER_CONVOY_INFO& packet) {
    using ConvoyState = ConvoyConst::ConvoyState;
    ConvoyModel& model = getModel();
    const auto state = static_cast<ConvoyState>(packet.state);
    model.setExtraPercent(packet.extra_percent);
    model.setPhase(packet.stage);
    model.setConvoyLevel(packet.convoy_level);
    if (state == ConvoyState::Ing) {
        // The scene may have no main player yet, and then only the model learns the level.
        if (const auto player = SceneController::getMainPlayerVo()) player->setConvoyPetLv(packet.convoy_level);
    }
    model.setProtectTargetName(packet.protect_name);
    model.setIsUseConvoySkill(packet.is_use_skill);
    model.setConvoyTimeLimit(packet.time_limit);
    // Set after the stage, level, target name and time limit, so that whoever hears of the new
    // state finds them already in the model. The walk queued below also reads the stage from
    // there.
    model.setState(state);
    ConvoyArrival::get().oprState(state == ConvoyState::Ing);
    if (state == ConvoyState::Ing) ConvoyArrival::get().walkLater();
    // A guard follows only while guarding.
    if (state == ConvoyState::Protect) {
        ConvoyGuard::get().startFollowTarget();
    } else {
        ConvoyGuard::get().stopFollowTarget();
    }
    model.setFavorability(packet.favorability, packet.favorability_max);
}

void ConvoyController::onSCPlayerConvoyTimesInfo(const SC_PLAYER_CONVOY_TIMES_INFO& packet) {
    getModel().setProtectTimes(packet.protect_times);
    getModel().setRobTimes(packet.rob_times);
    // The last of the three, as it alone fires an event; the other two counts are already stored
    // by then.
    getModel().setConvoyTimes(packet.convoy_times);
}

// Takes only the new count from the reply. The state, the arrival check and the walk follow from
// onSCPlayerConvoyInfo.
void ConvoyController::onSCConvoyStart(const SC_CONVOY_START& packet) {
    getModel().setConvoyTimes(packet.convoy_times);
}

void ConvoyController::onSCRefreshConvoyLevel(const SC_REFRESH_CONVOY_LEVEL& packet) {
    // Freed before the level is announced, so that a listener can ask for the next refresh at
    // once.
    _refresh.release();
    getModel().setConvoyLevel(packet.convoy_level);
}

void ConvoyController::onSCUseConvoySkill(const SC_USE_CONVOY_SKILL& packet) {
    getModel().setIsUseConvoySkill(packet.is_use_skill);
}

void ConvoyController::onSCConvoyFavorabilityUpdate(const SC_CONVOY_FAVORABILITY_UPDATE& packet) {
    getModel().setFavorability(packet.favorability, packet.favorability_max);
}
