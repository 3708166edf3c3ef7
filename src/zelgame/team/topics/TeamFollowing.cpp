/*
 * Moves the player after the leader while he follows. A follow packet for the player starts or
 * stops a frame timer; its check walks towards the leader's figure if that is in the scene, and
 * otherwise asks for his position, which comes back through onSCTeamConcentrate. Fly notices and
 * map changes act between those checks. Whether the player follows is kept twice, as a flag in the
 * model and as the state in his member record, and onSCTeamFollowState writes both, so check which
 * of the two a method reads before changing it.
 */
#include "zelgame/team/topics/TeamFollowing.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/TeamProtocol.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/topics/TaskBosses.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/topics/TeamGathering.h"
#include "zelgame/team/topics/TeamTips.h"
#include "zelgame/tip/TipController.h"

using TeamTips::tell;

namespace {

// Left squared to spare the root; compare it only with squared distances.
double squaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

// Strictly farther: a point exactly at the distance does not count.
bool isFartherThan(engine::Vec2 a, engine::Vec2 b, double distance) {
    return squaredDistance(a, b) > distance * distance;
}

MoveOptions followMove(double radius) {
    return {.radius = radius, .fly = true, .ignoreTeamFollow = true};
}

}  // namespace

void TeamFollowing::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MapChange>(&TeamFollowing::onMapChange);
}

// Reads the model's flag and ignores the kind of map, unlike getSceneFollowState(), which reads
// the member record and needs a normal map.
bool TeamFollowing::followsLeader() const {
    const TeamModel& model = getModel();
    return model.isHasTeam() && !model.isSelfLeader() && model.isSelfFollowState();
}

void TeamFollowing::reqTeamFollowState(int state) {
    // Only starting to follow has conditions; any other state is sent straight away, whether or
    // not the leader is online.
    if (state != TeamDefine::follow) return sendNetMsg(CS_TEAM_FOLLOW_STATE{.state = state});
    const TeamModel& model = getModel();
    if (!model.checkLeaderOnLine()) return tell(lang(text::LeaderOffline));
    // True from the distance check means that the leader's record exists, so the pointer below
    // needs no test of its own. The fly request goes out before the follow request.
    if (model.isRingTeam() && checkDistanceWithLeader(true)) {
        const auto leader = model.getLeader();
        reqFlyToLeader(leader->getMapId(), leader->recordedPos());
    }
    // Nothing changes locally yet: the state, the timer and the HUD wait for the server's follow
    // packet.
    sendNetMsg(CS_TEAM_FOLLOW_STATE{.state = TeamDefine::follow});
}

void TeamFollowing::reqFlyToLeader(int mapId, engine::Vec2 point) {
    sendNetMsg(CS_FLY_TO_LEADER{.map_id = mapId, .x = toInt(point.x), .y = toInt(point.y)});
}

void TeamFollowing::startFollowCheck() {
    // Fills the wait in advance, so that the onFrame(0) below checks at once instead of after 0.1
    // s.
    _accumulated = CHECK_EVERY;
    onFrame(0);
    // An id of 0 means no timer. Without this test a second start would add another timer and lose
    // the id of the first.
    if (_followTimer == 0) _followTimer = game().timerManager().addEachFrame({this, &TeamFollowing::onFrame});
}

void TeamFollowing::stopFollowCheck() {
    // The id is already 0 when the removal runs, so isChecking() answers false from then on.
    game().timerManager().removeEachFrame(std::exchange(_followTimer, 0));
    _accumulated = 0;
}

void TeamFollowing::onFrame(double dt) {
    _accumulated += dt;
    if (_accumulated < CHECK_EVERY) return;
    // The excess is dropped, not carried over: a frame of 0.25 s gives one check, not two.
    _accumulated = 0;
    checkOnce();
}

