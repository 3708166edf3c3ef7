/*
 * Supplies the tabbed frame with the title and with the pages offered at the moment, and listens
 * to the offers' events so that the red dots follow them.
 */
#include "zelgame/welfare/view/WelfareView.h"

#include "core/utils/Lang.h"
#include "texts/welfare.h"
#include "zelgame/exchange/ExchangeEvents.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/investPlan/InvestPlanEvents.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/welfare/WelfareEvents.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

void WelfareView::active(std::optional<int> page) {
    FrameSmallTabView::active(page);
}

TabList WelfareView::getTabList() {
    return WelfareDefine::offeredPages();
}

std::string WelfareView::getViewTitle() {
    return lang(text::WelfareTitle);
}

void WelfareView::addAllGlobalEventHandler() {
    // This override hides the frame's version, so whatever handlers the frame adds are registered
    // only through this call.
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::InvestPlanUpate, Event::VipLvUp, Event::HundredAfterGetAward,
                          Event::UpdateExchangeInfo, Event::RefreshExchangeRed>(&WelfareView::onUpdateRedDot);
}
