/*
 * Runs the girl box window: slots, costs, both kinds of draw and the ways to related windows. A
 * draw result gathers the slots in the middle and then opens the award window; when that closes,
 * the slots fly back, and a draw chosen there is sent only at the end of the flight. Between
 * choice and sending, the draw is kept in _drawAgain with the model's draw latch taken, and either
 * the flight's end or deactive empties it. Buttons are locked when the result arrives and unlocked
 * when the award window closes or the view is refreshed.
 */
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"

#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "texts/beautyLottery.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/BeautyLotteryEvents.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/DrawCosts.h"
#include "zelgame/beautyLottery/view/LotteryPrizeCells.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/PetExchangeEvents.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto GIRL_BOX_BACKGROUND = "jpg/beautyLotteryView.jpg";
constexpr auto GIRL_RESULT_TITLE = "img_beautyLotteryDrawResult.png";
constexpr engine::Vec2 BURST_OFFSET{25, 0};
constexpr engine::Vec2 SLOT_EFFECT_OFFSET{0, -10};
constexpr int GIRL_BOX_LOG = 1;

Ptr<BeautyLotteryVo> girlBox() {
    return BeautyLotteryController::getModel().getBeautyLotteryVo();
}

}  // namespace

void BeautyLotteryView::onCreate() {
    _ui.btnOnce.lblOnceLottery->setText(lang(text::GirlBoxDrawOnce));
    _ui.btnTenTimes.lblTenTimesLottery->setText(lang(text::GirlBoxDrawTen));
    _ui.lblOnceFree->setText(lang(text::GirlBoxFreeOnce));
    _ui.conOnceCost->setVisible(false);
    _ui.conTenTimesCost->setVisible(false);
    _ui.conExtraAwardTip->setVisible(false);
    _ui.imgBg->setPictureName(GIRL_BOX_BACKGROUND);
    _ui.conLotteryCount.imgBg->setParam("scale_disabled", "1");
    NotchFit::narrowWidth(*_ui.conTitle);
}

void BeautyLotteryView::bindAllEvents() {
    bindEvent(_ui.conTitle.btnClose, [this] { close(); });
    bindEvent(_ui.btnOnce, [this] { onDraw(LotteryBoxState::ONCE); });
    bindEvent(_ui.btnTenTimes, [this] { onDraw(LotteryBoxState::TEN_TIMES); });
    bindEvent(_ui.btnSuperLottery, [this] { _gauge.onPressed(true); });
    bindEvent(_ui.conLotteryCount.imgBg, [this] { _gauge.onPressed(false); });
    bindEvent(_ui.btnLog, [] { BeautyLotteryController::get().openBeautyLotteryLogView(GIRL_BOX_LOG); });
    bindEvent(_ui.btnExchange, [this] { leaveTo([] { PetExchangeController::get().openView({}, {}, true); }); });
    bindEvent(_ui.btnTalent, [this] { leaveTo([] { PetTalentLoftController::get().openEnter(1, true); }); });
    bindEvent(_ui.conTitle.btnRule, [this] {
        TipController::get().showHelp(lang(text::GirlBoxRules), _ui.conTitle.btnRule->getScreenCenter());
    });
    for (int slot = 1; slot <= BeautyLotteryVo::SLOT_COUNT; ++slot) {
        const auto& widgets = nth(_ui.conItem, slot);
        // Not every slot's layout need have each widget, so they are tested before use here and in
        // showSlot.
        if (widgets.imgIcon) {
            widgets.imgIcon->setParam("scale_disabled", "1");
            bindEvent(widgets.imgIcon,
                      [this, slot] { leaveTo([slot] { PetExchangeController::get().openView({}, slot, true); }); });
        }
    }
}

void BeautyLotteryView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBeautyLotteryView>(&BeautyLotteryView::refreshAll);
    addGlobalEventHandler<Event::BeautyLotteryCallBack>(&BeautyLotteryView::onResult);
    addGlobalEventHandler(&BeautyLotteryView::onBagRefresh);
    addGlobalEventHandler<Event::UpdateSuperLotteryActivateState>(&BeautyLotteryView::onActivateState);
    addGlobalEventHandler(&BeautyLotteryView::onActivated);
    addGlobalEventHandler(&BeautyLotteryView::onResultClosed);
    addGlobalEventHandler<Event::PetExchangeRedPtChange>(&BeautyLotteryView::refreshRedDots);
}

