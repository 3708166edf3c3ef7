// The player's gold, bound gold and copper at the top of a full-screen window, each box with its way to get more.
#pragma once

#include "layout/CurrencyBar.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/tip/model/constData/TipDefine.h"

/// Binds the boxes of "currency_bar" and keeps them current while its owner lives. Gold opens the recharge window;
/// bound gold and copper show where they are earned.
class CurrencyBoxes : public Owner {
public:
    struct Ways {
        TipDefine::GoldType bindGold = TipDefine::GoldType::UnFullBindGold;
        TipDefine::GoldType copper = TipDefine::GoldType::UnFullSilver;
    };

    /// Without bound gold the bar shows two boxes.
    CurrencyBoxes(Ptr<zel::Widget> bar, Ways ways, bool showsBindGold = true);

    void refresh();

private:
    void showWays(TipDefine::GoldType kind, Ptr<zel::Widget> button) const;

    layout::CurrencyBar _ui;
    Ways _ways;
};
