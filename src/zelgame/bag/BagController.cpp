/*
 * Opens the bag's windows and ties the bag's model to the rest of the game at start, at logout and
 * when an item expires. The opening methods go through openOrRefill with the values the window
 * needs, and the gift window serves both choosing and viewing, told apart by its mode. The two
 * coin flights share one helper and differ only in the icon and the highlight they name.
 */
#include "zelgame/bag/BagController.h"

#include <algorithm>

#include "core/GameScene.h"
#include "core/ui/UIUtil.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagDrugUseView.h"
#include "zelgame/bag/view/BagView.h"
#include "zelgame/bag/view/ChooseGiftAwardView.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/tip/view/TipOpening.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

// The two member pointers select the currency: one finds the icon the coins fly to, the other is
// handed to the effect together with the bar. With no currency bar there is no target, and nothing
// flies.
void flyCoinsToBar(engine::Vec2 start, int count, Ptr<zel::Widget> (TopCurrencyView::*getIcon)() const,
                   void (TopCurrencyView::*highlight)()) {
    const auto bar = game().ui().findView<TopCurrencyView>();
    if (!bar) return;
    const engine::Vec2 icon = ((*bar).*getIcon)()->getDerivedPosition();
    UIUtil::goldFlyEffect(game().scene().uiEffectLayer, start, icon, count, {bar.get(), highlight});
}

}  // namespace

void BagController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BagController::onBagItemExp);
}

void BagController::gameStartCallback() {
    constexpr int FIREWORKS[] = {32320001, 32320002};
    requestDressList();
    // One firework of either kind is enough, and the window is opened once even when both are
    // held.
    if (std::ranges::any_of(FIREWORKS, [](int tid) { return getModel().getCntByItemTId(tid) > 0; })) {
        NewYearActivityController::get().openFireworksUseView();
    }
}

// A lost connection keeps the stores: a session can be resumed without the server sending them again.
void BagController::backLogin() {
    getModel().clearData();
    getModel().clearStrengData();
}

void BagController::openEnter() {
    openEnter(BagDefine::BagTab::ALL);
}

void BagController::openEnter(int tab) {
    openOrRefill<BagView>(nullptr, tab);
}

void BagController::openChooseAward(const Item& gift) {
    openOrRefill<ChooseGiftAwardView>(nullptr, gift, ChooseGiftAwardView::Choose);
}

void BagController::checkChooseAwardInfo(const Item& gift) {
    openOrRefill<ChooseGiftAwardView>(nullptr, gift, ChooseGiftAwardView::ViewOnly);
}

void BagController::openBagDrugUseView(int type) {
    openOrRefill<BagDrugUseView>(nullptr, type);
}

void BagController::goldFlyToTop(engine::Vec2 start, int count) {
    flyCoinsToBar(start, count, &TopCurrencyView::getGoldIcon, &TopCurrencyView::setGoldIconHighLight);
}

void BagController::bindGoldFlyToTop(engine::Vec2 start, int count) {
    flyCoinsToBar(start, count, &TopCurrencyView::getBindGoldIcon, &TopCurrencyView::setBindGoldIconHighLight);
}

void BagController::onBagItemExp(const Event::BagItemExp& event) {
    // An expired item changes no store, yet it no longer counts, so the chip number kept in
    // MainPlayData has to be worked out again. The lookup covers the bag store only, and other
    // items are ignored.
    const Item item = getModel().getUnitByItemId(event.itemId);
    if (item && item->itemTid == BagDefine::BAG_PETSKILLCHIP_ITEM_ID) getModel().refreshPetSkillChp();
}
