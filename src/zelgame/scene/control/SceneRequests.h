// The scene controller's requests to the server. Points are sent as whole pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

enum class MoveType;

/// Whom one pet hits in a wave of the XP skill.
struct XPPetTargets {
    std::string petId{};
    std::vector<std::string> targetIds{};
};

class SceneRequests {
public:
    using Ids = std::vector<std::string>;
    using Points = std::vector<engine::Vec2>;

    static void sendMapEnter();
    static void sendMapLeave(int exitId);
    static void sendMapFlymap(int mapId, engine::Vec2 point, int npcId = 0, bool payWithGold = false,
                              bool isFromTask = false);
    /// Back to the city. During its cooldown the player is told the time left instead.
    static void sendMapReturn();

    static void sendMapPlayermove(MoveType moveType, const Points& points, const std::string& targetId = {});
    static void sendMapPlayermovestep(engine::Vec2 point, MoveType moveType);
    static void sendMapPetmove(MoveType moveType, const Points& points, const std::string& targetId = {});
    static void sendMapPetmovestep(engine::Vec2 point, MoveType moveType);
    static void sendMapJumpstop(engine::Vec2 point);
    static void sendMapPickup(const Ids& dropIds);

    /// These two also start the skill's cooldown.
    static void sendBattleSkill(int skillId, engine::Vec2 targetPoint, engine::Vec2 forwardPoint, const Ids& targetIds,
                                const Ids& trampledIds = {}, const Ids& thingIds = {});
    static void sendPetBattleSkill(int skillId, engine::Vec2 targetPoint, engine::Vec2 petPoint, const Ids& targetIds);

    static void sendXPBattleStart(int skillId) { sendXPBattle(skillId, {}); }
    static void sendXPBattle(int skillId, const std::vector<XPPetTargets>& pets);
    static void sendXPFullScreenDamage();
    static void sendXPBattleEnd();
};
