// The awards of a celebration claim, each cell with the item's name in its quality colour.
#pragma once

#include <vector>

#include "layout/SevenDaysCelebrateJieSuan.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/frames/FramedView.h"

namespace zel {
struct ItemEvent;
}

class SevenDaysCelebrateAwardView : public UnFullScreenViewMaster<layout::SevenDaysCelebrateJieSuan> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// `kind` 1 an achievement, 2 a box.
    void active(int kind, int awardId);

private:
    void bindAllEvents() override;
    void onCellAdd(const zel::ItemEvent& event);

    std::vector<RewardRecord> _awards;
};
