// The notice that an activity has begun, with a button straight to it and, when asked, a count-down after which it
// goes by itself.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/ActivityOpenTips.h"
#include "zelgame/playhall/PlayHallEvents.h"

class ActivityNoticeView : public View<layout::ActivityOpenTips> {
public:
    using View::View;

    void active(const ActivityNoticeRequest& record = {});
    void deactive() override { stopCountdown(); }

    int getShownId() const { return _record.id.value_or(0); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void show(const ActivityNoticeRequest& record);
    void tick();
    void stopCountdown();
    void onCloseClicked();
    void onGoClicked();

    ActivityNoticeRequest _record;
    int _secondsLeft = 0;
    TimerId _countdown = 0;
};
