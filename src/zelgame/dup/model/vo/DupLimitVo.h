// The limit dungeon of the loop activity: the stages, the next and the highest passed, the cycle that picks powers
// and awards, the sweeps left and their price, the buffs stacked in a run, and which stage table the server reads.
#pragma once

#include <string>

#include "platform/base/Ptr.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"

struct DupLimitConfigRow;

class DupLimitVo : public DupBaseVo {
public:
    void parseViewData(const SC_DUP_LIMIT_PANEL& panel);
    /// The awards of a sweep, each with its item's colour for colour 0, higher colours first.
    void parseSweepAwards(const std::vector<RewardRecord>& awards);

    /// The id at a position, from 1; 0 beyond the list.
    int getDupId(int position) const;
    /// The name of the stage table of the activity; empty before the first panel.
    const std::string& getCfgName() const { return _dupCfgName; }
    /// A stage's row in that table.
    Ptr<const DupLimitConfigRow> getStageRow(int dupId) const;
    int getRank() const { return _rank; }
    void setRankInfo(std::vector<int> info) { _rankInfo = std::move(info); }
    const std::vector<int>& getRankInfo() const { return _rankInfo; }

    bool isDupCanChallenge() const override;

    // Read by the limit windows; the dungeon controller writes the sweep price, the sweeps left and the buffs.
    int _nextDupId = 0;
    int _passDupId = 0;
    int _rank = 0;
    int _cycle = 0;
    int _sweepTimes = 0;
    int _totalSweepTimes = 0;
    int _sweepGold = 0;
    int _buffCount = 0;

private:
    std::string _dupCfgName;
    std::vector<int> _rankInfo;
};
