/*
 * Gives the small tab frame its tabs and title, and refreshes the red dots when exchange counts
 * change or the page has marked its entries as seen.
 */
#include "zelgame/exchange/view/ExchangeView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/exchange/ExchangeEvents.h"
#include "zelgame/exchange/model/constData/ExchangeDefine.h"

TabList ExchangeView::getTabList() {
    return ExchangeDefine::TabList();
}

std::string ExchangeView::getViewTitle() {
    return lang(text::WordExchange);
}

void ExchangeView::addAllGlobalEventHandler() {
    // The frame's own handlers are kept by calling the base.
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateExchangeInfo, Event::RefreshExchangeRed>([this] { onUpdateRedDot(); });
}