void BeautyLotteryView::active() {
    // A new opening starts with no draw waiting from an earlier one.
    _drawAgain.reset();
    refreshAll();
}

void BeautyLotteryView::deactive() {
    _flight.stop();
    _gauge.stop();
    // A draw again that was reserved but never sent frees its request.
    if (std::exchange(_drawAgain, std::nullopt)) BeautyLotteryController::getModel().girlDrawLatch().release();
}

void BeautyLotteryView::refreshAll() {
    showSlots();
    showCosts();
    _gauge.refreshArea();
    refreshRedDots();
    DrawCosts::setTouchable(_ui, true);
}

void BeautyLotteryView::refreshRedDots() {
    UIUtil::setRedDocVisible(_ui.btnTalent, PetTalentLoftController::get().isShowRedDotAll());
    UIUtil::setRedDocVisible(_ui.btnExchange, PetExchangeController::getModel().getRedPtFlag());
}

void BeautyLotteryView::showSlots() {
    // A board of the wrong size is only logged. The loop still visits each slot, and one without
    // an entry is skipped by showSlot.
    if (const int entries = countOf(girlBox()->getItemDataList()); entries != BeautyLotteryVo::SLOT_COUNT)
        Logger::logOnce(LL_WARN, fmt::format("the girl box's board has {} entries for its 14 slots", entries));
    for (int slot = 1; slot <= BeautyLotteryVo::SLOT_COUNT; ++slot) showSlot(slot);
}

void BeautyLotteryView::showSlot(int slot) {
    const auto& widgets = nth(_ui.conItem, slot);
    // The slot is handed to the flight before its entry is looked up, because the flights use all
    // slots, even one that has no prize.
    _flight.place(slot, widgets);
    const RewardRecord* entry = girlBox()->getItemDataList(slot);
    if (!entry) return;
    // The number is how many of the item the player holds, not how many the prize gives.
    if (widgets.lblCount) widgets.lblCount->setText(BagController::getModel().getCntByItemTId(entry->tid));
    if (widgets.conItem) LotteryPrizeCells::show(widgets.conItem, *entry);
    // The handler carries the item id of the current board, so it is bound again whenever the
    // slots are shown.
    if (widgets.btnChip) bindEvent(widgets.btnChip, [this, slot, tid = entry->tid] { onChip(slot, tid); });
    if (widgets.conEffect) {
        // Removing the effect first keeps repeated refreshes from stacking copies of it.
        WidgetEffects::removeEffect(widgets.conEffect, SLOT_EFFECT);
        WidgetEffects::addEffectRo(widgets.conEffect, SLOT_EFFECT, {.offset = SLOT_EFFECT_OFFSET});
    }
}

void BeautyLotteryView::showCosts() {
    DrawCosts::show(_ui, *girlBox(), DrawCosts::GIRL_CARD_PICTURE);
}

void BeautyLotteryView::onDraw(int drawKind) {
    if (!girlBox()->checkLotteryEnable(drawKind)) return UIUtil::openGoldNotEnoughTipsView();
    // The request takes the kind lowered by one, as does the draw again in onResultClosed.
    BeautyLotteryController::get().requestDrawBeautyLottery(drawKind - 1);
}

void BeautyLotteryView::onResult() {
    // The draw may have used up the free draw or the cards, so the costs are shown anew before the
    // buttons are locked.
    showCosts();
    DrawCosts::setTouchable(_ui, false);
    std::vector<Ptr<zel::Widget>> slots;
    for (const auto& [slot, widget] : slotWidgets()) slots.push_back(widget);
    // The award window opens from the callback that ends the gathering, and the prizes are read
    // from the model at that moment, not when the flight starts.
    _flight.gather(slots, _ui.conLotteryEffect->getPosition(), _ui.conLotteryEffect, BURST_OFFSET, [] {
        BeautyLotteryController::get().openDrawAwardView({.awardDataList = girlBox()->getAwardDataList(),
                                                          .titleUrl = GIRL_RESULT_TITLE,
                                                          .voType = BeautyLotteryController::GIRL_BOX});
    });
}

