// The controller of the gifts of the first recharge and of each day's first recharge.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class FirstPayModel;
struct SC_FIRST_PAY_INFO;

class FirstPayController : public Controller<FirstPayController, FirstPayModel> {
public:
    FirstPayController();
    void backLogin() override;
    void reStartGame() override;

    void openEnterFirstPay();
    /// The close button's closing: the first for this player on this device resumes the main task.
    void closeFirstPay();
    void openAdboardFirstPay();
    /// The advert, once a day, to a player who has not made his first recharge.
    void offerAdboard();
    void openEnterDailyPay();
    void closeDailyPay();
    /// Whether the HUD shows the first-recharge entry.
    bool isOpen() const;
    bool isFirstPay() const;
    bool isFirstPayAwardGot() const;
    bool isDailyPayAwardGot() const;
    void csFirstPay();
    void csDayFirstPay();
    /// The gift windows' claims, one in flight each: a second tap before the answer sends nothing.
    void claimFirstPay();
    void claimDayPay();
    /// Every closing of a gift window that this controller opened brings the item-use prompt back.
    void onGiftWindowClosed();

    void onSCFirstPayInfo(const SC_FIRST_PAY_INFO& packet);

private:
    void hidePropPrompt();

    bool _isPromptHidden = false;
    RequestLatch _firstPayClaim;
    RequestLatch _dayPayClaim;
};
