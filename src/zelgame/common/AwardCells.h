// A list of rewards as a row, or a grid, of item cells.
#pragma once

#include <optional>
#include <vector>

#include "zelgame/props/view/PropItem.h"

namespace zel {
class ListView;
class RichLabel;
}  // namespace zel

struct AwardCellOptions {
    /// The side of a cell.
    float size = 72;
    /// Rewards beyond these are left out.
    int most = 12;
    PropItemOptions item{};
};

/// A place of a layout's own for one reward: its cell, and the label beside it that takes the item's name.
struct AwardPlace {
    Ptr<zel::Widget> cell;
    Ptr<zel::RichLabel> name{};
    /// What hides without a reward when places hide, such as the box that holds the cell and the name; the cell and
    /// the name by default.
    Ptr<zel::Widget> box{};
};

struct AwardFillOptions {
    /// A place without a reward hides; otherwise its cell is emptied and its name cleared.
    bool hidesEmpty = false;
    /// The rewards show as taken.
    bool isTaken = false;
    PropItemOptions item{};
};

namespace AwardCells {

/// Those of a template that the tables know; each other one is logged, once a template.
std::vector<RewardRecord> knownRewards(const std::vector<RewardRecord>& rewards);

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

/// Shows one reward in a cell of the layout; a reward of a template that the tables do not know leaves the cell empty.
std::optional<PropItem> showOne(Ptr<zel::Widget> cell, const RewardRecord& reward, const PropItemOptions& options = {});

/// The places of a layout's repeated cells, without names.
template <class Cells>
std::vector<AwardPlace> placesOf(const Cells& cells) {
    std::vector<AwardPlace> places;
    for (const auto& cell : cells) places.push_back({.cell = cell});
    return places;
}

/// Fills a layout's own places in order, one reward each, with the item's name in the colour of its default quality
/// where a place has a label for it. A reward of an unknown template is logged and left out.
std::vector<PropItem> fill(const std::vector<AwardPlace>& places, const std::vector<RewardRecord>& rewards,
                           const AwardFillOptions& options = {});
/// Gives a list of the layout one item of its first template a reward, each item its cell; a second call uses its
/// items again. A reward of an unknown template is logged and left out.
std::vector<PropItem> fillList(Ptr<zel::ListView> list, const std::vector<RewardRecord>& rewards,
                               const AwardFillOptions& options = {});

}  // namespace AwardCells
