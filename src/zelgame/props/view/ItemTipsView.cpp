/*
 * Shows an item's tip and keeps its remaining time current with a repeating timer. The shown item
 * is kept in _data, which the timer and the link buttons read later. The tip closes itself after
 * following a link, or when a window opens beneath it.
 */
#include "zelgame/props/view/ItemTipsView.h"

#include "core/CoreEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/links/GetWayLinks.h"
#include "zelgame/props/view/ItemSections.h"
#include "zelgame/tip/model/ItemTipTexts.h"

void ItemTipsView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UIOpen>([this](const Event::UIOpen& event) {
        if (event.view) closeUnder(*event.view);
    });
}

void ItemTipsView::closeUnder(const BaseView& opened) {
    const bool isWindow = opened.isModal() || opened.isFullScreen();
    // With the tip at order 50, a window at 30 closes it and one at 60 does not. Views that are
    // neither modal nor full screen, or that belong to the tip, are ignored.
    if (isWindow && !opened.isWithin(*this) && opened.getOrder() < getOrder()) close();
}

void ItemTipsView::refreshUIByData(const Item& item) {
    _data = item;
    const auto& list = _ui.panel.list;
    ItemSections::showHeader(_ui.panel.header, *item);
    list.description->setText(ItemTipTexts::description(*item));
    // The same view may be refreshed with another item, so the old timer goes first; an item
    // without a limit starts none.
    killTimer(_countdown);
    list.outTime->setVisible(item->getIsLimitTime());
    if (item->getIsLimitTime()) _countdown = setTimer(1, &ItemTipsView::refreshOutTime);
    // Writes the time at once instead of leaving the old text until the first tick.
    refreshOutTime();
    ItemSections::showGetWays(list.getWays, *item, {this, &ItemTipsView::onGetWayClick});
    _ui.panel.saleMark->setState(item->getMarketType() > 0 && item->isBind == 0 ? 1 : 0);
    list->jumpToTop();
}

void ItemTipsView::refreshOutTime() {
    _ui.panel.list.outTime->setText(ItemTipTexts::timeLimit(*_data));
}

void ItemTipsView::onGetWayClick(const GetWay& way) {
    // Without a guild the link is not followed and the tip stays open.
    if (way.link == BagDefine::Source::GUILD_BOSS && !GetWayLinks::checkHasGuild()) return;
    PropsController::get().openGetWayLink({.id = way.link, .itemTid = _data->itemTid, .argument = way.argument});
    close();
}
