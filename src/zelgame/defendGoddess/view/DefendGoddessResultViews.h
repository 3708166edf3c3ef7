// The goddess defence's small windows: the result of a fight with a stage passed, the count-down before a wave or an
// explosion, and a count-down that runs a callback at its end.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuardGodnessEndNum.h"
#include "layout/GuardGodnessSuccess.h"
#include "layout/GuardGodnessWarning.h"
#include "platform/base/Callback.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"

class DefendGoddessSuccessView : public View<layout::GuardGodnessSuccess> {
public:
    /// Below this margin the rewards are not centred.
    static constexpr float LeastMargin = 10;

    using View::View;

    void active();
    /// Whatever closes it also leaves the event map.
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void showStage(int stage, bool isRecord);
    void showRewards(std::vector<RewardRecord> rewards);

    engine::Vec2 _stageHome{};
};

class DefendGodessWarnningView : public View<layout::GuardGodnessWarning> {
public:
    /// A first-wave notice turns to the wave's count-down at these seconds.
    static constexpr int FirstWaveTurn = 5;

    using View::View;

    /// Opened again while open, it shows the new notice and counts its seconds instead.
    void active(int number = 0, int milliseconds = 0, int noticeType = 0);
    void deactive() override;

private:
    void showPart(int seconds);
    void showSeconds(std::int64_t seconds);

    int _number = 0;
    int _noticeType = 0;
    CountedCountdown _countdown{*this};
};

class GoddessEndTipView : public View<layout::GuardGodnessEndNum> {
public:
    using View::View;

    /// Shows N, N - 1, ..., 0, and a second after 0 runs the callback and closes.
    void active(Callback<> onEnd = {}, int seconds = 0);
    void deactive() override;

private:
    Callback<> _onEnd;
    CountedCountdown _countdown{*this};
};
