/*
 * Keeps the level of each fly-up point and derives from it the attributes, the fight value and the
 * next thing the player can do. Server records come in by config id, are split into a fly-up level
 * and a point from 1 to 9, and are filed with their level limited to the table's range. The
 * refresh methods then rebuild the totals without the bonus, which `getTargetAttrValue` reads.
 * Queries about progress may themselves file a newly reachable point at level 0, which is why some
 * of them are not const. The highest fly-up level has no points of its own to work on, so it is
 * treated apart throughout.
 */
#include "zelgame/character/model/vo/FlyupVo.h"

#include <algorithm>
#include <set>

#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "schema/flyup_data.h"
#include "schema/flyup_upgrade_data.h"
#include "zelgame/character/model/FlyupGains.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

using FlyupDefine::FLYUP_POINT_COUNT;

namespace {

int highestFlyupLevel() {
    // The number of rows serves as the highest level, so the table must number its levels from 1
    // without gaps.
    return countOf(ConfigManager::getFlyupLevelCfg());
}

int flyupConfigId(int point, int flyupLevel) {
    // Point 3 of fly-up level 2 is 3 + 9 * 2 = 21. `transformCfgPointIdToDataId` is the inverse,
    // and the two must change together.
    return point + FLYUP_POINT_COUNT * flyupLevel;
}

}  // namespace

void FlyupVo::refreshFlyupData(int flyupLevel, const std::vector<FlyupPointRecord>& points) {
    // The level is set before the totals are rebuilt, because they leave out points above it.
    _flyupLevel = std::clamp(flyupLevel, 0, highestFlyupLevel());
    for (const FlyupPointRecord& point : points) filePoint(point.id, point.level);
    refreshTotals();
}

void FlyupVo::refreshFlyupData(int flyupLevel) {
    refreshFlyupData(flyupLevel, {});
}

void FlyupVo::refreshFlyupPointData(int configId, int level) {
    filePoint(configId, level);
    refreshTotals();
}

void FlyupVo::filePoint(int configId, int level) {
    const auto row = ConfigManager::getFlyupPointCfg(configId);
    if (!row) return log_warn("unknown fly-up point {}", configId);
    const PointPlace place = transformCfgPointIdToDataId(configId);
    // A level beyond the row's `exp_times` is cut to it. `isTargetFlyupPointMax` compares for
    // equality, so a larger value would make a full point look unfinished.
    _flyupPointList[place.flyupLevel][place.point] = std::max(0, std::min(level, row->exp_times));
}

FlyupVo::PointPlace FlyupVo::transformCfgPointIdToDataId(int configId) {
    // Ids start at 1, hence the shift by one: id 9 gives point 9 of level 0, and id 10 gives point
    // 1 of level 1. Without the shift, 9 would become point 0 of level 1.
    return {floorMod(configId - 1, FLYUP_POINT_COUNT) + 1, floorDiv(configId - 1, FLYUP_POINT_COUNT)};
}

int FlyupVo::transformDataPointIdToCfgPointId(int point) const {
    return flyupConfigId(point, _flyupLevel);
}

bool FlyupVo::isMaxFlyupLevel() const {
    return _flyupLevel == highestFlyupLevel();
}

std::string FlyupVo::getFlyupPreName(int flyupLevel) {
    const auto row = ConfigManager::getFlyupLevelCfg(flyupLevel);
    return row ? row->name : std::string();
}

int FlyupVo::getNextFlyupPlayerLevel(int flyupLevel) {
    const auto row = ConfigManager::getFlyupLevelCfg(flyupLevel);
    return row ? row->level : 0;
}

double FlyupVo::getNextFlyupAttrAddPercent(int flyupLevel) {
    return FlyupGains::bonusOf(flyupLevel);
}

FlyupVo::PointProgress FlyupVo::getFlyupPointId() {
    // Counts up from 1 while the levels are listed without a gap; 0 means that at most the points
    // of level 0 are there.
    int listedLevel = 0;
    while (_flyupPointList.contains(listedLevel + 1)) ++listedLevel;

    // With nothing listed, the answer starts from point 1 at level 0. Otherwise the loop below
    // ends at the last point before the first gap.
    PointProgress last{.point = 1};
    if (const auto listed = _flyupPointList.find(listedLevel); listed != _flyupPointList.end()) {
        const auto& levels = listed->second;
        for (int point = 1; levels.contains(point); ++point) last = {point, levels.at(point)};
    }
    // After the ninth point there is no next one in this level. If the player has already flown up
    // beyond it, work starts again at point 1; if not, the ninth point stays current.
    if (last.point == FLYUP_POINT_COUNT) return _flyupLevel > listedLevel ? PointProgress{.point = 1} : last;
    const int next = last.point + 1;
    // The order matters: `isFlyupPointOpen` runs first and may file the next point. If the
    // player's level is still too low for that, a full last point moves the answer on all the
    // same, so that the caller sees what is needed next.
    return isFlyupPointOpen(next) || isTargetFlyupPointMax(last.point) ? PointProgress{.point = next} : last;
}

bool FlyupVo::isFlyupPointOpen(int point) {
    if (isMaxFlyupLevel() || findPointLevel(point)) return true;
    const bool isPreviousFull = point == 1 || isTargetFlyupPointMax(point - 1);
    if (!isPreviousFull || !isFlyupPointLevelEnough(point)) return false;
    // Filing the point makes `findPointLevel` find it from now on, so it stays open without the
    // tests above.
    filePoint(transformDataPointIdToCfgPointId(point), 0);
    return true;
}

