/*
 * Keeps the opened gifts as a stack and shows the last one. active() pushes a gift, close() pops
 * it and shows the one below, and deactive() drops them all. The choice and the stepper are shared
 * by all entries, so showTopEntry() resets them each time.
 */
#include "zelgame/bag/view/ChooseGiftAwardView.h"

#include "core/ui/UIUtil.h"
#include "schema/award.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

void ChooseGiftAwardView::bindAllEvents() {
    bindEvent(_ui.btnLeft, [this] { _ui.lvAwards->jumpToTop(); });
    bindEvent(_ui.btnRight, [this] { _ui.lvAwards->jumpToBottom(); });
    bindEvent(_ui.scCount.btnConfirm, &ChooseGiftAwardView::close);
    bindEvent(_ui.scCount.wtChoose.btnCancel, &ChooseGiftAwardView::close);
    bindEvent(_ui.scCount.wtChoose.btnConfirmMore, &ChooseGiftAwardView::onConfirm);
}

void ChooseGiftAwardView::active(const Item& gift, int mode) {
    _showDataList.push_back({gift, mode == Choose});
    showTopEntry();
}

void ChooseGiftAwardView::deactive() {
    _showDataList.clear();
    _stepper.stop();
}

void ChooseGiftAwardView::close() {
    if (_showDataList.size() <= 1) return BaseView::close();
    _showDataList.pop_back();
    showTopEntry();
}

void ChooseGiftAwardView::showTopEntry() {
    const Entry& entry = _showDataList.back();
    // Returning to a lower gift therefore needs a new choice, even if one was made there before.
    _chooseTid.reset();
    _stepper.reset(entry.gift->cnt);
    _ui.scCount->setState(entry.canChoose ? 1 : 0);
    _ui.lvAwards->clearItems();
    const GiftDataRow& gift = *confById(table::gift_data, entry.gift->getEffectParam(1).value_or(0));
    for (int index = 0; const RewardRecord& reward : gift.choice_list) {
        const Item item = PropsVo::createByData({.itemTid = reward.tid, .cnt = reward.num});
        const auto cell = _ui.lvAwards->addItem<layout::ChooseAward::Award>();
        PropItem::createItem(cell.goodsicon, item);
        cell.name->setText(item->getName());
        UIUtil::setNameColorByStep(cell.name, item->getDefaultcolor(), NameColors::ExceptBag);
        cell.btnChoose->setVisible(entry.canChoose);
        // The index and template are copied, since the click comes after the loop has ended.
        bindEvent(cell.btnChoose, [this, index, tid = reward.tid] { choose(index, tid); });
        ++index;
    }
    _ui.lvAwards->jumpToTop();
}

// Cells are matched by index and not by template, so that two rewards of the same template aren't
// both marked.
void ChooseGiftAwardView::choose(int index, int tid) {
    _chooseTid = tid;
    for (int other = 0; other < _ui.lvAwards->getItemCount(); ++other)
        layout::ChooseAward::Award{_ui.lvAwards->getItem(other)}.btnChoose->setSelected(other == index);
}

void ChooseGiftAwardView::onConfirm() {
    if (!_chooseTid) return TipController::get().showMsgOnNode("请选择要获得的奖励");
    // Has to come before close(), which removes the entry whose item id is sent. With two gifts
    // stacked, confirming the upper one then shows the lower one again.
    BagController::get().reqBagUseOneID(_showDataList.back().gift->itemId, _stepper.getCount(), {*_chooseTid});
    close();
}
