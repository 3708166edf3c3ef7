// Counts down the seconds to a fight, and closes a second after 0.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupBegainCutDown.h"
#include "zelgame/common/ServerCountdown.h"

class TipFightCountDownView : public View<layout::DupBegainCutDown> {
public:
    using View::View;

    void active(int seconds);
    void deactive() override;

private:
    ServerCountdown _countdown{*this};
};
