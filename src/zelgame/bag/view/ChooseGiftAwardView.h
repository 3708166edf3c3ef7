// A gift of which the player chooses one reward. A gift that is opened on top of another returns to it.
#pragma once

#include "layout/ChooseAward.h"
#include "zelgame/common/CountStepper.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/props/model/vo/PropsVo.h"

class ChooseGiftAwardView : public UnFullScreenViewMaster<layout::ChooseAward> {
public:
    enum Mode : int { Choose = 1, ViewOnly };

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active(const Item& gift, int mode = Choose);
    void deactive() override;
    /// Returns to the gift below, and closes when there is none.
    void close() override;

private:
    struct Entry {
        Item gift;
        bool canChoose = false;
    };

    void bindAllEvents() override;
    void showTopEntry();
    void choose(int index, int tid);
    void onConfirm();

    CountStepper _stepper{_ui.scCount.stepper, CountStepper::AtBound::Tell};
    std::vector<Entry> _showDataList;
    std::optional<int> _chooseTid;
};
