// The region dungeons of the extraterritorial field: which are passed and how many tickets each has been bought.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupRegionVo : public DupBaseVo {
public:
    void parseInfo(std::vector<int> passed, std::vector<DupRegionTicket> tickets);
    bool getPassState(int dupId) const;
    /// The tickets bought for a dungeon; none bought gives 0.
    DupRegionTicket getPassStateByDupId(int dupId) const;
    /// The tower's trace panel asks for a run's floor; a region dungeon always counts as passed before.
    DupTowerFloor getDupInfo(int dupId) const { return {.dup_id = dupId, .is_first = 1}; }
    void parseSweepAwardData(const std::vector<DupSweepRecord>& records) override;

private:
    std::vector<int> _passDupList;
    std::vector<DupRegionTicket> _buyTicketList;
};