void TeamFollowing::checkOnce() {
    // The follow leads the player now: a fight left running from a map where the follow rests would have each of
    // its strikes refused.
    if (OnHookController::get().getIsAutoBattle()) OnHookController::get().stopOnHook();
    const TeamModel& model = getModel();
    const auto leaderSo = SceneController::getActorSo(model.team.leaderId);
    // With no figure to walk to, the leader's position is requested and the answer arrives in
    // onLeaderPosition(). The last argument turns tips off, as this can repeat at every check.
    if (!leaderSo) return TeamController::get().reqTeamConcentrate(TeamDefine::LeaderPosition, 0, false);
    const auto own = SceneController::getMainPlayerPosition();
    if (!own) return;
    const engine::Vec2 leaderPoint = leaderSo->getPosition();
    const int index = model.team.followIndex;
    // This distance decides whether to move at all; the radius of the move below comes from a
    // different function of the same index.
    if (!isFartherThan(*own, leaderPoint, TeamDefine::followDistance(index))) return;
    // Skips only this round: the timer goes on, and a later check moves the player once the state
    // has passed.
    if (TaskBosses::isAttackBoss() || MainPlayerStateUtil::getPlayerIsJumpClassfyState()) return;
    SceneController::get().mainPlayerMoveTo(MainPlayData::get().mapId, leaderPoint,
                                            followMove(TeamDefine::followStandDistance(index)));
}

bool TeamFollowing::getSceneFollowState() const {
    const TeamModel& model = getModel();
    if (!model.isHasTeam() || model.isSelfLeader()) return false;
    const auto own = model.team.self();
    return own && own->isFollowState() && MapTypeUtil::isInNormalMap();
}

// False also when either record is missing, so true guarantees that both the leader and the player
// were found.
bool TeamFollowing::checkDistanceWithLeader(bool screenOnly) const {
    const auto leader = getModel().getLeader();
    const auto own = getModel().team.self();
    if (!leader || !own) return false;
    // Coordinates on different maps cannot be compared, so another map counts as far whatever the
    // numbers are.
    if (leader->getMapId() != own->getMapId()) return true;
    const double limit = screenOnly ? TeamDefine::SCREEN_DISTANCE : TeamDefine::FLY_DISTANCEE;
    return isFartherThan(own->recordedPos(), leader->recordedPos(), limit);
}

// Empty means that there is nothing to judge, with no leader or no other member; it is not the
// same as false.
std::optional<bool> TeamFollowing::checkNeedCallMember() const {
    // Only the first member after the leader is judged.
    const auto leader = getModel().getLeader();
    if (!leader) return std::nullopt;
    for (const auto& member : getModel().getSelfTeamMemberList()) {
        if (member->isLeader()) continue;
        if (member->getMapId() != leader->getMapId()) return true;
        const double far = TeamDefine::FLY_DISTANCEE;
        // Here the exact limit already counts as far, unlike in isFartherThan().
        return squaredDistance(member->recordedPos(), leader->recordedPos()) >= far * far;
    }
    return std::nullopt;
}

// Updates the member's record first, then the timer and HUD, then the model's flag and the current
// task, and tells listeners last. A packet for someone outside the team is logged and dropped.
void TeamFollowing::onSCTeamFollowState(const SC_TEAM_FOLLOW_STATE& packet) {
    TeamModel& model = getModel();
    const auto member = model.getSelfTeamMember(packet.player_id);
    if (!member) return log_warn("follow state of {}, who is not in the team", packet.player_id);
    if (!(member->isLeader() && packet.state == TeamDefine::unfollow)) member->setFollowState(packet.state);
    const bool isSelf = member->isSelf();
    if (isSelf && !model.isSelfLeader()) {
        if (member->isFollowState()) {
            // Runs its first check right here, before the model's flag is written below;
            // checkOnce() therefore must not depend on that flag.
            startFollowCheck();
        } else {
            stopFollowCheck();
        }
        fireGlobalEvent(
            Event::MainPlayerActionChanged{.isIng = member->isFollowState(), .type = HudDefine::ActionFollowCaptain});
    }
    if (isSelf) {
        // Takes the packet's state unchanged, also for a leader, so his flag can say unfollow
        // while his record still says following.
        model.setTeamFollow(packet.state);
        auto& tasks = TaskController::get();
        if (packet.state == TeamDefine::follow) {
            tell(lang(text::FollowStarted));
            if (model.isRingTeam()) tasks.setCurrTask(TaskDefine::TeamTaskID);
        } else {
            tell(lang(text::FollowEnded));
            // Goes back to the main task only if the team task is still current; a task chosen in
            // the meantime stays.
            if (tasks.getCurrTask() == TaskDefine::TeamTaskID) tasks.setCurrTask(tasks.getMainTaskID());
        }
        OnHookController::get().stopOnHook();
    } else if (model.isSelfLeader()) {
        // A player chose this name, and the tip shows rich text, so markup characters in it are
        // escaped.
        const std::string name = zel::escapeMarkup(member->name);
        tell(lang(packet.state == TeamDefine::follow ? text::MemberStartsFollowing : text::MemberStopsFollowing, name));
    }
    // Sent for each member of the team, and last, so that listeners read the new state.
    fireGlobalEvent(Event::UpdateFollowState{.id = packet.player_id});
}

