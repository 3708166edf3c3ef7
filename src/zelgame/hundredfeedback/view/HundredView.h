// The hundred-times gift's page of the welfare window: its awards, the featured companion, the time left and the buy
// button, or the bought mark.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Hundredfeedback.h"
#include "zelgame/common/ServerCountdown.h"

class HundredView : public View<layout::Hundredfeedback> {
public:
    using View::View;

    void active(int page = 0);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void build();
    void startCountdown();
    void buy();

    ServerCountdown _countdown{*this};
};
