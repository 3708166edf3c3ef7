// The activity hall: the daily activities, the day's timetable and the battlefields, one tab each.
#pragma once

#include <optional>

#include "core/CoreEvents.h"
#include "core/ui/ViewArgs.h"
#include "zelgame/common/frames/TabFrame.h"

class PlayHallView : public FrameSmallTabView {
public:
    explicit PlayHallView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// `tab` is a hall tab; `sub` goes to its page (the daily page takes a daily kind to choose).
    void active(std::optional<int> tab = {}, std::optional<int> sub = {});

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    void onOtherShown();
    void onOtherClosed();

    /// A window opened over the hall since it last stood on top.
    bool _isCovered = false;
};
