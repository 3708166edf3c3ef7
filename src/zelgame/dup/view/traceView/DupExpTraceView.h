// The exp dungeon's trace: the time left, the experience of the run counted up with a floating gain, the monsters
// killed, and the two experience bonus items with their buffs. Experience flies to it from each monster that dies;
// a low-level player without a bonus is pointed at the items; leaving early asks first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "layout/ExpdupTask.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

class TipDialogView;

class DupExpTraceView : public DupTraceBase<layout::ExpdupTask> {
public:
    /// An experience bonus item, the buff it gives and the buff counted as the same bonus.
    struct Bonus {
        int itemTid;
        int buffId;
        int alternateBuffId;
        double rate;
    };
    static constexpr std::array<Bonus, 2> BONUSES{{{5040001, 90001, 90006, 0.5}, {5040002, 90002, 90007, 1}}};
    /// The end count-down opens with this many seconds left.
    static constexpr int END_WARNING_SECONDS = 30;
    /// The reminder points at the items up to this level.
    static constexpr int REMINDER_LEVEL = 80;
    static constexpr int COUNT_UP_STEPS = 20;

    explicit DupExpTraceView(const ViewContext& context);

    void active();
    void deactive() override;

private:
    using BonusRow = layout::ExpdupTask::Panel::ConTrace::RewardNode::Wt;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void showSecondsLeft(std::int64_t secondsLeft);
    void showTime(std::int64_t secondsLeft);
    /// 0 before the first trace and once the run is over.
    std::int64_t secondsLeft() const;
    void numberAnimation(std::int64_t value);
    void showGain(std::int64_t gain);
    /// The bonus rows, and the bonus in percent.
    void refreshBuff();
    void refreshBuffItem();
    void useOrBuy(int position);
    void onGoodsBought();
    void flyFrom(engine::Vec2 scenePoint);
    void leave();
    std::string leaveQuestion() const;
    void collapse();
    void expand();
    void showTipsArrow();
    void removeReminder();

    std::optional<std::int64_t> _preNum;
    std::optional<int> _pendingItem;
    Weak<TipDialogView> _question;
    int _pictureCount = 0;
    bool _isEndViewShown = false;
    /// From the latest trace's figure; it waits for the first trace.
    CountedCountdown _clock{*this};
    TimerId _countUp = 0;
    TimerId _reminder = 0;
};
