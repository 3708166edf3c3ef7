/*
 * Opens the tabbed window on a requested page and has its red dots updated on four love events.
 */
#include "zelgame/love/view/LoveView.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/love/model/constData/LoveDefine.h"

// Position 3 becomes entry id 2; 0, a negative number or none falls back to the overview.
void LoveView::active(std::optional<int> tab) {
    // The entries' ids are their positions less one, and the frame takes an id first.
    FrameSmallTabView::active(tab && *tab >= 1 ? *tab - 1 : LoveDefine::General);
}

// An id that findTab answers with 0 leaves the current page as it is.
void LoveView::selectEntry(int id) {
    if (const int position = findTab(id); position != 0) choosePage(position);
}

TabList LoveView::getTabList() {
    return LoveDefine::tabList();
}

std::string LoveView::getViewTitle() {
    return lang(text::WordLove);
}

void LoveView::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    using namespace Event;
    addGlobalEventHandler<LoveLoveValueChanged, LoveAfterGetTaskAward, LoveAfterGetStageAward, LoveUpdateInfo>(
        &LoveView::onUpdateRedDot);
}
