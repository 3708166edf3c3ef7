/*
 * Sends the gather and position requests, and turns an incoming call into a timed question whose
 * yes brings the player to the caller's place. Conditions are tested twice: whether to ask when
 * the call arrives, and whether the player may go when he agrees, because his state can change
 * while the question is open.
 */
#include "zelgame/team/topics/TeamGathering.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/TeamProtocol.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/tip/TipController.h"

using TeamTips::tell;

namespace {

constexpr int RING_GATHER = 1;
constexpr std::string_view GATHER_TITLE = "集合邀请";
constexpr std::string_view GATHER_TEXT =
    "<text color='#55ff00'>【{}】</text>正在<text color='#55ff00'>【{}】</text>,向您发起集合，是否前往？";

// An unknown map gives an empty name, so the question still appears, with nothing between its
// brackets.
std::string mapName(int mapId) {
    const auto scene = ConfigManager::getScene(mapId);
    return scene ? scene->name : std::string();
}

}  // namespace

void TeamGathering::reqTeamConcentrate(int kind, int flag, bool showTip) {
    const TeamModel& model = getModel();
    if (model.getTeamMemberNum() < 2) {
        if (showTip) tell(lang(text::TeamHasNoOtherMember));
        return;
    }
    // Applies only to a gather call with tips on; with tips off the request is sent even if
    // everyone already follows.
    if (kind == TeamDefine::GatherCall && showTip && model.checkAllPlayerFollow())
        return tell(lang(text::TeamAlreadyFollowing));
    sendNetMsg(CS_TEAM_CONCENTRATE{.kind = kind, .flag = flag});
}

void TeamGathering::onGatherCall(const SC_TEAM_CONCENTRATE& call) {
    const TeamModel& model = getModel();
    const auto caller = model.getSelfTeamMember(call.caller_id);
    // A player who follows is not asked, nor is anyone asked when the caller is not in the team.
    if (model.isSelfFollowState() || !caller) return;
    auto& team = TeamController::get();
    const bool isRingCall = call.flag == RING_GATHER;
    // A ring call is dropped only if the player is near the leader and already following on a
    // normal map; being far away or not following is enough to ask. Other calls depend on
    // checkShowTips() alone.
    if (isRingCall ? !(team.checkDistanceWithLeader() || !team.getSceneFollowState()) : !team.checkShowTips()) return;
    const std::string question = fmt::format(fmt::runtime(GATHER_TEXT), zel::escapeMarkup(caller->name),
                                             zel::escapeMarkup(mapName(call.map_id)));
    DialogOptions options{.countdown = QUESTION_SECONDS};
    if (isRingCall) options.cancelText = lang(text::GatherLater);
    // The call is captured by copy, because the answer comes after this method has returned and
    // the packet's reference may be gone.
    TipController::get().showConfirm(std::string(GATHER_TITLE), question, {this, [call] { goToLeader(call); }}, {},
                                     options);
}

void TeamGathering::goToLeader(const SC_TEAM_CONCENTRATE& call) {
    if (ConvoyController::get().isInConvoying()) return tell(lang(text::NotWhileEscorting));
    if (ConvoyController::getModel().getIsProtectState()) return tell(lang(text::NotWhileProtecting));
    auto& team = TeamController::get();
    const engine::Vec2 point(call.x, call.y);
    // The distance to the leader's record picks the way, while the destination is the point given
    // in the call.
    if (team.checkDistanceWithLeader()) {
        team.reqFlyToLeader(call.map_id, point);
    } else {
        SceneController::get().mainPlayerMoveTo(call.map_id, point);
    }
    // Accepting a ring call also starts the follow, unless it is already in effect on this map.
    if (call.flag == RING_GATHER && !team.getSceneFollowState()) team.reqTeamFollowState(TeamDefine::follow);
}
