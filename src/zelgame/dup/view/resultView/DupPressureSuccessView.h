// A tower floor passed, with the way on to the next floor after 10 s, or floors swept, with their summed awards.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/BossTowerSuccess.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupPressureSuccessView : public View<layout::BossTowerSuccess> {
public:
    using View::View;

    /// From 11, so that the first tick shows 10.
    static constexpr int CONTINUE_COUNT = 11;
    static constexpr int FAME_AWARD_TYPE = 4;

    void active(DupDefine::DupResultType resultType, const DupResultData& data);
    void deactive() override;

    void onContinue();
    void onLeave();
    void onConfirm();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showSuccess();
    void showSweep();
    void showAwards(const std::vector<DupAwardEntry>& awards, const std::string& topic);
    void startCountDown();
    void stopCountDown();
    void continueHere(int nextId, int floorIndex);
    void dropMask();
    /// The walk to the next floor has not come about: the window is shown again.
    void chooseAgain();
    /// A walk that stops short of its point (a fall, a blow, a stop) will not arrive.
    void watchTheWalk();

    DupDefine::DupResultType _viewType = DupDefine::Success;
    int _dupId = 0;
    CountedCountdown _countdown{*this};
    Weak<zel::Widget> _mask;
    /// Walking to where the next floor begins, with the screen held.
    bool _isWalkingOn = false;
    TimerId _walkWatch = 0;
};
