/*
 * Supplies two tab frames with their sorted tabs, titles and red dot events. The base frame does
 * the rest through the overrides here.
 */
#include "zelgame/openactivity/view/OpenActivityFrames.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/openactivity_pay.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace {

// Takes the list by value and sorts that copy. The sort must stay stable, because two pay tabs
// have the same order number.
TabList byOrder(TabList tabs) {
    std::ranges::stable_sort(tabs, std::ranges::less{}, &TabListEntry::order);
    return tabs;
}

}  // namespace

TabList OpenActivityView::getTabList() {
    return byOrder(OpenActivityDefine::TabList());
}

std::string OpenActivityView::getViewTitle() {
    return lang(text::OpenActivityTitle);
}

// Gives the page for an id that has no tab; any other id yields an empty name.
std::string OpenActivityView::getUnlistedPage(int id) const {
    switch (id) {
        case OpenActivityDefine::LevyInMess: return "OpenActivityLevyInMessView";
        case OpenActivityDefine::SevenDays: return "OpenActivitySevenDaysView";
        default: return {};
    }
}

void OpenActivityView::addAllGlobalEventHandler() {
    using namespace Event;
    // The base class registers its own handlers first; this override adds to them, so dropping the
    // call would lose them.
    FrameSmallTabView::addAllGlobalEventHandler();
    // One handler serves all these events, since data arriving or an award being claimed can each
    // change a dot.
    addGlobalEventHandler<OpenActivityFirstPayGroupDataInit, OpenActivityFirstPayGroupAfterGetAward,
                          OpenActivityAccPayRebateDataInit, OpenActivityAccPayRebateAfterGetAward,
                          OpenActivityLevyInMessDataInit, OpenActivityLevyInMessAfterGetAward,
                          OpenActivitySevenDaysTargetDataInit, OpenActivitySevenDaysTargetAfterGetAward,
                          OpenActivitySevenDaysPayDataInit>(&OpenActivityView::onUpdateRedDot);
}

TabList OpenActivityXFFBView::getTabList() {
    return byOrder(OpenActivityDefine::XFFBTabList());
}

std::string OpenActivityXFFBView::getViewTitle() {
    return lang(text::SkillFeedbackName);
}

void OpenActivityXFFBView::addAllGlobalEventHandler() {
    FrameSmallTabView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::OpenActivityXFFeedbackEnterIconRed>(&OpenActivityXFFBView::onUpdateRedDot);
}
