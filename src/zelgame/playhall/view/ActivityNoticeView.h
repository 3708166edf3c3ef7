// The notice that an activity has begun, with a button straight to it and, when asked, a count-down after which it
// goes by itself.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/ActivityOpenTips.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/playhall/PlayHallEvents.h"

class ActivityNoticeView : public View<layout::ActivityOpenTips> {
public:
    using View::View;

    void active(const ActivityNoticeRequest& record = {});
    void deactive() override { _countdown.stop(); }

    /// None for a notice of no activity, which no activity's close reaches.
    std::optional<int> getShownId() const { return _record.id; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void show(const ActivityNoticeRequest& record);
    void onCloseClicked();
    void onGoClicked();

    ActivityNoticeRequest _record;
    CountedCountdown _countdown{*this};
};
