// Shows what the server reports the actors doing: their moves, their skills and the main player's gathering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/MoveType.h"

class ActorSo;
class SceneView;
struct HitRecord;

struct SeenSkill {
    std::string attackerId{};
    engine::Vec2 attackerPoint{};
    engine::Vec2 targetPoint{};
    engine::Vec2 forwardPoint{};
    int skillId = 0;
    /// Empty or "0" for none.
    std::string targetId{};
};

/// An actor that the view does not hold ignores what is reported of it.
class ServerActions {
public:
    using Points = std::vector<engine::Vec2>;

    void onServerPlayermove(const std::string& id, MoveType moveType, const Points& points);
    void onServerPetmove(const std::string& id, MoveType moveType, const Points& points);
    void onServerMonstermove(const std::string& id, MoveType moveType, const Points& points);
    void playerFly(const std::string& id, engine::Vec2 point, Callback<> onArrival = {});
    void onServerBattleSeeskill(const SeenSkill& seen, const std::vector<HitRecord>& hits);
    /// `endTime` is server time, in seconds.
    void onServerBattleSing(const std::string& actorId, const std::string& targetId, std::int64_t endTime);

    void doPlaySkillEffect(int skillId, ActorSo& attacker, const std::vector<std::string>& targetIds);
    /// The attacker may have gone.
    void doPlayHitedEffect(const std::vector<std::string>& targetIds, int hitEffectId, Ptr<ActorSo> attacker,
                           int skillId);

protected:
    explicit ServerActions(SceneView& view) : _view(view) {}

private:
    void showAttack(ActorSo& attacker, const SeenSkill& seen, const std::vector<HitRecord>& hits);

    SceneView& _view;
};
