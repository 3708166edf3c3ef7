// A limit stage passed, or limit stages swept: the stage, its time and awards, and the way on to the next stage (by
// hand or after a count-down of ten seconds), into the same stage again, or out; after a sweep it collects the awards.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/LimiteddupSucess.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupLimitVo;
struct DupLimitConfigRow;

class DupLimitSuccessView : public View<layout::LimiteddupSucess> {
public:
    using View::View;

    void active(DupDefine::DupResultType resultType, const DupResultData& data);
    void deactive() override;

    void onNext();

private:
    void bindAllEvents() override;
    void showPassed(const DupResultData& data);
    void showSwept();
    void startTimer();
    void onRepeat();
    void onExit();
    void stopTimer();

    Ptr<const DupLimitConfigRow> stage() const;
    static Ptr<DupLimitVo> vo();

    DupDefine::DupResultType _kind = DupDefine::Success;
    int _dupId = 0;
    int _lastDupId = 0;
    CountedCountdown _countdown{*this};
};
