// The seconds before a passed dungeon is left by itself; after 0 it runs its callback, the leaving, and closes.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PersonalbossEndNum.h"
#include "platform/base/Callback.h"
#include "zelgame/common/CountedCountdown.h"

class DupExitTipsView : public View<layout::PersonalbossEndNum> {
public:
    using View::View;

    void active(Callback<> callback, int seconds);
    void deactive() override;

private:
    void finish();

    Callback<> _callback;
    CountedCountdown _countdown{*this};
};
