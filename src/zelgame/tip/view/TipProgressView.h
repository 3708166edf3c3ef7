// The bar that fills while the player gathers, saves a companion or summons a boss.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/HudCollect.h"
#include "zelgame/tip/model/constData/TipDefine.h"

class TipProgressView : public View<layout::HudCollect> {
public:
    using View::View;

    void active(double seconds, Callback<> onFinish, TipDefine::ProgressType kind);
    /// A gathering that is cut short never completes.
    void deactive() override;

private:
    void bindAllEvents() override;
    void onFilled();

    Callback<> _onFinish;
};
