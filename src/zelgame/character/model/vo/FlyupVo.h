// The player's fly-up state: the count of fly-ups, the nine points of each, and what they allow and give.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/character/model/FlyupGains.h"
#include "zelgame/character/model/constData/FlyupDefine.h"
#include "zelgame/common/ItemCost.h"

struct FlyupPointRecord;
struct FlyupPointRow;

/// A `point` is a number from 1 to 9 within the current fly-up level; the server and the table speak config ids.
class FlyupVo {
public:
    struct PointPlace {
        int point = 0;
        int flyupLevel = 0;
    };
    struct PointProgress {
        int point = 0;
        int level = 0;
    };
    struct PointExp {
        std::int64_t total = 0;
        std::int64_t current = 0;
    };
    /// By attribute type.
    using Totals = FlyupGains::Totals;

    /// Points that are not named stay as they were.
    void refreshFlyupData(int flyupLevel, const std::vector<FlyupPointRecord>& points);
    void refreshFlyupData(int flyupLevel);
    /// An unknown point is logged and left out.
    void refreshFlyupPointData(int configId, int level);

    static PointPlace transformCfgPointIdToDataId(int configId);
    int transformDataPointIdToCfgPointId(int point) const;

    int getFlyupLevel() const { return _flyupLevel; }
    bool isMaxFlyupLevel() const;
    /// These three answer "" or 0 for a fly-up level without a row.
    static std::string getFlyupPreName(int flyupLevel);
    static int getNextFlyupPlayerLevel(int flyupLevel);
    /// 0.2 for 20 %.
    static double getNextFlyupAttrAddPercent(int flyupLevel);

    /// The point that the player works on. Like `isFlyupPointOpen`, it may open the next one.
    PointProgress getFlyupPointId();
    /// A point that has become reachable is listed at level 0 from then on.
    bool isFlyupPointOpen(int point);
    /// At the highest fly-up level, the row of the level below, which stays on show. Throws when there is none.
    const FlyupPointRow& getTargetFlyupPointInfo(int point) const;
    int getFlyupPointLevelByPointId(int point) const;
    PointExp getTargetFlyupPointAllExpInfo(int point) const;
    ItemCost getFlyupPointCost(int point) const;

    bool isTargetFlyupPointMax(int point) const;
    bool isFlyupPointMaterialEnough(int point) const { return getFlyupPointCost(point).isHeld(); }
    bool isFlyupPointLevelEnough(int point) const;
    bool isFlyupPointCanUpgrade(int point) const;
    bool isAnyFlyupPointCanUpgrade() const;
    bool isAllFlyupPointEnough() const { return isTargetFlyupPointMax(FlyupDefine::FLYUP_POINT_COUNT); }
    /// The player's level and experience are full.
    bool isFlyupLevelEnough() const;
    bool isCanFlyup() const { return isAllFlyupPointEnough() && isFlyupLevelEnough(); }
    bool isShowFlyupRed() const { return !isMaxFlyupLevel() && (isAnyFlyupPointCanUpgrade() || isCanFlyup()); }
    FlyupDefine::FLYUP_STATE getFlyupState();

    /// What all points of all fly-up levels so far give; each contribution is rounded with the bonus on it.
    Totals calculatePlayerAllFlyupAttrList(double bonus) const;
    /// Without the bonus.
    std::int64_t getTargetAttrValue(int type) const;
    /// In display order, without the shield.
    std::vector<int> getAllAttrTypeList() const;
    std::int64_t getFlyupLevelFight() const { return getFlyupNextLevelFight(_flyupLevel); }
    /// Of the present attributes with the bonus of that fly-up level.
    std::int64_t getFlyupNextLevelFight(int flyupLevel) const;

private:
    Ptr<const int> findPointLevel(int point) const;
    void filePoint(int configId, int level);
    void refreshTotals() { _flyupAttrDic = calculatePlayerAllFlyupAttrList(0); }

    int _flyupLevel = 0;
    /// Point levels, by fly-up level and point.
    std::map<int, std::map<int, int>> _flyupPointList;
    Totals _flyupAttrDic;
};
