#include "zelgame/common/AwardCells.h"

#include <algorithm>

#include "layout/AwardCell.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

std::vector<PropItem> AwardCells::show(Ptr<zel::Widget> holder, const std::vector<RewardRecord>& rewards,
                                       const AwardCellOptions& options) {
    ItemList items;
    for (const RewardRecord& reward : rewards) {
        if (ConfigManager::getItemData(reward.tid)) {
            items.push_back(PropsVo::createByReward(reward));
        } else {
            log_error_once("can't find the item:{}", reward.tid);
        }
    }
    return show(holder, items, options);
}

std::vector<PropItem> AwardCells::show(Ptr<zel::Widget> holder, const ItemList& items,
                                       const AwardCellOptions& options) {
    const int count = std::min(countOf(items), options.most);
    while (countOf(holder->getWidgets()) < count) {
        holder->createLayoutChild(layout::AwardCell::FILENAME, fmt::format("award{}", holder->getWidgets().size() + 1));
    }
    std::vector<PropItem> cells;
    for (const auto cell : holder->getWidgets()) {
        cell->setVisible(countOf(cells) < count);
        if (!cell->isVisible()) continue;
        cell->setSize({options.size, options.size});
        cells.push_back(PropItem::createItem(cell, items[cells.size()], options.item));
    }
    return cells;
}
