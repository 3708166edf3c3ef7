// A list of rewards as a row, or a grid, of item cells.
#pragma once

#include <vector>

#include "zelgame/props/view/PropItem.h"

struct AwardCellOptions {
    /// The side of a cell.
    float size = 72;
    /// Rewards beyond these are left out.
    int most = 12;
    PropItemOptions item{};
};

namespace AwardCells {

/// Fills a `Row` or `Grid` of the layout that holds nothing else; a second call uses its cells again. A
/// reward of an unknown template is logged and left out.
std::vector<PropItem> show(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& rewards,
                           const AwardCellOptions& options = {});
std::vector<PropItem> show(Ptr<zel::Widget> holder, const ItemList& items, const AwardCellOptions& options = {});

}  // namespace AwardCells
