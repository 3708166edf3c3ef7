/*
 * Turns scene actions into network messages, one message per action. Two helpers bring paths and
 * target ids into the form that the messages use, and toInt makes the coordinates whole numbers.
 * Some requests touch client state before they go out: skills start their cooldown, the return to
 * the city checks and starts its own, and a player's walk may be held in SceneModel until the map
 * entry has been reported. No method here waits for an answer or hands one back.
 */
#include "zelgame/scene/control/SceneRequests.h"

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/tip/TipController.h"

namespace {

// In seconds, because setReturnCityCd adds it to the device time: 900 is a quarter of an hour.
constexpr int RETURN_CITY_COOLDOWN = 900;

// Sent as a number, so the order matters: 0, 1 and 2 in turn.
enum StoryFlag { STORY_UNDECIDED, STORY_SHOWN, STORY_NOT_SHOWN };

// Keeps the order and the number of the points; an empty list gives an empty path.
std::vector<MapPoint> wirePath(const SceneRequests::Points& points) {
    std::vector<MapPoint> path;
    for (const engine::Vec2 point : points) path.push_back({.x = toInt(point.x), .y = toInt(point.y)});
    return path;
}

// A message without a target carries the id "0", never an empty one.
std::string wireId(const std::string& id) {
    return id.empty() ? "0" : id;
}

}  // namespace

void SceneRequests::sendMapEnter() {
    // An optional with three outcomes: unset is sent as undecided, which differs from a decided
    // "no".
    const std::optional<bool> isShown = GameData::get().isShowCreatePlayerDrama;
    sendNetMsg(CS_MAP_ENTER{.story_flag = !isShown ? STORY_UNDECIDED : *isShown ? STORY_SHOWN : STORY_NOT_SHOWN});
}

void SceneRequests::sendMapLeave(int exitId) {
    SceneModel::get().resetNeedChangeMapFly();
    sendNetMsg(CS_MAP_LEAVE{.exit_id = exitId});
}

void SceneRequests::sendMapFlymap(int mapId, engine::Vec2 point, int npcId, bool payWithGold, bool isFromTask) {
    sendNetMsg(CS_MAP_FLYMAP{.map_id = mapId,
                             .x = toInt(point.x),
                             .y = toInt(point.y),
                             .npc_id = npcId,
                             .use_gold = payWithGold,
                             .from_task = isFromTask});
}

void SceneRequests::sendMapReturn() {
    // The time left is the stored end minus the device time, so it falls to 0 and then below.
    // After a return at 1000, a call at 1300 finds 600 left and only shows the tip; a call at 1900
    // finds 0 and sends.
    if (const std::int64_t left = SceneModel::get().getReturnCityCd(); left > 0) {
        return TipController::get().showMsgOnNode(
            lang(text::ReturnCoolingDown, Time::getHMSByTime(static_cast<double>(left))));
    }
    // The cooldown runs from the request and does not wait for the server's reply.
    SceneModel::get().setReturnCityCd(RETURN_CITY_COOLDOWN);
    sendNetMsg(CS_MAP_RETURN{});
}

void SceneRequests::sendMapPlayermove(MoveType moveType, const Points& points, const std::string& targetId) {
    SceneModel& scene = SceneModel::get();
    // The server must hear of the entry before it hears of a walk in that map. The walk is held
    // with its raw points and id; SceneModel::reportEntry later passes it through this method
    // again, where it is converted and sent.
    if (!scene.isEntryReported()) return scene.holdWalk({moveType, points, targetId});
    sendNetMsg(CS_MAP_PLAYERMOVE{.move_type = moveType, .target_id = wireId(targetId), .path_list = wirePath(points)});
}

void SceneRequests::sendMapPlayermovestep(engine::Vec2 point, MoveType moveType) {
    sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = toInt(point.x), .y = toInt(point.y), .move_type = moveType});
}

// Unlike the player's walk, this goes out at once, whether or not the entry has been reported.
void SceneRequests::sendMapPetmove(MoveType moveType, const Points& points, const std::string& targetId) {
    sendNetMsg(CS_MAP_PETMOVE{.move_type = moveType, .path_list = wirePath(points), .target_id = wireId(targetId)});
}

void SceneRequests::sendMapPetmovestep(engine::Vec2 point, MoveType moveType) {
    sendNetMsg(CS_MAP_PETMOVESTEP{.x = toInt(point.x), .y = toInt(point.y), .move_type = moveType});
}

void SceneRequests::sendMapJumpstop(engine::Vec2 point) {
    sendNetMsg(CS_MAP_JUMPSTOP{.x = toInt(point.x), .y = toInt(point.y)});
}

void SceneRequests::sendMapPickup(const Ids& dropIds) {
    sendNetMsg(CS_MAP_PICKUP{.ids = dropIds});
}

void SceneRequests::sendBattleSkill(int skillId, engine::Vec2 targetPoint, engine::Vec2 forwardPoint,
                                    const Ids& targetIds, const Ids& trampledIds, const Ids& thingIds) {
    // The cooldown starts here, ahead of the message, so the client counts the skill as used
    // without a reply.
    ModelManager::getModel<SkillModel>().setSkillCd(skillId);
    OnHookController::get().refreshSkillPosRef(skillId);
    sendNetMsg(CS_BATTLE_SKILL{.skill_id = skillId,
                               .target_x = toInt(targetPoint.x),
                               .target_y = toInt(targetPoint.y),
                               .forward_x = toInt(forwardPoint.x),
                               .forward_y = toInt(forwardPoint.y),
                               .target_ids = targetIds,
                               .stampede_ids = trampledIds,
                               .thing_ids = thingIds});
}

void SceneRequests::sendPetBattleSkill(int skillId, engine::Vec2 targetPoint, engine::Vec2 petPoint,
                                       const Ids& targetIds) {
    // The pet's cooldowns are kept in MainPetData, apart from those of the player's SkillModel.
    MainPetData::get().setSkillCd(skillId);
    sendNetMsg(CS_PET_BATTLE_SKILL{.skill_id = skillId,
                                   .target_x = toInt(targetPoint.x),
                                   .target_y = toInt(targetPoint.y),
                                   .pet_x = toInt(petPoint.x),
                                   .pet_y = toInt(petPoint.y),
                                   .target_ids = targetIds});
}

// Makes one list entry per pet, each with its own targets. An empty list is valid:
// sendXPBattleStart sends the same message that way to open the skill.
void SceneRequests::sendXPBattle(int skillId, const std::vector<XPPetTargets>& pets) {
    CS_XP_BATTLE packet{.skill_id = skillId};
    for (const XPPetTargets& pet : pets) packet.list.push_back({.pet_id = pet.petId, .p_list = pet.targetIds});
    sendNetMsg(packet);
}

void SceneRequests::sendXPFullScreenDamage() {
    sendNetMsg(CS_XP_BATTLE_1_STAGE{});
}

void SceneRequests::sendXPBattleEnd() {
    sendNetMsg(CS_XP_BATTLE_END{});
}
