// The tower: the floors, the next floor to climb and the highest passed, each floor's first-clear mark, the merged
// awards of a sweep and the ranking.
#pragma once

#include <optional>

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupPressureVo : public DupBaseVo {
public:
    void parseViewData(const SC_DUP_STRESS2_PANEL& panel);
    /// The panel's entry of a floor; empty for one it does not list.
    std::optional<DupTowerFloor> getDupInfo(int dupId) const;
    int getNextDupId() const { return _nextDupId; }
    int getPassDupId() const { return _passDupId; }

    /// Merges the awards of the swept floors by item, lower award kinds first, within a kind higher colours first.
    void parseSweepAwardData(const std::vector<DupSweepRecord>& records) override;
    const std::vector<DupAwardEntry>& getSweepAwards() const { return _sweepAwards; }
    /// The highest floor the last sweep covered.
    int getSweepMaxDupId() const { return _sweepMaxDupId; }

    void setRankList(std::vector<DupTowerRankEntry> list) { _randList = std::move(list); }
    const std::vector<DupTowerRankEntry>& getRankList() const { return _randList; }

    /// Some floor is passed and the next to climb is not the one right above it.
    bool isCanSweep() const;
    /// The next floor asks for no more fight power than the player has.
    bool isRecommendChallange() const;
    bool isDupCanChallenge() const override;
    void backLogin() override;

private:
    std::vector<DupTowerFloor> _panelInfo;
    int _nextDupId = 0;
    int _passDupId = 0;
    std::vector<DupAwardEntry> _sweepAwards;
    int _sweepMaxDupId = 0;
    std::vector<DupTowerRankEntry> _randList;
};
