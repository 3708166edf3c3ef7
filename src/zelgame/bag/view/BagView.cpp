/*
 * Supplies the frame with the bag's tabs and title, and sends three global events to one inherited
 * handler, which refreshes the red dots.
 */
#include "zelgame/bag/view/BagView.h"

#include "core/utils/Lang.h"
#include "texts/bag.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/pet/PetEvents.h"

TabList BagView::getTabList() {
    return BagDefine::getTabList();
}

std::string BagView::getViewTitle() {
    return lang(text::BagTitle);
}

void BagView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDecomposePetRed, Event::BAG_CAN_DECOMPOSE_RED_DOC, Event::BagBtnRedDoc>(
        &BagView::onUpdateRedDot);
}
