/*
 * Frames the hall's tabs and asks the server for the day's data when the player comes back to the
 * hall from a window above it. The flag _isCovered links the two UI events: showing sets it, and
 * closing clears it once the hall is on top again.
 */
#include "zelgame/playhall/view/PlayHallView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "texts/playhall.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

void PlayHallView::active(std::optional<int> tab, std::optional<int> sub) {
    _isCovered = false;
    FrameSmallTabView::active(tab, sub);
}

TabList PlayHallView::getTabList() {
    TabList tabs = PlayHallDefine::getTabList();
    std::erase_if(tabs, [](const TabListEntry& entry) {
        // An entry without an isOpen function is kept in any case; the others go while their
        // function is locked.
        return entry.isOpen && !FuncOpenController::get().isFuncOpen(*entry.isOpen);
    });
    return tabs;
}

std::string PlayHallView::getViewTitle() {
    return lang(text::HallTitle);
}

void PlayHallView::addAllGlobalEventHandler() {
    TabFrame::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::PlayHallEnterIconRed>(&PlayHallView::onUpdateRedDot);
    addGlobalEventHandler<Event::UIShow>(&PlayHallView::onOtherShown);
    addGlobalEventHandler<Event::UIClose>(&PlayHallView::onOtherClosed);
}

void PlayHallView::onOtherShown() {
    // The event may come while the hall itself is the top window, and that does not count as
    // covering.
    if (!game().ui().isTopModal(*this)) _isCovered = true;
}

// What the player did in the window over the hall (a challenge, a purchase) may have changed the day's counts, which
// the server tells only when asked.
void PlayHallView::onOtherClosed() {
    // With two windows above the hall, closing the upper one stops here; closing the lower one
    // sends a single request.
    if (!_isCovered || !game().ui().isTopModal(*this)) return;
    _isCovered = false;
    PlayHallController::get().csActivityData();
}
