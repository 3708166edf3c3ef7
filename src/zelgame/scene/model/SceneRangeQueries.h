// Which objects of the scene lie in an area. The answers are grid handles, and who may be targeted is not asked.
#pragma once

#include <vector>

#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

/// Only `getPlayerInRange`, and a mask that names it, find the main player.
class SceneRangeQueries {
public:
    using AoiIds = std::vector<int>;

    static AoiIds getObjectInRange(const engine::Rect& area, ObjectType kinds);
    static AoiIds getPlayerInRange(const engine::Rect& area);
    static AoiIds getMonsterInRange(const engine::Rect& area);
    static AoiIds getCollectDropInRange(const engine::Rect& area);

    // These give 0 when there is none.
    static int getNearestMonsterId(engine::Vec2 center, double range);
    static int getNearestPlayer(engine::Vec2 center, double range);
    static int getNearestCollectDrop(engine::Vec2 center, double range);

    static AoiIds getTargetsMonsterInCircle(engine::Vec2 center, double radius);
    static AoiIds getTargetsPlayerInCircle(engine::Vec2 center, double radius);
    static AoiIds getTargetsPetInCircle(engine::Vec2 center, double radius);

    // Monsters, players, things and pets, the nearest to the first point first.
    static AoiIds getSkillTargetsInCircle(engine::Vec2 center, double radius);
    static AoiIds getSkillTargetsInSkewRect(engine::Vec2 from, engine::Vec2 toward, double width);
    /// It reaches as far as `toward`, and opens by `degrees` in all.
    static AoiIds getSkillTargetsInSector(engine::Vec2 apex, engine::Vec2 toward, double degrees);
    static AoiIds getMonsterTargetsInSector(engine::Vec2 apex, engine::Vec2 toward, double degrees);
};
