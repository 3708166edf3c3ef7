// The player's holy shields: their state, their attributes, and what the next step of each costs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/HolyShieldRecords.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/ItemCost.h"

struct BagRefreshInfo;

/// A shield as it would be; what is left out is as it is now.
struct ShieldStage {
    std::optional<int> level{};
    std::optional<int> breaks{};
    std::optional<int> star{};
};

class HolyShieldModel : public BaseModel {
public:
    void resetInfo() { holyShieldInfo.clear(); }
    /// Unknown shields are logged and left out.
    void initPanelInfo(const std::vector<HolyShieldRecord>& shields);
    /// These answer whether there is such a shield. A level activates it; the other two need it active.
    bool updateShieldLevel(int id, int level);
    bool updateShieldBreakLevel(int id, int breaks);
    bool updateShieldStarLevel(int id, int star);

    static int getShieldCount();
    const std::map<int, HolyShieldRecord>& getShieldInfo() const { return holyShieldInfo; }
    /// Empty while it is not active.
    Ptr<const HolyShieldRecord> getShieldInfoById(int id) const;

    /// By ascending type. A shield that is not active counts as level 1, whatever the stage.
    std::vector<AttrEntry> getTotalAddAttr(int id, const ShieldStage& stage = {}) const;
    std::int64_t getTotalAddFight(int id, const ShieldStage& stage = {}) const;
    /// Those of level 1, in the table's order.
    static std::vector<AttrEntry> getFirstAttr(int id);
    /// In ten-thousandths.
    static int getStarBonus(int id, int star);
    /// The attributes that rose with its present level, and by how much.
    std::vector<AttrEntry> getLastLevelGains(int id) const;

    bool isBreakDue(int id) const;
    /// These are empty when the shield has no such step. The level step is the break when one is due.
    std::optional<ItemCost> getActiveCost(int id) const;
    std::optional<ItemCost> getLevelCost(int id) const;
    std::optional<ItemCost> getStarCost(int id) const;

    bool isShieldCanActive(int id) const { return isPaid(getActiveCost(id)); }
    bool isShieldCanUpLevel(int id) const { return isPaid(getLevelCost(id)); }
    bool isShieldCanUpStar(int id) const { return isPaid(getStarCost(id)); }
    /// The first shield that can.
    std::optional<int> isHaveShieldCanActive() const { return findFirst(&HolyShieldModel::isShieldCanActive); }
    std::optional<int> isHaveShieldCanUpLevel() const { return findFirst(&HolyShieldModel::isShieldCanUpLevel); }
    std::optional<int> isHaveShieldCanUpStar() const { return findFirst(&HolyShieldModel::isShieldCanUpStar); }

    static bool touchesMaterial(const BagRefreshInfo& change);

private:
    static bool isPaid(const std::optional<ItemCost>& cost) { return cost && cost->isHeld(); }
    std::optional<int> findFirst(bool (HolyShieldModel::*test)(int) const) const;

    std::map<int, HolyShieldRecord> holyShieldInfo;
};
