// The windows of bounties and branch tasks.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/XuanShang01.h"
#include "layout/XuanShangBossStart.h"
#include "protocol/TaskProtocol.h"
#include "zelgame/common/CountedCountdown.h"

/// Offers the task, sends the player off, or pays. From a certain level a chain of bounties runs without a touch.
class TaskSubmitBountyView : public View<layout::XuanShang01> {
public:
    using View::View;

    void active(int taskId, bool isClaim = true);
    /// Its mask shows nothing and keeps taps from the world behind it.
    void onShow() override;
    void deactive() override;

private:
    enum Action { GO, CLAIM, ACCEPT };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showTask(int taskId, bool isClaim);
    void showBountyFace(const TaskRecord& record, bool isClaim);
    void showAction(Action action);
    void claim();
    void start();
    void goOnWithoutGains();

    CountedCountdown _autoClaim{*this};
    int _taskId = 0;
    /// A ring has been claimed from the level at which the chain runs by itself.
    bool _goesOnByItself = false;
};

/// Shows what a boss drops, and counts down to the fight.
class TaskBountyBossStartView : public View<layout::XuanShangBossStart> {
public:
    using View::View;

    /// `onStart` runs once, however the window closes.
    void active(int awardId, Callback<> onStart = {});
    void deactive() override;
    void showRewards(const std::vector<RewardRecord>& rewards);

private:
    void bindAllEvents() override { bindEvent(_ui.btn_close, &TaskBountyBossStartView::close); }

    CountedCountdown _countdown{*this};
    Callback<> _onStart;
};
