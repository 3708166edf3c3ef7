/*
 * Runs the smithy window on the tabbed full-screen frame. The frame drives the tabs and pages,
 * while the code here hands it the tab list and title, changes the background with the shown page,
 * and refreshes the red dots on the listed events.
 */
#include "zelgame/forging/view/ForgingView.h"

#include "core/CoreEvents.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/forging/ForgingEvents.h"
#include "zelgame/forging/model/constData/ForgingConst.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

void ForgingView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    closeGuideWhenIdle(*this, getCloseButton(), {EQUIP_STRENGTH_GUIDE, 3}, {{EQUIP_STRENGTH_GUIDE, 2}});
}

void ForgingView::active(std::optional<int> tab) {
    FullScreenViewMaster::active(tab);
    setBgImg(std::string(ForgingConst::tabBackground(ForgingConst::Tab::Strength)));
}

TabList ForgingView::getTabList() {
    return ForgingConst::TabView();
}

std::string ForgingView::getViewTitle() {
    return lang(text::ForgingName);
}

void ForgingView::addAllGlobalEventHandler() {
    FullScreenViewMaster::addAllGlobalEventHandler();
    using namespace Event;
    addGlobalEventHandler<UpdateCopper, UpdateComposeRed, EquipStrengRes, BlessFull>([this] { onUpdateRedDot(); });
}

void ForgingView::setPageVisible(int position, bool isShown) {
    // Positions count from 1 and the tab data from 0, so position 1 reads entry 0. Hiding a page
    // leaves the background alone.
    if (isShown) setBgImg(std::string(ForgingConst::tabBackground(getTabData().at(position - 1).id)));
}
