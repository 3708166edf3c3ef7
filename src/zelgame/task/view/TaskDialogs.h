// The dialogs in which an NPC offers a task and takes it back. Left alone, they do so by themselves.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Task.h"
#include "layout/TaskAnother.h"
#include "zelgame/common/CountedCountdown.h"

class TaskAcceptView : public View<layout::TaskAnother> {
public:
    using View::View;

    void active(int taskId);
    void deactive() override { _countdown.stop(); }
    /// Closes for a task without a row.
    void loadTaskInfo(int taskId);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void accept();

    CountedCountdown _countdown{*this};
    int _taskId = 0;
};

/// However it is closed, it hands its task in, unless the player is flying away.
class TaskSubmitView : public View<layout::Task> {
public:
    using View::View;

    void active(int taskId);
    /// Closes, with nothing handed in, for a task without a row.
    void loadTaskInfo(int taskId);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onShow() override;
    void onHide() override;
    void pointAtButton();

    CountedCountdown _countdown{*this};
    int _taskId = 0;
    bool _isChangingMap = false;
    bool _showsArrow = false;
};
