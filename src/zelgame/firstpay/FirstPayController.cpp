#include "zelgame/firstpay/FirstPayController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Preferences.h"
#include "protocol/FirstPayProtocol.h"
#include "texts/common.h"
#include "texts/firstpay.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/WelfareController.h"

namespace {

constexpr const char* CHARGE_GIFT_KEY = "ChargeGift";
/// The day on which the advert was last offered.
constexpr const char* ADBOARD_DAY_KEY = "ChargeGiftAdboard";

std::string chargeGiftKey() {
    return MainPlayData::get().getPlayerId() + CHARGE_GIFT_KEY;
}

}  // namespace

FirstPayController::FirstPayController() {
    guardRequests(_firstPayClaim, {CS_FIRST_PAY::ID});
    guardRequests(_dayPayClaim, {CS_DAY_FIRST_PAY::ID});
}

void FirstPayController::backLogin() {
    getModel().clearData();
    _isPromptHidden = false;
}

void FirstPayController::reStartGame() {
    getModel().clearData();
}

void FirstPayController::hidePropPrompt() {
    _isPromptHidden = true;
    fireGlobalEvent(Event::HIDE_GET_PROP_NOTIFI{});
}

void FirstPayController::onGiftWindowClosed() {
    if (!std::exchange(_isPromptHidden, false)) return;
    fireGlobalEvent(Event::SHOW_GET_PROP_NOTIFI{});
}

void FirstPayController::openEnterFirstPay() {
    if (!FuncOpenController::get().isFuncOpen(FuncId::FirstPay))
        return TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
    if (getModel().getFirstPayAward() == 1) return TipController::get().showMsgOnNode(lang(text::FirstPayAwardGot));
    hidePropPrompt();
    game().ui().open<ChargeGiftView>();
}

void FirstPayController::closeFirstPay() {
    game().ui().close<ChargeGiftView>();
    Preferences& preferences = game().preferences();
    // Any other value counts as "0".
    if (preferences.getString(chargeGiftKey()) == "1") return;
    TaskController::get().continueDoTask();
    preferences.setString(chargeGiftKey(), "1");
}

void FirstPayController::openAdboardFirstPay() {
    game().ui().open<ChargeGiftAdboardView>();
}

void FirstPayController::offerAdboard() {
    if (!GameData::get().isEnterGame || isFirstPay() || !FuncOpenController::get().isFuncOpen(FuncId::FirstPay)) return;
    Preferences& preferences = game().preferences();
    const std::string key = MainPlayData::get().getPlayerId() + ADBOARD_DAY_KEY;
    const std::string today = std::to_string(Time::getZeroTime(GameData::get().getServerTime()));
    if (preferences.getString(key) == today) return;
    preferences.setString(key, today);
    openAdboardFirstPay();
}

void FirstPayController::openEnterDailyPay() {
    if (getModel().getDayAward() != 0) return TipController::get().showMsgOnNode(lang(text::ActivityOver));
    hidePropPrompt();
    game().ui().open<DailyChargeView>();
}

void FirstPayController::closeDailyPay() {
    game().ui().close<DailyChargeView>();
}

bool FirstPayController::isOpen() const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::FirstPay)) {
        game().ui().close<ChargeGiftAdboardView>();
        return false;
    }
    return getModel().isEntryOffered(GameData::get().getServerTime());
}

bool FirstPayController::isFirstPay() const {
    return getModel().getFirstPayState() == 1;
}

bool FirstPayController::isFirstPayAwardGot() const {
    return getModel().getFirstPayAward() == 1;
}

bool FirstPayController::isDailyPayAwardGot() const {
    return getModel().getDayAward() == 1;
}

void FirstPayController::csFirstPay() {
    sendNetMsg(CS_FIRST_PAY{});
}

void FirstPayController::csDayFirstPay() {
    sendNetMsg(CS_DAY_FIRST_PAY{});
}

void FirstPayController::claimFirstPay() {
    if (_firstPayClaim.take()) WelfareController::get().csFirstPay();
}

void FirstPayController::claimDayPay() {
    if (_dayPayClaim.take()) WelfareController::get().csDayFirstPay();
}

// Also the answer to either claim.
void FirstPayController::onSCFirstPayInfo(const SC_FIRST_PAY_INFO& packet) {
    _firstPayClaim.release();
    _dayPayClaim.release();
    getModel().init(packet.first_pay, packet.first_pay_award, packet.day_award, packet.first_pay_time);
    fireGlobalEvent(Event::FirstPayIcon{});
    fireGlobalEvent(Event::FirstPayButtonState{});
    fireGlobalEvent(Event::FirstPayIconRed{});
    fireGlobalEvent(Event::DailyFirstButtonState{});
    fireGlobalEvent(Event::DailyChargeIcon{});
}