const FlyupPointRow& FlyupVo::getTargetFlyupPointInfo(int point) const {
    // With 4 as the highest level, a player at 4 gets the rows of level 3. The result is
    // dereferenced unchecked by this method, so `point` must be from 1 to 9.
    return *ConfigManager::getFlyupPointCfg(flyupConfigId(point, _flyupLevel - (isMaxFlyupLevel() ? 1 : 0)));
}

Ptr<const int> FlyupVo::findPointLevel(int point) const {
    const auto levels = _flyupPointList.find(_flyupLevel);
    if (levels == _flyupPointList.end() || !levels->second.contains(point)) return nullptr;
    return &levels->second.at(point);
}

int FlyupVo::getFlyupPointLevelByPointId(int point) const {
    const auto level = findPointLevel(point);
    return level ? *level : 0;
}

FlyupVo::PointExp FlyupVo::getTargetFlyupPointAllExpInfo(int point) const {
    const FlyupPointRow& row = getTargetFlyupPointInfo(point);
    const std::int64_t perLevel = row.exp;
    // With `exp` 50, `exp_times` 10 and a point at level 3, this gives 500 in total and 150 so
    // far. `perLevel` is 64 bits wide so that neither product is computed as an int.
    return {row.exp_times * perLevel, getFlyupPointLevelByPointId(point) * perLevel};
}

ItemCost FlyupVo::getFlyupPointCost(int point) const {
    const FlyupPointRow& row = getTargetFlyupPointInfo(point);
    return {row.item_id, row.num};
}

bool FlyupVo::isTargetFlyupPointMax(int point) const {
    return getFlyupPointLevelByPointId(point) == getTargetFlyupPointInfo(point).exp_times;
}

bool FlyupVo::isFlyupPointLevelEnough(int point) const {
    const FlyupPointRow& row = getTargetFlyupPointInfo(point);
    return MainPlayData::get().isLevelEnough(row.level, row.times);
}

bool FlyupVo::isFlyupPointCanUpgrade(int point) const {
    return !isTargetFlyupPointMax(point) && isFlyupPointLevelEnough(point) && isFlyupPointMaterialEnough(point);
}

bool FlyupVo::isAnyFlyupPointCanUpgrade() const {
    // The first point that the player's level does not reach ends the search, so the table's
    // requirements must not fall from one point to the next.
    for (int point = 1; point <= FLYUP_POINT_COUNT && isFlyupPointLevelEnough(point); ++point) {
        if (isFlyupPointCanUpgrade(point)) return true;
    }
    return false;
}

bool FlyupVo::isFlyupLevelEnough() const {
    const MainPlayData& player = MainPlayData::get();
    // Experience stops one short of the level that cannot be reached.
    const bool isExpFull = player.getFinalExpValue() + 1 == player.getFinalMaxExpValue();
    return isExpFull && getNextFlyupPlayerLevel(_flyupLevel + 1) <= player.level;
}

FlyupDefine::FLYUP_STATE FlyupVo::getFlyupState() {
    using enum FlyupDefine::FLYUP_STATE;
    // This test must come first: at the highest level the point levels are looked up under that
    // level, but the rows come from the one below, so the tests that follow would compare things
    // that do not belong together.
    if (isMaxFlyupLevel()) return MAX_FLYUP;
    // Only the ninth point is looked at. A point opens once the one before it is full, so a full
    // ninth stands for all nine.
    if (isAllFlyupPointEnough()) return isFlyupLevelEnough() ? CAN_FLYUP : NOT_LEVEL_TO_FLYUP;
    return isFlyupPointLevelEnough(getFlyupPointId().point) ? CAN_UPGRADE : NOT_LEVEL_TO_UPGRADE;
}

FlyupVo::Totals FlyupVo::calculatePlayerAllFlyupAttrList(double bonus) const {
    Totals totals;
    for (const auto& [flyupLevel, levels] : _flyupPointList) {
        // The map is ordered by fly-up level, so everything after the first level above the
        // player's can be skipped.
        if (flyupLevel > _flyupLevel) break;
        for (const auto& [point, level] : levels) {
            // The row exists because `filePoint`, the only writer of the list, drops ids without
            // one.
            FlyupGains::addPoint(totals, *ConfigManager::getFlyupPointCfg(flyupConfigId(point, flyupLevel)), level,
                                 bonus);
        }
    }
    return totals;
}

std::int64_t FlyupVo::getTargetAttrValue(int type) const {
    const auto total = _flyupAttrDic.find(type);
    return total == _flyupAttrDic.end() ? 0 : total->second;
}

std::vector<int> FlyupVo::getAllAttrTypeList() const {
    // The types that the shown points can give are added to those already gained, so an attribute
    // is listed while its total is still 0. The set removes duplicates.
    std::set<int> types;
    for (const auto& [type, total] : _flyupAttrDic) types.insert(type);
    for (int point = 1; point <= FLYUP_POINT_COUNT; ++point) {
        const FlyupPointRow& row = getTargetFlyupPointInfo(point);
        for (const AttrEntry& entry : row.attrs) types.insert(entry.type);
        for (const AttrEntry& entry : row.max_attrs) types.insert(entry.type);
    }
    types.erase(AttributeConsts::PLAYER_SHIELD);

    std::vector<int> listed;
    for (const int type : types) {
        if (AttributeConsts::isListed(type)) listed.push_back(type);
    }
    // The set is ordered by type number, which is not the display order.
    std::ranges::sort(listed, AttributeConsts::isListedBefore);
    return listed;
}

std::int64_t FlyupVo::getFlyupNextLevelFight(int flyupLevel) const {
    // The points are the same whichever level is asked for; only the bonus differs. Set against
    // `getFlyupLevelFight`, the result for the next level therefore shows what the fly-up alone
    // brings.
    return UIUtil::transformAttrToFight(calculatePlayerAllFlyupAttrList(getNextFlyupAttrAddPercent(flyupLevel)));
}
