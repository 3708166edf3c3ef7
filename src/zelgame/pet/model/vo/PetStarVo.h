// The account's star pulse: the level of each star, what the track costs, and the server's sums for it.
#pragma once

#include <map>
#include <set>

#include "protocol/PetRecords.h"
#include "schema/pet_growth.h"

class PetStarVo {
public:
    struct CostItem {
        /// 1 for what levels cost, or else the star that it unlocks.
        int index = 0;
        int itemTid = 0;
    };
    struct Fight {
        std::int64_t curFight = 0;
        std::int64_t nextFight = 0;
    };

    PetStarVo();

    /// An unknown star is logged and skipped.
    void updateStarInfo(const std::vector<StarPulseEntry>& list);
    void updateFightInfo(int starId, std::int64_t curFight, std::int64_t nextFight);
    void updateStarTotalAttr(std::int64_t power, std::vector<AttrEntry> attrList);
    /// The next list then restores the levels without announcing them as unlocked.
    void setReconnect(bool isReconnecting) { _isReconnecting = isReconnecting; }

    const std::map<int, StarPulseEntry>& getStarInfo() const { return _stars; }
    Ptr<const StarPulseEntry> getStarInfoById(int id) const { return findIn(_stars, id); }
    Ptr<const Fight> getStarFight(int id) const { return findIn(_fights, id); }
    Ptr<const StarPulseUnlockRow> getStarLockCfg(int id) const;
    Ptr<const StarPulseLevelRow> getStarCfg(int id, int level) const;
    /// What levels cost comes first.
    const std::vector<CostItem>& getCostItem() const { return _costItems; }
    const std::set<int>& getCostCfg() const { return _costTids; }
    int getStarCount() const { return static_cast<int>(_levelRows.size()); }
    std::int64_t getTotalPower() const { return _totalPower; }
    const std::vector<AttrEntry>& getTotalAttrList() const { return _totalAttrList; }

private:
    void addCostItem(int index, int itemTid);

    std::map<int, std::map<int, Ptr<const StarPulseLevelRow>>> _levelRows;
    std::map<int, StarPulseEntry> _stars;
    std::map<int, Fight> _fights;
    std::vector<CostItem> _costItems;
    std::set<int> _costTids;
    std::int64_t _totalPower = 0;
    std::vector<AttrEntry> _totalAttrList;
    bool _isReconnecting = false;
};
