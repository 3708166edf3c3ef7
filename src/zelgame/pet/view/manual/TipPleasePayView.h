// The gold exchange of a manual gift: today's offer at the exchange count, and the button that makes it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PleasePay.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// Stays open over several exchanges; each claim's answer refreshes it.
class TipPleasePayView : public View<layout::PleasePay> {
public:
    using View::View;

    void active(const Pet& entry);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void onBuy();

    Pet _entry;
};
