/*
 * Runs a tabbed log in which pages count from 1 while the pager's items count from 0. Choosing a
 * page marks its tab and asks for its log through _onChoose; the lines appear when the owner
 * answers with showLog.
 */
#include "zelgame/common/DrawLogTabs.h"

#include "platform/base/Numbers.h"

namespace {

// The tab's pictures, by the state of its container.
constexpr int CHOSEN = 0;
constexpr int UNCHOSEN = 1;

}  // namespace

void DrawLogTabs::reset(std::vector<std::string> names, const std::function<void(Ptr<zel::Widget>, int)>& bind,
                        int firstPage) {
    _names = std::move(names);
    _tabs.clear();
    // Cleared so that choosing firstPage below is not taken for a repeat of the page chosen
    // before.
    _selected = 0;
    _ui.pgvTabs->setItemCount(countOf(_names));
    for (int page = 1; page <= countOf(_names); ++page) {
        const auto item = _ui.pgvTabs->getItem(page - 1);
        const layout::DestinyGiftBoxRecord::Item1 cell{item};
        cell.conItem.imgNormal.lblName->setText(nth(_names, page));
        // Both pictures carry the name, as the container's state decides which one shows.
        cell.conItem.imgSelect.lblName->setText(nth(_names, page));
        cell.conItem->setState(UNCHOSEN);
        _tabs.emplace_back(item.get());
        bind(item, page);
    }
    choose(firstPage);
}

void DrawLogTabs::choose(int page) {
    if (page == _selected || page < 1 || page > countOf(_tabs)) return;
    _ui.labEmpty->setVisible(false);
    if (_selected > 0) {
        if (const auto old = nth(_tabs, _selected).get())
            layout::DestinyGiftBoxRecord::Item1{old}.conItem->setState(UNCHOSEN);
        _ui.pgvList->reset(0);
    }
    // Set before the callback, so that selectedPage already gives the new page inside it.
    _selected = page;
    _onChoose(page);
    if (const auto tab = nth(_tabs, page).get()) layout::DestinyGiftBoxRecord::Item1{tab}.conItem->setState(CHOSEN);
    _ui.lblTitle->setText(nth(_names, page));
}

void DrawLogTabs::showLog(int count) {
    _ui.pgvList->reset(count);
    _ui.labEmpty->setVisible(count == 0);
}
