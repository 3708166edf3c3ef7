/*
 * Shows the prizes given to active, or brought later by the award event, and both ways end in
 * showAll, which redraws prizes and button and starts the countdown. The number of prizes picks
 * the layout and also the kind of draw offered again. The window sends no draw itself: the draw
 * button, the confirm button and the end of the countdown all go through closeWith, whose event
 * hands the box window the chosen kind or nothing.
 */
#include "zelgame/beautyLottery/view/BeautyLotteryDrawAwardView.h"

#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/beautyLottery.h"
#include "texts/common.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/DrawCosts.h"
#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// A template because the single prize and the list items have different layout types that share
// the member names used here.
template <class Cell>
void fillAwardPrize(const Cell& cell, const DrawAwardEntry& prize) {
    LotteryPrizeCells::show(cell.conItem, prize.item);
    cell.conItem.imgLight->setVisible(prize.is_server_log == 1);
    cell.rlblName->setText("<text align='center'>" + LotteryPrizeCells::colouredName(prize.item.tid) + "</text>");
}

}  // namespace

void BeautyLotteryDrawAwardView::onCreate() {
    _ui.lblCountTime->setTextColor("good");
    _ui.lblFree->setText(lang(text::FreeDraw));
}

void BeautyLotteryDrawAwardView::bindAllEvents() {
    bindEvent(_ui.btnDraw, &BeautyLotteryDrawAwardView::onDraw);
    bindEvent(_ui.btnConfirm, [this] { closeWith({}); });
    bindEvent(_ui.conMultiAward.pgvAwardItemList, zel::ItemAdd, &BeautyLotteryDrawAwardView::onItemAdd);
}

void BeautyLotteryDrawAwardView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BeautyLotteryDrawAwardView::onAward);
}

void BeautyLotteryDrawAwardView::active(const DrawAwardViewArgs& args) {
    _awards = args.awardDataList;
    _voType = args.voType;
    _ui.conMultiAward.imgTitle->setPictureName(args.titleUrl);
    // One prize is headed like many, so the player reads what the window is.
    _ui.conSingleAward.imgTitle->setPictureName(args.titleUrl);
    showAll();
}

void BeautyLotteryDrawAwardView::deactive() {
    _reveal.stop();
    // The list is emptied and the title effect taken off both layouts, whichever was shown, so the
    // next opening starts from neither.
    _ui.conMultiAward.pgvAwardItemList->reset(0);
    WidgetEffects::removeEffect(_ui.conSingleAward.conTitleEffect, TITLE_EFFECT);
    WidgetEffects::removeEffect(_ui.conMultiAward.conTitleEffect, TITLE_EFFECT);
}

void BeautyLotteryDrawAwardView::onAward(const Event::UpdateBeautyLotteryAward& event) {
    _awards = event.awardDataList;
    showAll();
}

void BeautyLotteryDrawAwardView::showAll() {
    showPrizes();
    showDrawButton();
    // Running out of time counts as confirming: the window closes with no further draw chosen.
    _reveal.startCountdown(
        [this](int secondsLeft, bool) { _ui.lblCountTime->setText(lang(text::SecondsLeftHint, secondsLeft)); },
        [this] { closeWith({}); });
}

LotteryBoxState& BeautyLotteryDrawAwardView::box() const {
    const BeautyLotteryModel& model = BeautyLotteryController::getModel();
    // Any type other than GIRL_BOX reads the super box.
    if (_voType == BeautyLotteryController::GIRL_BOX) return *model.getBeautyLotteryVo();
    return *model.getSuperLotteryVo();
}

int BeautyLotteryDrawAwardView::getDrawKind() const {
    // An empty list counts as ten draws here, since only a size of exactly one means a single
    // draw.
    return _awards.size() == 1 ? LotteryBoxState::ONCE : LotteryBoxState::TEN_TIMES;
}

