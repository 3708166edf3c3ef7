/*
 * Prompts for the pool whose type active() receives, and keeps that pool for the button handlers.
 * Confirming leads either to the count dialog for the pool's potion or to the shop's gold tab.
 */
#include "zelgame/bag/view/BagDrugUseView.h"

#include "core/utils/Lang.h"
#include "texts/bag.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagUseView.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

void BagDrugUseView::bindAllEvents() {
    bindEvent(_ui.btn_sure, &BagDrugUseView::onSureClicked);
    bindEvent(_ui.btn_cancel, &BagDrugUseView::close);
    // Saved as soon as the box is toggled, so the choice holds even when the player then cancels.
    bindEvent(_ui.cbNoHint, [this] { _pool.setSilencedToday(_ui.cbNoHint->isSelected()); });
}

void BagDrugUseView::active(int type) {
    _pool = {type};
    setTitle(lang(text::BloodPoolTitle));
    _ui.content->setText(lang(type == BloodPool::PLAYER ? text::PlayerBloodPoolEmpty : text::PetBloodPoolEmpty));
    _ui.btn_sure->setText(lang(_pool.hasRefill() ? text::WordUseItem : text::WordBuy));
    _ui.cbNoHint->setSelected(_pool.isSilencedToday());
}

void BagDrugUseView::onSureClicked() {
    close();
    // Asked again on the click, since the potions may have changed after active() chose the
    // button's text.
    if (!_pool.hasRefill()) return ShopController::get().openEnter(ShopDefine::ViewTab::Gold, _pool.getPotionTid());
    if (const auto dialog = game().ui().open<BagUseView>())
        dialog->onRefreshUI(BagModel::get().getItemByTid(_pool.getPotionTid()));
}
