/*
 * Puts rewards into item cells, either cells made on demand inside a holder or places that a
 * layout already has. Rewards of unknown templates drop out first, so the known ones close up
 * without a gap. In the filling loops the number of cells made so far is also the index of the
 * next reward, which is why hidden or emptied widgets must add nothing to the result.
 */
#include "zelgame/common/AwardCells.h"

#include <algorithm>
#include <cmath>

#include "core/ui/QualityLooks.h"
#include "layout/AwardCell.h"
#include "layout/AwardNamedCell.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "zelgame/common/ItemNames.h"

// Keeps the order and the duplicates of the input; only the lookup in the item table decides.
std::vector<RewardRecord> AwardCells::knownRewards(const std::vector<RewardRecord>& rewards) {
    std::vector<RewardRecord> known;
    for (const RewardRecord& reward : rewards) {
        if (ConfigManager::getItemData(reward.tid)) {
            known.push_back(reward);
        } else {
            log_error_once("can't find the item:{}", reward.tid);
        }
    }
    return known;
}

namespace {

using AwardCells::knownRewards;

void setShown(const AwardPlace& place, bool shown) {
    // With a box only the box is switched, and the cell and name keep their own visibility;
    // without one, both are switched one by one.
    if (place.box) return place.box->setVisible(shown);
    place.cell->setVisible(shown);
    if (place.name) place.name->setVisible(shown);
}

void empty(const AwardPlace& place, bool hides) {
    if (hides) return setShown(place, false);
    PropItem::clear(place.cell);
    if (place.name) place.name->setText("");
}

}  // namespace

std::vector<PropItem> AwardCells::show(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& rewards,
                                       const AwardCellOptions& options) {
    ItemList items;
    // Filtering comes before the limit of `most`, so an unknown reward uses up no cell: of 14
    // rewards with one unknown and a limit of 12, the first 12 known ones show.
    for (const RewardRecord& reward : knownRewards(rewards)) items.push_back(PropsVo::createByReward(reward));
    return show(holder, items, options);
}

std::vector<PropItem> AwardCells::show(Ptr<zel::Widget> holder, const ItemList& items,
                                       const AwardCellOptions& options) {
    const int count = std::min(countOf(items), options.most);
    // Cells are only ever added. After a call with 5 items, a call with 3 makes none and hides the
    // last two, and a later call with 5 shows them again.
    while (countOf(holder->getWidgets()) < count) {
        holder->createLayoutChild(layout::AwardCell::FILENAME, fmt::format("award{}", holder->getWidgets().size() + 1));
    }
    std::vector<PropItem> cells;
    for (const auto cell : holder->getWidgets()) {
        // `cells` grows by one for each visible cell, so its size is this cell's index until
        // `count` is reached; from then on the rest hide.
        cell->setVisible(countOf(cells) < count);
        if (!cell->isVisible()) continue;
        cell->setSize({options.size, options.size});
        cells.push_back(PropItem::createItem(cell, items[cells.size()], options.item));
    }
    return cells;
}

// Each cell is counted with a gap, and the gap after the last one is given back. Three cells of 72
// with gaps of 10 in a row of 400 leave (400 - 246 + 10) / 2 = 82. A row too narrow for its cells
// gives a negative margin, so they stick out on both sides.
int AwardCells::centredRowMargin(float rowWidth, int count, float cellWidth, float gap) {
    return static_cast<int>(std::ceil((rowWidth - static_cast<float>(count) * (cellWidth + gap) + gap) / 2));
}

std::vector<PropItem> AwardCells::showNamedRow(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& rewards) {
    constexpr float GAP = 10;
    constexpr float TOP_MARGIN = 5;
    // The table row is kept beside its reward, as the name and its colour are read from it below.
    std::vector<std::pair<RewardRecord, Ptr<const ItemDataRow>>> known;
    for (const RewardRecord& reward : rewards) {
        if (const auto row = ConfigManager::getItemData(reward.tid)) {
            known.emplace_back(reward, row);
        } else {
            log_error_once("can't find the item:{}", reward.tid);
        }
    }
    holder->setVisible(!known.empty());
    while (countOf(holder->getWidgets()) < countOf(known)) {
        holder->createLayout<layout::AwardNamedCell>(fmt::format("award{}", holder->getWidgets().size() + 1));
    }
    std::vector<PropItem> cells;
    float left = 0;
    for (const auto widget : holder->getWidgets()) {
        widget->setVisible(countOf(cells) < countOf(known));
        if (!widget->isVisible()) continue;
        const layout::AwardNamedCell cell{widget};
        const auto& [reward, row] = known[cells.size()];
        const float width = widget->getWidth();
        // The margin needs a cell's real width, which is known only once the first widget is at
        // hand. Later cells just move on from `left`.
        if (cells.empty()) left = static_cast<float>(centredRowMargin(holder->getWidth(), countOf(known), width, GAP));
        // The position is the cell's centre, hence the half width and half height. With a margin
        // of 82, a width of 72 and a gap of 10, the centres lie at 118, 200 and 282, the second in
        // the middle of a row of 400.
        widget->setPosition(left + width / 2, holder->getHeight() - TOP_MARGIN - widget->getHeight() / 2);
        left += width + GAP;
        cell.rlabName->setText(QualityLooks::inNameColor(row->name, row->defaultcolor));
        cells.push_back(PropItem::createRewardItem(cell.cell, reward));
    }
    return cells;
}

std::optional<PropItem> AwardCells::showOne(Ptr<zel::Widget> cell, const RewardRecord& reward,
                                            const PropItemOptions& options) {
    // An empty result tells the caller that there is no item to work with; unlike the list
    // functions, this one logs nothing.
    if (!ConfigManager::getItemData(reward.tid)) {
        PropItem::clear(cell);
        return std::nullopt;
    }
    return PropItem::createRewardItem(cell, reward, options);
}

std::vector<PropItem> AwardCells::fill(const std::vector<AwardPlace>& places, const std::vector<RewardRecord>& rewards,
                                       const AwardFillOptions& options) {
    const auto known = knownRewards(rewards);
    std::vector<PropItem> cells;
    for (const AwardPlace& place : places) {
        // Places beyond the known rewards are still visited, so that what an earlier call left in
        // them goes away. Rewards beyond the places are dropped silently.
        if (cells.size() >= known.size()) {
            empty(place, options.hidesEmpty);
            continue;
        }
        const RewardRecord& reward = known[cells.size()];
        // An earlier call with fewer rewards may have hidden this place. Without `hidesEmpty` the
        // visibility is left alone.
        if (options.hidesEmpty) setShown(place, true);
        cells.push_back(PropItem::createRewardItem(place.cell, reward, options.item));
        // Set for false too, so the state is given explicitly on every fill.
        cells.back().setAwardGetState(options.isTaken);
        if (place.name) place.name->setText(qualityColoredItemName(reward.tid));
    }
    return cells;
}

std::vector<PropItem> AwardCells::fillList(Ptr<zel::ListView> list, const std::vector<RewardRecord>& rewards,
                                           const AwardFillOptions& options) {
    // The list is sized by the known rewards, so each item gets one; `fill` filters again, which
    // changes nothing here.
    const auto known = knownRewards(rewards);
    list->setItemCount(countOf(known));
    std::vector<AwardPlace> places;
    for (const auto item : list->getItems()) {
        // `fill` shows a place only under `hidesEmpty`, so an item hidden before must be shown
        // here.
        item->setVisible(true);
        places.push_back({.cell = item});
    }
    return fill(places, known, options);
}