void BeautyLotteryDrawAwardView::showPrizes() {
    // Without prizes the layout is left as it is, while showAll still goes on to the button and
    // the countdown.
    if (_awards.empty()) return;
    const bool isSingle = _awards.size() == 1;
    _ui.conSingleAward->setVisible(isSingle);
    _ui.conSingleAward.conAwardItem->setVisible(isSingle);
    _ui.conMultiAward->setVisible(!isSingle);
    if (isSingle) {
        fillAwardPrize(_ui.conSingleAward.conAwardItem, _awards.front());
        WidgetEffects::addEffectRo(_ui.conSingleAward.conAwardItem, DrawReveal::APPEAR_EFFECT, {.once = true});
        WidgetEffects::addEffectRo(_ui.conSingleAward.conTitleEffect, TITLE_EFFECT);
        return;
    }
    // The stagger starts before the list is filled, because onItemAdd hands each new cell to
    // _reveal.present.
    _reveal.startStagger();
    // Passing through zero drops the cells of an earlier result first, so ten prizes after ten
    // prizes are more than a reset to the same count.
    _ui.conMultiAward.pgvAwardItemList->reset(0);
    _ui.conMultiAward.pgvAwardItemList->reset(countOf(_awards));
    WidgetEffects::addEffectRo(_ui.conMultiAward.conTitleEffect, TITLE_EFFECT);
}

void BeautyLotteryDrawAwardView::onItemAdd(const zel::ItemEvent& event) {
    // Indexes run from 0, so with ten prizes 9 is the last one accepted. The reveal is given the
    // place counted from 1.
    if (event.index >= countOf(_awards)) return;
    const layout::BeautyLotteryDrawAwardView::ConMultiAward::ConAwardItem cell{event.item};
    fillAwardPrize(cell, _awards.at(static_cast<std::size_t>(event.index)));
    _reveal.present(event.item, cell.conItem.conEffect, event.index + 1);
}

void BeautyLotteryDrawAwardView::showDrawButton() {
    const LotteryBoxState& state = box();
    const std::int64_t gold = MainPlayData::get().getGold();
    const auto showCost = [this, gold](std::int64_t price, const char* picture, bool isCard) {
        _ui.conCost.lblDrawCost->setText(price);
        // A card price keeps the normal colour because it is shown only after the bag was found to
        // hold enough. For gold, a price equal to the gold held still counts as affordable: with
        // 100 gold, 100 is normal and 101 takes the short colour.
        _ui.conCost.lblDrawCost->setTextColor(isCard || price <= gold ? DrawCosts::ONCE_COLOUR
                                                                      : DrawCosts::SHORT_COLOUR);
        _ui.conCost.imgDrawCost->setPictureName(picture);
    };
    const bool isOnce = getDrawKind() == LotteryBoxState::ONCE;
    // A free draw applies to the single kind only, so ten draws show their price even while a free
    // one is left.
    const bool isFree = isOnce && state.hasOnceFreeCount();
    _ui.lblFree->setVisible(isFree);
    _ui.conCost->setVisible(!isFree);
    _ui.btnDraw.lblName->setText(lang(isOnce ? text::DrawOnceAgain : text::DrawTenAgain));
    if (isFree) return;
    if (!isOnce) return showCost(state.getTenTimesGoldCost(), DrawCosts::GOLD_PICTURE, false);
    // A single draw shows its price in cards when the bag has enough of them, and in gold
    // otherwise.
    if (state.hasEnoughConsumeItemInBag()) {
        const bool isGirlBox = _voType == BeautyLotteryController::GIRL_BOX;
        return showCost(state.getOnceConsumeItemCount(),
                        isGirlBox ? DrawCosts::GIRL_CARD_PICTURE : DrawCosts::SUPER_CARD_PICTURE, true);
    }
    showCost(state.getOnceGoldCost(), DrawCosts::GOLD_PICTURE, false);
}

void BeautyLotteryDrawAwardView::onDraw() {
    const int kind = getDrawKind();
    // If the draw can't be paid, the player gets the gold tip and the window closes with no kind,
    // so the box window starts nothing.
    if (!box().checkLotteryEnable(kind)) {
        UIUtil::openGoldNotEnoughTipsView();
        return closeWith({});
    }
    closeWith(kind);
}

void BeautyLotteryDrawAwardView::closeWith(std::optional<int> drawType) {
    close();
    // The event goes out even when no draw was chosen, because the box window waits for it to
    // unlock its buttons and send its slots back.
    fireGlobalEvent(Event::CloseBeautyLotteryDrawView{drawType});
}
