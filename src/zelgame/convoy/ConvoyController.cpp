#include "zelgame/convoy/ConvoyController.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "protocol/ConvoyProtocol.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/convoy/topics/ConvoyArrival.h"
#include "zelgame/convoy/topics/ConvoyGuard.h"
#include "zelgame/convoy/topics/ConvoyTrip.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/team/TeamController.h"

namespace {
constexpr std::string_view CONVOY_VIEW = "ConvoyView";
constexpr std::string_view NAV_VIEW = "ConvoyNavView";
constexpr std::string_view SUCCESS_VIEW = "ConvoySuccessView";
constexpr std::string_view DEFEAT_VIEW = "ConvoyDefeatView";

// TEMPORARY until the escort's windows are registered.
void openWindow(std::string_view name, const ViewArgs& args = {}) {
    if (game().ui().hasView(name)) game().ui().open(name, {}, args);
}

void closeWindow(std::string_view name) {
    if (game().ui().hasView(name)) game().ui().close(name);
}

}  // namespace

void ConvoyController::backLogin() {
    _protectedPlayerId.clear();
    getModel().reset();
}

void ConvoyController::openEnter(bool isGuide) {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Convoy, true)) return;
    openWindow(CONVOY_VIEW, {isGuide});
}

bool ConvoyController::isInConvoying() const {
    return getModel().getIsConvoyState();
}

bool ConvoyController::isConvoyTimesLeft() const {
    const auto times = getModel().getConvoyTimes();
    return times && *times < ConfigManager::getSystemParam(ConvoyConst::SysID::TimesLimit);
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
    openWindow(NAV_VIEW);
}

void ConvoyController::closeNavView() {
    closeWindow(NAV_VIEW);
}

void ConvoyController::openSuccessView(int convoyLevel, int awardLevel, int rate) {
    openWindow(SUCCESS_VIEW, {convoyLevel, awardLevel, rate});
}

void ConvoyController::openDefeatView(int convoyLevel, int awardLevel, int rate, int result,
                                      const std::string& robber) {
    openWindow(DEFEAT_VIEW, {convoyLevel, awardLevel, rate, result, robber});
}

void ConvoyController::sendConvoyStart() {
    TeamController::get().checkChangeMapAsk({*this, [] { sendNetMsg(CS_CONVOY_START{}); }});
}

void ConvoyController::sendConvoyFinish(int stage) {
    sendNetMsg(CS_CONVOY_FINISH{.stage = stage});
}

void ConvoyController::sendRefreshConvoyLevel(bool buy) {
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
    _protectedPlayerId = playerId;
    sendNetMsg(CS_CONVOY_PROTECT_TARGET{.player_id = playerId});
}

void ConvoyController::sendConvoyFlyToProtectTarget() {
    sendNetMsg(CS_CONVOY_FLY_TO_PROTECT_TARGET{});
}

void ConvoyController::sendCancelProtect() {
    sendNetMsg(CS_CANCEL_PROTECT{});
}

void ConvoyController::sendFlyToStartNpc() {
    sendNetMsg(CS_FLY_TO_START_NPC{});
}

void ConvoyController::onSCPlayerConvoyInfo(const SC_PLAYER_CONVOY_INFO& packet) {
    using ConvoyState = ConvoyConst::ConvoyState;
    ConvoyModel& model = getModel();
    const auto state = static_cast<ConvoyState>(packet.state);
    model.setExtraPercent(packet.extra_percent);
    model.setPhase(packet.stage);
    model.setConvoyLevel(packet.convoy_level);
    if (state == ConvoyState::Ing) {
        if (const auto player = SceneController::getMainPlayerVo()) player->setConvoyPetLv(packet.convoy_level);
    }
    model.setProtectTargetName(packet.protect_name);
    model.setIsUseConvoySkill(packet.is_use_skill);
    model.setConvoyTimeLimit(packet.time_limit);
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
    getModel().setConvoyTimes(packet.convoy_times);
}

void ConvoyController::onSCConvoyStart(const SC_CONVOY_START& packet) {
    getModel().setConvoyTimes(packet.convoy_times);
}

void ConvoyController::onSCRefreshConvoyLevel(const SC_REFRESH_CONVOY_LEVEL& packet) {
    getModel().setConvoyLevel(packet.convoy_level);
}

void ConvoyController::onSCUseConvoySkill(const SC_USE_CONVOY_SKILL& packet) {
    getModel().setIsUseConvoySkill(packet.is_use_skill);
}

void ConvoyController::onSCConvoyFavorabilityUpdate(const SC_CONVOY_FAVORABILITY_UPDATE& packet) {
    getModel().setFavorability(packet.favorability, packet.favorability_max);
}
