// A tower run failed: 10 s to leaving, and three ways to grow stronger that open once the player is out: the
// smithy's strengthening, the soul refining and the skills of the character window.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/DupDefeat.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupPressureFailView : public View<layout::DupDefeat> {
public:
    using View::View;

    void active(const DupFailData& data);
    void onShow() override;
    void onHide() override;
    void onExit();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onSecond();
    void showSeconds();
    /// Opens the page once the player has left, then leaves.
    void adviseAfterLeaving(Callback<> open);

    int _endTime = 0;
    std::optional<TimerId> _timer;
};
