/*
 * Turns questions about areas of the scene into queries on the AoiManager grid, with the wanted
 * object kinds given as a mask. The answers for skills and sectors also pass through nearestFirst,
 * which looks each handle up in the running SceneModel to learn its distance; the rest come back
 * in whatever order the grid gives. Nothing is stored here, so a list of handles describes only
 * the moment of the call.
 */
#include "zelgame/scene/model/SceneRangeQueries.h"

#include <algorithm>

#include "core/managers/AoiManager.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/ObjectVo.h"

namespace {

using AoiIds = SceneRangeQueries::AoiIds;

constexpr double LARGEST_VOLUME = ObjectConsts::MaxObjVolume * BattleConsts::GRID_LENGTH;
// The main player has a kind of his own, which is left out here, so these queries do not find him.
constexpr int SKILL_TARGETS = toMask(ObjectType::Monster + ObjectType::Player + ObjectType::Thing + ObjectType::Pet);

AoiIds findInRect(const engine::Rect& area, ObjectType kinds, double margin = LARGEST_VOLUME) {
    return AoiManager::get().querObjByRect(area.x, area.y, area.width, area.height, toMask(kinds), margin);
}

int findNearest(engine::Vec2 center, double range, ObjectType kinds) {
    return AoiManager::get().queryNearestObject(center.x, center.y, range, toMask(kinds));
}

/// For choosing a target, where an object's size hardly counts.
AoiIds findAround(engine::Vec2 center, double radius, ObjectType kind) {
    // This margin is MaxObjVolume without the GRID_LENGTH factor that LARGEST_VOLUME carries.
    return AoiManager::get().querObjByCircle(center.x, center.y, radius, toMask(kind), ObjectConsts::MaxObjVolume);
}

/// A skill takes its targets from the front of the list.
AoiIds nearestFirst(engine::Vec2 origin, const AoiIds& handles) {
    std::vector<std::pair<float, int>> byDistance;
    for (const int handle : handles) {
        // A handle whose object is no longer in the registry is dropped, so the result can be
        // shorter than the grid's answer.
        const auto object = SceneModel::get().getObjectByAoiID(handle);
        if (object) byDistance.emplace_back(origin.distance(object->getPosition()), handle);
    }
    // Pairs compare by distance and then by handle, which settles ties the same way each time: 7
    // and 3 at distance 50 and 9 at distance 20 give 9, 3, 7.
    std::sort(byDistance.begin(), byDistance.end());
    AoiIds sorted;
    for (const auto& [distance, handle] : byDistance) sorted.push_back(handle);
    return sorted;
}

AoiIds findInSector(engine::Vec2 apex, engine::Vec2 toward, double degrees, int mask) {
    return nearestFirst(
        apex, AoiManager::get().querObjBySector(apex.x, apex.y, toward.x, toward.y, degrees, mask, LARGEST_VOLUME));
}

}  // namespace

AoiIds SceneRangeQueries::getObjectInRange(const engine::Rect& area, ObjectType kinds) {
    return findInRect(area, kinds);
}

AoiIds SceneRangeQueries::getPlayerInRange(const engine::Rect& area) {
    // Both kinds must be named to include the main player. As only players are sought, their own
    // volume serves as the margin instead of the largest one.
    return findInRect(area, ObjectType::Player + ObjectType::MainPlayer,
                      ObjectConsts::PlayerVolume * BattleConsts::GRID_LENGTH);
}

AoiIds SceneRangeQueries::getMonsterInRange(const engine::Rect& area) {
    return findInRect(area, ObjectType::Monster);
}

AoiIds SceneRangeQueries::getCollectDropInRange(const engine::Rect& area) {
    return findInRect(area, ObjectType::CollectDrop);
}

int SceneRangeQueries::getNearestMonsterId(engine::Vec2 center, double range) {
    return findNearest(center, range, ObjectType::Monster);
}

int SceneRangeQueries::getNearestPlayer(engine::Vec2 center, double range) {
    return findNearest(center, range, ObjectType::Player);
}

int SceneRangeQueries::getNearestCollectDrop(engine::Vec2 center, double range) {
    return findNearest(center, range, ObjectType::CollectDrop);
}

AoiIds SceneRangeQueries::getTargetsMonsterInCircle(engine::Vec2 center, double radius) {
    return findAround(center, radius, ObjectType::Monster);
}

AoiIds SceneRangeQueries::getTargetsPlayerInCircle(engine::Vec2 center, double radius) {
    return findAround(center, radius, ObjectType::Player);
}

AoiIds SceneRangeQueries::getTargetsPetInCircle(engine::Vec2 center, double radius) {
    return findAround(center, radius, ObjectType::Pet);
}

AoiIds SceneRangeQueries::getSkillTargetsInCircle(engine::Vec2 center, double radius) {
    return nearestFirst(center,
                        AoiManager::get().querObjByCircle(center.x, center.y, radius, SKILL_TARGETS, LARGEST_VOLUME));
}

AoiIds SceneRangeQueries::getSkillTargetsInSkewRect(engine::Vec2 from, engine::Vec2 toward, double width) {
    // Distances are measured from the starting point, not from the middle of the strip.
    return nearestFirst(from, AoiManager::get().querObjBySkewRect(from.x, from.y, toward.x, toward.y, width,
                                                                  SKILL_TARGETS, LARGEST_VOLUME));
}

AoiIds SceneRangeQueries::getSkillTargetsInSector(engine::Vec2 apex, engine::Vec2 toward, double degrees) {
    return findInSector(apex, toward, degrees, SKILL_TARGETS);
}

AoiIds SceneRangeQueries::getMonsterTargetsInSector(engine::Vec2 apex, engine::Vec2 toward, double degrees) {
    return findInSector(apex, toward, degrees, toMask(ObjectType::Monster));
}
