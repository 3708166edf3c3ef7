// The hundred-times gift's advert board: it pops up by the HUD's welfare button, shows the featured companion for
// fifteen seconds, and a tap on it goes to the gift's page.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/HundredfeedbackAdboard.h"
#include "zelgame/common/ServerCountdown.h"

class HundredAdboardView : public View<layout::HundredfeedbackAdboard> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// Follows the welfare button of the HUD's top right panel, when that is open.
    void placeByWelfareButton();

private:
    void onCreate() override;
    void bindAllEvents() override;

    ServerCountdown _countdown{*this};
};
