#include "zelgame/bag/BagController.h"

#include <algorithm>

#include "zelgame/bag/model/BagModel.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"

void BagController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BagController::onBagItemExp);
}

void BagController::gameStartCallback() {
    constexpr int FIREWORKS[] = {32320001, 32320002};
    requestDressList();
    if (std::ranges::any_of(FIREWORKS, [](int tid) { return getModel().getCntByItemTId(tid) > 0; })) {
        NewYearActivityController::get().openFireworksUseView();
    }
}

// A lost connection keeps the stores: a session can be resumed without the server sending them again.
void BagController::backLogin() {
    getModel().clearData();
    getModel().clearStrengData();
}

void BagController::onBagItemExp(const Event::BagItemExp& event) {
    const Item item = getModel().getUnitByItemId(event.itemId);
    if (item && item->itemTid == BagDefine::BAG_PETSKILLCHIP_ITEM_ID) getModel().refreshPetSkillChp();
}
