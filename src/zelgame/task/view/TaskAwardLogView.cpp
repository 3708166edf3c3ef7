/*
 * Lists the rewards a loop has paid, under a wording that fits its kind. active() fills _rewards
 * and sets the number of cells from it; the list then calls onItemAdd() with indexes into that
 * same vector.
 */
#include "zelgame/task/view/TaskAwardLogView.h"

#include <algorithm>

#include "core/utils/Color.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/task/topics/TaskAccess.h"

void TaskAwardLogView::bindAllEvents() {
    bindEvent(_ui.btnSure, &TaskAwardLogView::close);
    bindEvent(_ui.awards, zel::ItemAdd, &TaskAwardLogView::onItemAdd);
}

void TaskAwardLogView::active(int taskId) {
    // The order is that of the wording's states, so Team selects state 1. A kind not listed here
    // leaves the wording as it was.
    constexpr std::array PAGES{TaskKind::Guild, TaskKind::Team, TaskKind::Bounty, TaskKind::Daily};
    const auto page = std::ranges::find(PAGES, TaskRecords::typeOf(taskId));
    if (page != PAGES.end()) _ui.wording->setState(static_cast<int>(page - PAGES.begin()));
    _rewards = task::model().getTaskAwardLog(taskId);
    // Must come before reset(): the cell count and indexes refer to the filtered list, and
    // onItemAdd() uses the item row without a check.
    std::erase_if(_rewards, [](const RewardRecord& reward) { return !ConfigManager::getItemData(reward.tid); });
    _ui.awards->reset(countOf(_rewards));
    _ui.awards->jumpToTop();
}

void TaskAwardLogView::onItemAdd(const zel::ItemEvent& event) {
    const layout::Otherresult::Award cell{event.item};
    const RewardRecord& reward = _rewards.at(event.index);
    const auto item = ConfigManager::getItemData(reward.tid);
    PropItem::createRewardItem(cell.icon, reward);
    cell.itemName->setText(item->name);
    // A colour below 0 takes the first entry, one past the end the last.
    cell.itemName->setTextColor(
        Color::COLOR_ARR2.at(std::clamp(item->defaultcolor, 0, countOf(Color::COLOR_ARR2) - 1)));
}
