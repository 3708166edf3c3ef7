#include "zelgame/playhall/view/PlayHallView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/playhall.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

void PlayHallView::active(std::optional<int> tab, std::optional<int> sub) {
    FrameSmallTabView::active(tab, sub);
}

TabList PlayHallView::getTabList() {
    TabList tabs = PlayHallDefine::getTabList();
    std::erase_if(tabs, [](const TabListEntry& entry) {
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
}
