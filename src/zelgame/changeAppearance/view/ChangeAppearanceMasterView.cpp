/*
 * Supplies the window's tabs and keeps their red dots current. A change of the act figures
 * refreshes the dots at once, a change of the bag only when touchesAppearance accepts it.
 */
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"

#include "zelgame/bag/BagEvents.h"
#include "zelgame/changeAppearance/ChangeAppearanceEvents.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/common/frames/TabListEntry.h"

void ChangeAppearanceMasterView::active(std::optional<int> kind, std::optional<int> modelId) {
    FullScreenViewMaster::active(kind, modelId);
}

TabList ChangeAppearanceMasterView::getTabList() {
    return ChangeAppearanceDefine::TabView();
}

void ChangeAppearanceMasterView::addAllGlobalEventHandler() {
    // The base class registers handlers of its own, which would be lost without this call.
    FullScreenViewMaster::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdateActFigure>([this] { onUpdateRedDot(); });
    addGlobalEventHandler<Event::BagRefresh>([this](const Event::BagRefresh& change) {
        if (ChangeAppearanceDefine::touchesAppearance(change)) onUpdateRedDot();
    });
}
