// The guild home map's trace panel while no guild boss is under way: the way off the map, the guild boss window, and
// the guild flag, which is not in service yet. It tucks away to the left and comes back.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuildHomeTask.h"
#include "zelgame/common/TraceSlide.h"

class GuildTask : public View<layout::GuildHomeTask> {
public:
    using View::View;

    void active();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void toggle();
    void onActivityNotice();

    bool _isShown = true;
    TraceSlide _slide{_ui.panel.get()};
};
