#include "zelgame/firstpay/view/ChargeGiftViews.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/firstpay.h"
#include "texts/firstpay.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int CHARGE_EFFECT = 70141;
constexpr engine::Vec2 CHARGE_EFFECT_OFFSET{-7, -4};
constexpr int STATE_CHARGE = 0;
constexpr int STATE_CLAIM = 1;
constexpr int STATE_CLAIMED = 2;
constexpr int WEAPON = 1;
constexpr int ADBOARD_SECONDS = 10;
/// The cells show the entries 1, 2, the fashion, 5 and 6.
constexpr int CELL_ENTRIES[] = {1, 2, 0, 5, 6};

template <class Cell>
void showGift(const Cell& cell, int tid, std::int64_t num, const std::string& title, const std::string& desc) {
    cell.cell->removeAllChildren();
    PropItem::createItem(cell.cell, PropsController::createPropsVo({.itemTid = tid, .cnt = num}));
    cell.labTitle->setText(title);
    cell.labDesc->setText(desc);
}

template <class Cell>
void showNoGift(const Cell& cell) {
    cell.cell->removeAllChildren();
    cell.labTitle->setText("");
    cell.labDesc->setText("");
}

void showcase(Ptr<zel::Widget> widget, Ptr<zel::Label> fightLabel, const FirstPayAward* gift) {
    widget->removeAllChildren();
    if (!gift) return fightLabel->setText("");
    if (gift->item_resId != 0) UIUtil::addEffect(widget, gift->item_resId);
    fightLabel->setText(lang(text::FirstPayFight, gift->fight));
}

template <class Button>
void showButtonState(const Button& button, int state) {
    button.btnState->setState(state);
    if (state == STATE_CHARGE) {
        UIUtil::addEffect(button, CHARGE_EFFECT, {.offset = CHARGE_EFFECT_OFFSET});
    } else {
        UIUtil::removeEffect(button, CHARGE_EFFECT);
    }
}

}  // namespace

// ---- The first recharge's gifts

void ChargeGiftView::bindAllEvents() {
    bindEvent(_ui.btn_close, [] { FirstPayController::get().closeFirstPay(); });
    bindEvent(_ui.charge, &ChargeGiftView::onChargeClicked);
    bindEvent(_ui.leftShow, [this] { TipController::get().showPlayerEquipByItemid(_leftTid); });
    bindEvent(_ui.rightShow, [this] {
        if (_rightTid) TipController::get().showTipsWithEffectByItemid(_rightTid, "ChargeGiftView");
    });
}

void ChargeGiftView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FirstPayButtonState>(&ChargeGiftView::refreshButton);
}

void ChargeGiftView::active() {
    const FirstPayAward* weapon = FirstPayModel::firstPayGift(WEAPON);
    const FirstPayAward* fashion = FirstPayModel::fashionGift(MainPlayData::get().sex);
    _leftTid = weapon ? weapon->tid : 0;
    _rightTid = fashion ? fashion->tid : 0;
    showcase(_ui.leftShow, _ui.labLeftFight, weapon);
    showcase(_ui.rightShow, _ui.labRightFight, fashion);
    for (int at = 0; at < countOf(_ui.award); ++at) {
        const int entry = CELL_ENTRIES[at];
        const FirstPayAward* gift = entry ? FirstPayModel::firstPayGift(entry) : fashion;
        if (gift)
            showGift(_ui.award[at], gift->tid, gift->num, gift->item_title, gift->item_desc);
        else
            showNoGift(_ui.award[at]);
    }
    refreshButton();
}

void ChargeGiftView::deactive() {
    FirstPayController::get().onGiftWindowClosed();
}

void ChargeGiftView::refreshButton() {
    const FirstPayModel& model = FirstPayController::getModel();
    const int paid = model.getFirstPayState();
    const int claimed = model.getFirstPayAward();
    if (paid == 0 && claimed == 0) return showButtonState(_ui.charge, STATE_CHARGE);
    if (paid == 1 && claimed == 0) return showButtonState(_ui.charge, STATE_CLAIM);
    if (paid == 1 && claimed == 1) {
        showButtonState(_ui.charge, STATE_CLAIMED);
        close();
    }
}

void ChargeGiftView::onChargeClicked() {
    if (FirstPayController::getModel().getFirstPayState() == 0) return ChargeController::get().openEnter();
    FirstPayController::get().claimFirstPay();
}

// ---- Each day's first recharge

void DailyChargeView::bindAllEvents() {
    bindEvent(_ui.btn_close, [] { FirstPayController::get().closeDailyPay(); });
    bindEvent(_ui.charge, [] {
        if (MainPlayData::get().daypay == 0) return ChargeController::get().openEnter();
        FirstPayController::get().claimDayPay();
    });
}

void DailyChargeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DailyFirstButtonState, Event::UpdateDayPay>(&DailyChargeView::refreshButton);
}

void DailyChargeView::active() {
    const GameData& session = GameData::get();
    const int day = FirstPayModel::serverDay(session.getServerTime(), session.getOpenTime());
    const DayPayDataRow* band = FirstPayModel::dailyBand(day);
    for (int at = 0; at < countOf(_ui.award); ++at) {
        const auto gift = band ? findNth(band->pay10_award1, at + 1) : nullptr;
        if (gift)
            showGift(_ui.award[at], gift->tid, gift->num, gift->item_title, gift->item_desc);
        else
            showNoGift(_ui.award[at]);
    }
    refreshButton();
}

void DailyChargeView::deactive() {
    FirstPayController::get().onGiftWindowClosed();
}

void DailyChargeView::refreshButton() {
    const bool paidToday = MainPlayData::get().daypay > 0;
    const int claimed = FirstPayController::getModel().getDayAward();
    if (!paidToday && claimed == 0) return showButtonState(_ui.charge, STATE_CHARGE);
    if (paidToday && claimed == 0) return showButtonState(_ui.charge, STATE_CLAIM);
    if (paidToday && claimed == 1) {
        showButtonState(_ui.charge, STATE_CLAIMED);
        close();
    }
}

// ---- The advert

void ChargeGiftAdboardView::bindAllEvents() {
    bindEvent(_ui.board.btn_close, &ChargeGiftAdboardView::close);
    bindEvent(_ui.board, &ChargeGiftAdboardView::goToGifts);
    bindEvent(_ui.board.btnCharge, &ChargeGiftAdboardView::goToGifts);
}

void ChargeGiftAdboardView::active() {
    const FirstPayAward* weapon = FirstPayModel::firstPayGift(WEAPON);
    showcase(_ui.board.weaponShow, _ui.board.labFight, weapon);
    _countdown.start(
        ADBOARD_SECONDS,
        [this](std::int64_t left) { _ui.board.labCount->setText(lang(text::FirstPayAdboardCount, left)); },
        [this] { close(); });
}

void ChargeGiftAdboardView::deactive() {
    _countdown.stop();
}

void ChargeGiftAdboardView::goToGifts() {
    close();
    FirstPayController::get().openEnterFirstPay();
}
