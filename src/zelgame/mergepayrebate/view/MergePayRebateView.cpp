/*
 * Fills the tab window of the merge rebate: the tab list is taken from a shared definition,
 * filtered and sorted on each request, and three rebate events lead to the red dot refresh.
 */
#include "zelgame/mergepayrebate/view/MergePayRebateView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/mergepayrebate.h"
#include "zelgame/mergepayrebate/MergePayRebateEvents.h"
#include "zelgame/mergepayrebate/model/constData/MergePayRebateDefine.h"

void MergePayRebateView::active(std::optional<int> tab, const ViewArg& sub) {
    FrameSmallTabView::active(tab, sub);
}

TabList MergePayRebateView::getTabList() {
    TabList tabs = MergePayRebateDefine::TabList();
    // An entry without an isListed condition stays; it goes only when its condition exists and
    // gives false.
    std::erase_if(tabs, [](const TabListEntry& entry) { return entry.isListed && !entry.isListed(); });
    // Stable, so tabs of equal order keep the sequence of the definition.
    std::ranges::stable_sort(tabs, {}, &TabListEntry::order);
    return tabs;
}

std::string MergePayRebateView::getViewTitle() {
    return lang(text::MergePayRebateTitle);
}

void MergePayRebateView::addAllGlobalEventHandler() {
    using namespace Event;
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<MergeDayRebateDataInit, MergeDayRebateAfterGetAward, MergeAccRebateUpdate>(
        &MergePayRebateView::onUpdateRedDot);
}