void TeamFollowing::onSCTeamConcentrate(const SC_TEAM_CONCENTRATE& packet) {
    // One packet serves both purposes: a call to gather, or the answer to where the leader is.
    // Other kinds are ignored.
    if (packet.kind == TeamDefine::GatherCall) return TeamGathering::get().onGatherCall(packet);
    if (packet.kind == TeamDefine::LeaderPosition) onLeaderPosition(packet.map_id, engine::Vec2(packet.x, packet.y));
}

void TeamFollowing::onLeaderPosition(int mapId, engine::Vec2 point) {
    // A reply still on its way after following ended, or after the team was left, walks nobody off.
    if (!followsLeader()) return;
    if (!MapTypeUtil::isInNormalMap()) return;
    const int ownMap = MainPlayData::get().mapId;
    const int index = getModel().team.followIndex;
    // Only on the same map can the distance be judged; if the player's own position is unknown
    // there, nothing happens. A leader on another map is always too far.
    if (mapId == ownMap) {
        const auto own = SceneController::getMainPlayerPosition();
        if (!own || !isFartherThan(*own, point, TeamDefine::followDistance(index))) return;
    }
    const auto self = SceneController::getMainPlayerSo();
    if (self && self->isAttackState()) self->doForceIdle();
    // The first report of another map may interrupt a walk. If the leader goes from map 1 to map
    // 2, the first answer naming 2 redirects a walking player, while further answers naming 2 wait
    // until he is ready and standing still.
    const bool isNewMap = self && mapId != ownMap && _lastLeaderMap != mapId;
    const bool isFree = GameData::get().mainPlayerisReady && !MainPlayerStateUtil::getPlayerIsMove();
    if (!isNewMap && !isFree) return;
    // Set only when a move is really ordered, so an answer turned away above does not use up the
    // one interruption.
    _lastLeaderMap = mapId;
    SceneController::get().mainPlayerMoveTo(
        mapId, point, {.radius = double(TeamDefine::followStandDistance(index)), .ignoreTeamFollow = true});
}

void TeamFollowing::onSCLeaderFly(const SC_LEADER_FLY& packet) {
    if (!getModel().isSelfFollowState()) return;
    const auto own = getModel().team.self();
    if (!own) return;
    const engine::Vec2 point(packet.x, packet.y);
    // Measured from the player's recorded position, not from his figure in the scene.
    if (own->getMapId() != packet.map_id || isFartherThan(point, own->recordedPos(), TeamDefine::SCREEN_DISTANCE))
        reqFlyToLeader(packet.map_id, point);
}

void TeamFollowing::onMapChange() {
    const TeamModel& model = getModel();
    const bool follows = followsLeader();
    if (follows) {
        // Uses the leader's last recorded place at once, without waiting for a check. If there is
        // no leader record, the move is left out but the HUD and the timer are still handled.
        if (const auto leader = model.getLeader())
            SceneController::get().mainPlayerMoveTo(leader->getMapId(), leader->recordedPos(),
                                                    {.ignoreTeamFollow = true});
    }
    // The follow rests on a map that is not a field (the guild home, a competition's rings) and goes on outside:
    // the HUD's mark says what the player sees, not what the team record keeps.
    const bool isField = MapTypeUtil::isInNormalMap();
    if (follows)
        fireGlobalEvent(Event::MainPlayerActionChanged{.isIng = isField, .type = HudDefine::ActionFollowCaptain});
    if (!isField) return stopFollowCheck();
    // A running timer is left alone, since startFollowCheck() would also force an immediate check.
    if (follows && !isChecking()) startFollowCheck();
}