void BeautyLotteryView::onResultClosed(const Event::CloseBeautyLotteryDrawView& event) {
    DrawCosts::setTouchable(_ui, true);
    // The draw again is held from the choice on, so that nothing else can pay meanwhile.
    if (event.drawType && BeautyLotteryController::getModel().girlDrawLatch().take()) _drawAgain = event.drawType;
    _flight.flyBack(slotWidgets(), [this] {
        // The value is cleared before sending, so closing the view afterwards doesn't release the
        // latch of a draw already on its way. The latch is already held, so the draw goes through
        // sendDrawBeautyLottery and not through requestDrawBeautyLottery as in onDraw.
        if (const auto kind = std::exchange(_drawAgain, std::nullopt))
            BeautyLotteryController::get().sendDrawBeautyLottery(*kind - 1);
    });
    if (_gauge.wasFunctionOpen()) _gauge.flyDots();
}

void BeautyLotteryView::onActivated(const Event::UpdateSuperLotteryActivate& event) {
    // A failed activation leaves this window open and unchanged.
    if (event.result != 0) return;
    close();
    BeautyLotteryController::get().openSuperLotteryView();
    TipController::get().showMsgOnNode(lang(text::SuperBoxActivated));
}

void BeautyLotteryView::onActivateState() {
    // Only a box that is not running needs the gauge area refreshed here.
    if (!BeautyLotteryController::getModel().getSuperLotteryVo()->getIsOpen()) _gauge.refreshArea();
}

void BeautyLotteryView::onBagRefresh(const Event::BagRefresh& event) {
    bool anyChanged = false;
    for (int slot = 1; slot <= COUNTED_SLOTS; ++slot) {
        const RewardRecord* entry = girlBox()->getItemDataList(slot);
        const auto& label = nth(_ui.conItem, slot).lblCount;
        // The entry is tested for null before its item id is read. Slots whose item did not change
        // in the bag keep their label.
        if (!entry || !label || !BagModel::isItemCountChangedInBag(event, entry->tid)) continue;
        label->setText(BagController::getModel().getCntByItemTId(entry->tid));
        anyChanged = true;
    }
    // The red dots are refreshed once after the loop, however many labels changed.
    if (anyChanged) refreshRedDots();
}

void BeautyLotteryView::onChip(int slot, int tid) {
    constexpr int NINE_DAY_RECIPE = 5;
    constexpr int PET_RECIPE = 2;
    // Two particular fragments lead to the compose window, each with its own recipe, and any other
    // item leads to the exchange window at the pressed slot. The ids are captured by copy because
    // this view is closed before the function runs.
    leaveTo([slot, tid] {
        if (tid == NINE_DAY_FRAGMENT)
            return void(ForgingController::get().openComposeView(COMPOSE_CLASS, NINE_DAY_RECIPE));
        if (tid == PET_FRAGMENT) return void(ForgingController::get().openComposeView(COMPOSE_CLASS, PET_RECIPE));
        PetExchangeController::get().openView({}, slot, true);
    });
}

void BeautyLotteryView::leaveTo(const std::function<void()>& open) {
    // The view closes before the next window opens, so the functions passed in must not rely on it
    // being active; those used here hold only copied numbers or nothing.
    close();
    open();
}

std::vector<std::pair<int, Ptr<zel::Widget>>> BeautyLotteryView::slotWidgets() const {
    std::vector<std::pair<int, Ptr<zel::Widget>>> slots;
    // The pairs run in slot order and include slots without a prize. flyBack takes the numbers
    // along with the widgets, while onResult keeps only the widgets for gathering.
    for (int slot = 1; slot <= BeautyLotteryVo::SLOT_COUNT; ++slot) slots.emplace_back(slot, nth(_ui.conItem, slot));
    return slots;
}
