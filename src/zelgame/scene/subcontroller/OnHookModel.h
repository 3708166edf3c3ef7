// Auto-battle's places to hunt at, and the turns of its skills.
#pragma once

#include <map>
#include <optional>

#include "platform/engine/math/Geometry.h"

class OnHookModel {
public:
    /// The hang point at the area war's totem.
    static constexpr int AreaWarTotemMonsterPtId = 9999;

    void clearMonsterPoints() { _points.clear(); }
    void pushMonsterPoint(int id, engine::Vec2 point) { _points[id] = point; }
    void removeMonsterPoint(int id) { _points.erase(id); }
    std::optional<engine::Vec2> getNearestMonsterPoint(engine::Vec2 from) const;

    /// After a special skill or a rush, the special skills wait for some normal attacks.
    void countSentSkill(int skillId, int position);
    bool isTurnOf(int position) const;

private:
    std::map<int, engine::Vec2> _points;
    int _normalAttacksToWait = 0;
};
