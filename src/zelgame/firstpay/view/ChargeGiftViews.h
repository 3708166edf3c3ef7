// The three windows of the recharge gifts: the first recharge's, each day's first recharge's, and the short advert.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ChargeGift.h"
#include "layout/ChargeGiftDaily.h"
#include "layout/ChargeGiftGuide.h"
#include "zelgame/common/CountedCountdown.h"

class ChargeGiftView : public View<layout::ChargeGift> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshButton();
    void onChargeClicked();

    int _leftTid = 0;
    int _rightTid = 0;
};

class DailyChargeView : public View<layout::ChargeGiftDaily> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshButton();
};

/// Closes itself ten seconds after each opening.
class ChargeGiftAdboardView : public View<layout::ChargeGiftGuide> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void goToGifts();

    CountedCountdown _countdown{*this};
};
