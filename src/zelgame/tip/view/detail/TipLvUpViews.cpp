/*
 * Fills the dialog that offers a level-up item for use and the tip that describes one. Both read
 * the starting level from effect parameter 1 of the item and show it with the level after it, and
 * both put an effect into an area that deactive empties again.
 */
#include "zelgame/tip/view/detail/TipLvUpViews.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/vip/VipController.h"

namespace {

/// By LevelItemKind.
constexpr std::array LEVEL_ITEM_EFFECTS{70041, 70062, 70057};

void showLevelStep(const layout::LevelStep& step, int from) {
    step.labFrom->setText(from);
    step.labTo->setText(from + 1);
}

}  // namespace

void TipDialogUseLvUpPropView::bindAllEvents() {
    bindEvent(_ui.btn_close, &TipDialogUseLvUpPropView::close);
    bindEvent(_ui.btnGoAndCheck, [this] {
        close();
        if (!_item) return VipController::get().openEnter(1);
        BagController::get().reqBagUseById(_item->getId(), 1);
    });
}

void TipDialogUseLvUpPropView::active(const Item& item) {
    _item = item;
    // An item without the parameter reads 0 to 1; no item at all reads 64 to 65.
    showLevelStep(_ui.step, item ? item->getEffectParam(1).value_or(0) : ADVERTISED_LEVEL);
    UIUtil::addEffect(_ui.effectArea, LEVEL_ITEM_EFFECTS.front());
    _ui.btnGoAndCheck->setText(item ? lang(text::UseNow) : lang(text::WordGoTo));
    _ui.labGetPath->setVisible(!item);
}

void TipLvUpPropView::deactive() {
    TimedItemTip::deactive();
    _ui.panel.effectArea->destroyAllChildren();
}

void TipLvUpPropView::refreshUIByData(const Item& item) {
    setItem(item);
    const int kind =
        static_cast<int>(ItemTipTexts::levelItemKind(*item).value_or(ItemTipTexts::LevelItemKind::PlayerLevel));
    const auto& panel = _ui.panel;
    showLevelStep(panel.step, item->getEffectParam(1).value_or(0));
    panel.imgName->setState(kind);
    // The states of detail run against the kind: of three effects, kind 0 gives state 3 and kind 2
    // gives state 1.
    panel.detail->setState(countOf(LEVEL_ITEM_EFFECTS) - kind);
    // A refresh can come while the tip is open, so the last effect goes first or the two would
    // overlap.
    panel.effectArea->destroyAllChildren();
    UIUtil::addEffect(panel.effectArea, nth(LEVEL_ITEM_EFFECTS, kind));
    panel.labDescription->setText(item->getItemDes());
}
