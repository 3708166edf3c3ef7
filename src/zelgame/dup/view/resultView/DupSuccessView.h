// What a cleared or swept dungeon paid out, with the way out of it or, for the advance dungeon, into the next run.
// It counts down and acts on its own at zero.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DupSuccess.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

namespace Event {
struct MapChange;
}

class DupSuccessView : public View<layout::DupSuccess> {
public:
    using View::View;

    void active(DupDefine::DupResultType resultType, const DupResultData& data);
    void onShow() override;
    void onHide() override;

    /// The exit button's action: what the result leads to, then the window closes.
    void onExit();
    void onContinue();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onMapChange(const Event::MapChange& change);

    void showAwards();
    void showTips();
    void showButtons();
    void showSeconds(std::int64_t secondsLeft);
    bool isAdvance() const { return _dupType == DupDefine::PushType; }
    bool hasRunsLeft() const;

    int _dupId = 0;
    int _dupType = 0;
    DupDefine::DupResultType _resultType = DupDefine::Success;
    /// It waits while the window hides.
    CountedCountdown _countdown{*this};
};
