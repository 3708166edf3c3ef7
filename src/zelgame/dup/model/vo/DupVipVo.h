// The VIP dungeons: the state of each on the lobby page, and the awards of the last sweep.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupVipVo : public DupBaseVo {
public:
    /// The states of the page in which a dungeon may be entered or swept, and so calls the player.
    static constexpr int STATE_ENTERABLE = 1;
    static constexpr int STATE_SWEEPABLE = 3;

    void parseViewData(std::vector<DupVipState> list) { _panelInfo = std::move(list); }
    const std::vector<DupVipState>& getPanelInfo() const { return _panelInfo; }
    /// Empty for a dungeon the page does not list.
    Ptr<const DupVipState> getDupInfo(int dupId) const;
    void parseSweepAwardData(const std::vector<DupSweepRecord>& records) override;
    /// The dungeon at that place of the kind's list, from 1; 0 past its end.
    int getDupId(int position) const;
    bool isDupCanChallenge() const override;

private:
    std::vector<DupVipState> _panelInfo;
};
