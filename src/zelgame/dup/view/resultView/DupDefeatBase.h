// What the failure windows share: the 10 s count-down to leaving the dungeon, the leave button, the failure sound,
// and the advice buttons, whose pages open once the player is out. A window fills in its texts and pages.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupDefeat.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupDefeatBase : public View<layout::DupDefeat> {
public:
    using View::View;

    void active(const DupFailData& data);
    void onShow() override;
    void onHide() override;
    /// Leaves the dungeon and closes.
    void onExit();

protected:
    /// The player's way out, after which the page opens.
    void adviseAfterLeaving(Callback<> open);
    void bindAllEvents() override;

private:
    /// It waits while the window hides.
    CountedCountdown _countdown{*this};
};
