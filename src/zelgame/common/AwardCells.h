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

/// Where the first of a centred row's cells begins: half the room that `count` cells and their gaps leave.
int centredRowMargin(float rowWidth, int count, float cellWidth, float gap);

/// Fills a plain widget with one cell a reward, each with the item's name in the colour of its default quality,
/// as one row centred in it and 5 below its top; a second call uses its cells again. Hides the widget without
/// rewards. A reward of an unknown template is logged and left out.
std::vector<PropItem> showNamedRow(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& rewards);

}  // namespace AwardCells
