/*
 * Runs the guard's side of the escort: accepting another player's call for help, then keeping near
 * that player. After the confirm box the controller sends the request, and the reply starts a
 * follow check that runs every second. If the guarded actor is in the scene, the check walks
 * toward it; if not, it asks the server for the position, and that answer starts a walk to the
 * place. The follow ends on a cancel reply or on an escort report with a state other than
 * guarding.
 */
#include "zelgame/convoy/topics/ConvoyGuard.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/ConvoyProtocol.h"
#include "schema/convoy_award_config.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double FOLLOW_SECONDS = 1;
/// A follow that starts out of sight asks at once; then every second check does.
constexpr int CHECKS_BEFORE_FIRST_ASK = 4;
constexpr int CHECKS_PER_ASK = 2;

}  // namespace

void ConvoyGuard::helpByLink(const ConvoyHelpLink& link) {
    const ConvoyModel& model = getModel();
    TipController& tips = TipController::get();
    // A player who already guards or escorts is turned away before the box opens.
    if (model.getIsProtectState()) return tips.showMsgOnNode(lang(text::NotWhileProtecting));
    if (model.getIsConvoyState()) return tips.showMsgOnNode(lang(text::NotWhileEscortingOwn));
    const auto row = ConvoyAwards::rowOf(MainPlayData::get().level);
    // The award is taken at the helper's own level and raised by the rate in the link; below the
    // first award row the text stays empty.
    const std::string award = row ? ConvoyAwards::awardText(row->guardian_award, link.extraPercent) : std::string();
    const int limit = ConfigManager::getSystemParam(ConvoyConst::SysID::ProtectLimit);
    const std::string ask =
        lang(text::ProtectAsk, zel::escapeMarkup(link.playerName), limit - model.getProtectTimes(), limit, award);
    // The id is copied into the callback, since the link is only a reference and the answer comes
    // later.
    tips.showConfirm(lang(text::PromptTitle), ask, {*this, [playerId = link.playerID] {
                                                        ConvoyController::get().sendConvoyProtectTarget(playerId);
                                                    }});
}

void ConvoyGuard::startFollowTarget() {
    // Both the protect reply and the escort report call this, so whichever comes second must
    // change nothing.
    if (_followTimer != 0) return;
    _followTimer = game().timer().setTimer(FOLLOW_SECONDS, {this, &ConvoyGuard::followCheckPerSecond});
    _reqPosInveralTime = CHECKS_BEFORE_FIRST_ASK;
    followCheckPerSecond();
}

void ConvoyGuard::stopFollowTarget() {
    game().timer().killTimer(std::exchange(_followTimer, 0));
}

void ConvoyGuard::followCheckPerSecond() {
    const auto guarded = SceneController::getActorSo(ConvoyController::get().protectedPlayerId());
    const auto self = SceneController::getMainPlayerVo();
    if (!guarded) {
        // The counter starts at 4, so the first check out of sight raises it to 5 and asks at
        // once. It then restarts at 0, and the checks that reach 2 ask again, about every two
        // seconds. While the actor is in sight the counter stands still.
        if (++_reqPosInveralTime >= CHECKS_PER_ASK) {
            ConvoyController::get().sendConvoyFlyToProtectTarget();
            _reqPosInveralTime = 0;
        }
        return;
    }
    using namespace ConvoyConst;
    // Drawn anew at each check. At a distance of 200, a draw of 180 starts a walk to within 90 and
    // a draw of 230 leaves the player standing.
    const int allowed = game().random().between(ProtectConvoyerDis1, ProtectConvoyerDis3);
    const engine::Vec2 target = guarded->getPosition();
    if (!self || self->getPosition().distance(target) <= static_cast<float>(allowed)) return;
    SceneController::get().mainPlayerMoveTo(MainPlayData::get().mapId, target, {.radius = ProtectConvoyerDis2});
}

void ConvoyGuard::onSCConvoyProtectTarget(const SC_CONVOY_PROTECT_TARGET& packet) {
    getModel().setTarConvoyLevel(packet.convoy_level);
    getModel().setProtectExtraPercent(packet.extra_percent);
    // The follow starts with the reply and does not wait for the report that sets the Protect
    // state.
    startFollowTarget();
}

void ConvoyGuard::onSCCancelProtect(const SC_CANCEL_PROTECT& packet) {
    // The state comes from the packet and is not assumed to be Normal.
    getModel().setState(static_cast<ConvoyConst::ConvoyState>(packet.state));
    stopFollowTarget();
}

void ConvoyGuard::onSCConvoyFlyToProtectTarget(const SC_CONVOY_FLY_TO_PROTECT_TARGET& packet) {
    // A map without a scene row is logged and no walk starts; the follow timer keeps running and
    // asks again.
    if (!ConfigManager::getScene().find(packet.map_id)) {
        log_warn("The guarded escort stands on map {}, which has no scene row", packet.map_id);
        return;
    }
    const engine::Vec2 point{static_cast<float>(packet.x), static_cast<float>(packet.y)};
    // Walks to the reported place, on another map if need be. Once the guarded actor is in the
    // scene, the follow check steers by its live position instead.
    SceneController::get().mainPlayerMoveTo(packet.map_id, point, {.radius = ConvoyConst::ProtectConvoyerDis2});
}
